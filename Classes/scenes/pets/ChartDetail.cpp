/*
 * Fills the handbook card of a pet kind and swaps it onto the main scene. Opening builds the card,
 * init() loads the stage and the panel, and the rest is written into that panel from the catalogue
 * entry. The evolution line comes last and stays as the layout has it when the handbook has no
 * entry for the pet.
 */
#include "scenes/pets/ChartDetail.h"

#include "scenes/pets/PetScreen.h"
#include "scenes/pets/YokeView.h"
#include "ui/faces/PetFace.h"

#include <fmt/format.h>

namespace {

constexpr int kCardTag = 234;

} // namespace

void ChartDetail::open(const PetPtr& pet)
{
    if (MainScene* scene = MainScene::getInstance()) {
        // The old card shares the tag, so it goes first and one card at most stays open.
        scene->removeChildByTag(kCardTag);
        scene->addChild(create(pet), kZOrder, kCardTag);
    }
}

bool ChartDetail::init()
{
    if (!loadStage("pet/petart_bg.ExportJson", "openegg_pingtai"))
        return false;
    // The fill calls below write into this panel, so it must exist before showDetail().
    infoPanel = slideInFromTop("pet/pet_info.ExportJson");
    if (!infoPanel)
        return false;
    showDetail();
    onButton("butten_back", &ChartDetail::close);
    return true;
}

void ChartDetail::showDetail()
{
    const GameData::S_DataPet& kind = *pet->catalogue;
    showKind("pet", "name_text", "pet_num");
    showStats({kind.hp, kind.at, kind.df, kind.cri, kind.eva});
    showStars("petstar0");
    fill::holder(infoPanel, "jiban_dian", YokeView::create(kind.id));
    showSkills();
    showEvolutionLine();
}

void ChartDetail::showEvolutionLine()
{
    const GameData& data = *GameData::getInstance();
    const auto* entry = data.getChartPetData(pet->inner_id);
    if (!entry)
        return;
    int place = 1;
    for (const int kind : entry->up_pet) {
        const std::string slot = fmt::format("petlv0{}", place);
        // A layout without this slot drops the kind and still uses up the place.
        if (!widgetAt(infoPanel, slot)) {
            ++place;
            continue;
        }
        // A kind that the handbook does not know leaves its slot to the next one.
        const auto* stageEntry = data.getChartPetInnerID(kind);
        const PetPtr stage = stageEntry ? GameUser::getInstance()->getChartPetData(stageEntry->id) : nullptr;
        if (!stage)
            continue;
        const bool own = kind == pet->catalogue->id;
        fill::holder(infoPanel, slot, PetFace::create(stage, own ? Face::kPlain : Face::kOtherDetail));
        fill::visible(infoPanel, slot + "_zhezhao", !own);
        fill::visible(infoPanel, slot + "_light", true);
        // The arrow leads to the next form: of three forms, places 1 and 2 show it and place 3
        // hides it.
        fill::visible(widgetAt(infoPanel, fmt::format("petlv_irow0{}", place)), "", place < std::ssize(entry->up_pet));
        ++place;
    }
}
