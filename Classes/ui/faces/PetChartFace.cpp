#include "ui/faces/PetChartFace.h"

#include "engine/gfx/Pictures.h"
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
    // Not collected yet: the pet's bare shape over the pale ground that hides the portrait. A kind that the pack
    // draws no shape for shows the ground alone.
    const bool unseen = faceMode != kMarked;
    if (const std::string shape = silhouettePicture(portraitPicture()); unseen && engine::pictures::exists(shape))
        setPartPicture("pet_shape", shape);
    showSilhouette("pet_shape", "petart_zhezhao", unseen);
    return true;
}

std::string PetChartFace::silhouettePicture(const std::string& portrait)
{
    return "Silhouette/" + portrait.substr(portrait.find('/') + 1);
}

bool PetChartFace::openDetail()
{
    if (faceMode != kHandbookDetail)
        return false;
    screenLinks().showPetDetail(pet, 0);
    return true;
}
