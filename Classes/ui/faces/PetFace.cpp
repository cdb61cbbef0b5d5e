/*
 * Builds a pet's icon: initWithDetail picks one of two layouts, fills the parts and then adds the
 * marks of the mode. A face made from the catalogue has no pet, so the level, role and duty steps
 * check for one. Taps arrive through PetTile's faceCallback, which calls openDetail before it
 * tries the grid.
 */
#include "ui/faces/PetFace.h"

#include "engine/base/Log.h"
#include "model/GameUser.h"
#include "ui/ScreenLinks.h"
#include "ui/lists/FaceList.h"

#include <fmt/format.h>

namespace {

constexpr int kTrainingPet = 4; // a `pet_type` that knows no breakthrough
constexpr int kBorderWithoutBreakthrough = 8;

// Each border colour lasts three breakthroughs, which the role's badge counts.
int pipsFor(int breakthrough)
{
    // Breakthroughs 2, 3 and 4 give 1, 2 and 3, and 5 starts again at 1. Values below 2 or above
    // 10 give 1.
    const int done = breakthrough - 1;
    return done >= 1 && done <= 9 ? (done - 1) % 3 + 1 : 1;
}

} // namespace

bool PetFace::initWithDetail()
{
    const bool withLevel = showsLevel();
    if (!loadFace(withLevel ? "pet/Farm_Face_LV_view.ExportJson" : "pet/Farm_Face_view.ExportJson"))
        return false;

    // A placeholder keeps its plate and portrait but shows no stars, role or level bar.
    const bool placeholder = pet && pet->inner_id == UserPet::kPlaceholderId;
    setPartPicture("Face_bake", elementFrame(element()));
    setPartPicture("Face_tip", GameData::getElementPic(element()));
    setPortrait("Face_photo", portraitPicture(), takesTaps());
    setPetQuality(1);
    showStars("star_pet0", placeholder ? 0 : catalogue->star);
    if (!placeholder && catalogue->pet_type > 0)
        showRole();
    else
        showPart("modeicon", false);
    showModeMarks();
    if (withLevel)
        showPart("level_bar", pet && !placeholder);
    if (withLevel && pet)
        setPartText("level_text", std::to_string(pet->level));
    return true;
}

// In a grid the sort order alone decides, and the face's own mode counts only outside one.
// initWithDetail asks once, before loading, because the answer selects the layout.
bool PetFace::showsLevel() const
{
    return faceList ? faceList->sortMode == Grid::kUnsorted || faceList->sortMode == Grid::kByLevel
                    : faceMode == kWithLevel;
}

void PetFace::showRole()
{
    std::string suffix;
    if (catalogue->pet_type != kTrainingPet) {
        suffix = fmt::format("_0{}", pet ? pipsFor(pet->breakthrough) : 1);
        // The border number is one below the breakthrough. A pet of type 2 with breakthrough 6
        // gets border 05 and the icon modeicon_02_02; without a pet the border is 00.
        const int border = !pet ? 0 : pet->breakthrough >= 1 ? pet->breakthrough - 1 : kBorderWithoutBreakthrough;
        setPartPicture("newtupo_diban", fmt::format("pet&team/newtupo_biankuang_{:02}.png", border));
    }
    setPartPicture("modeicon", fmt::format("pet&team/modeicon_0{}{}.png", catalogue->pet_type, suffix));
}

void PetFace::showModeMarks()
{
    // The tick and the duty frame share kMarkTag, and no case adds both, so removing the mark by
    // its tag cannot hit the wrong one.
    switch (faceMode) {
    case kInTeam:
        setPartPicture("zhezhao", "boost_pat_view/teaming.png");
        showPart("zhezhao", true);
        break;
    case kSelected: addTick(4); break;
    case kShaded: showPart("zhezhao", true); [[fallthrough]];
    case kDetail:
    case kUnshaded:
    case kMarked: addDutyFrame(); break;
    default: break;
    }
}

// A pet that both fights and gathers shows as a team member, except under the shade.
void PetFace::addDutyFrame()
{
    if (!pet)
        return;
    const bool inTeam = GameUser::getInstance()->teamPetList(pet);
    // For a pet that does both, the gathering frame wins only in kShaded; in the other modes the
    // team frame is used.
    if (pet->gathering && (!inTeam || faceMode == kShaded))
        addOverlay("boost_pat_view/diging_wukuang.png", 3, kMarkTag);
    else if (inTeam)
        addOverlay("boost_pat_view/teaming_wukuang.png", 3, kMarkTag);
}

bool PetFace::openDetail()
{
    // False sends the tap on to the grid. The pet is not null here, since faceCallback returns
    // earlier without one.
    if (faceMode != kDetail && faceMode != kOtherDetail && faceMode != kHandbookDetail)
        return false;
    screenLinks().showPetDetail(pet, faceMode);
    return true;
}

void PetFace::setShowNum(int count)
{
    if (!faceWidget->childByName("pet_number")) {
        engine::log("PetFace ,  view is name : {}  , setShowNew() find num  fail", faceWidget->name());
        return;
    }
    showCount("pet_number", count);
    showPart("modeicon", false);
}

void PetFace::setPetQuality(int quality)
{
    setPartPicture("pet_pinji01", UserPet::getPinJjPicName(pet, quality));
}
