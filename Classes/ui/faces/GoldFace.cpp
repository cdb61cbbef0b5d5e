/*
 * Shows a currency's picture, chosen by the mode that Face stores; the amount is set separately
 * through setShowNum.
 */
#include "ui/faces/GoldFace.h"

bool GoldFace::init()
{
    if (!loadFace("package/jinbikongjian.ExportJson"))
        return false;
    setPartPicture("jinbi_icon", faceMode == kDiamonds ? "misson_view/zuan_icon.png"
                                 : faceMode == kDoubi  ? "misson_view/doubi_icon.png"
                                                       : "misson_view/money_icon.png");
    return true;
}
