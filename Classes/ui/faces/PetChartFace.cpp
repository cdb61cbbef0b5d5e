#include "ui/faces/PetChartFace.h"

#include "model/records/UserPet.h"
#include "ui/ScreenLinks.h"

#include <fmt/format.h>

bool PetChartFace::initWithDetail()
{
    if (!loadFace("pet/petart_frame.ExportJson"))
        return false;
    setPartPicture("butten_petart", elementFrame(element()));
    setPartPicture("pet_element", GameData::getElementPic(element()));
    setPortrait("pet_img", portraitPicture(), takesTaps());
    showStars("star0", catalogue->star);
    if (const auto* entry = pet ? GameData::getInstance()->getChartPetData(pet->inner_id) : nullptr)
        setPartText("pet_no", fmt::format("NO.{:03}", entry->id));
    showPart("petart_zhezhao", faceMode != kMarked);
    return true;
}

bool PetChartFace::openDetail()
{
    if (faceMode != kHandbookDetail)
        return false;
    screenLinks().showPetDetail(pet, 0);
    return true;
}
