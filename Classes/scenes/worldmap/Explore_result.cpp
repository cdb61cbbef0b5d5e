/*
 * Shows the outcome of an explore and leads on from it. Both forms of show build the dialog
 * through open but with different layouts: one keeps the award in award_, the other lets
 * showFinding dress the layout by the cell's kind. On the confirm button goOn looks at award_
 * first, then at the cell's kind, to choose what opens next.
 */
#include "scenes/worldmap/Explore_result.h"

#include "scenes/main/MainScene.h"
#include "scenes/worldmap/MapRules.h"
#include "scenes/worldmap/MapView.h"
#include "ui/Screen.h"
#include "ui/faces/PetFace.h"

namespace {

constexpr const char* kName = "butten_tip_popup/tili_text2_2";
constexpr const char* kIcon = "popup_01_bg/item_icon";
// The guides of a cell that has just been explored; they have no steps yet.
constexpr int kMonsterGuide = 1020;
constexpr int kGatheringGuide = 1010;

} // namespace

void Explore_result::show(const MapGridPtr& cell)
{
    open(cell, "map/tansuochenggong_popup.ExportJson")->showFinding();
}

void Explore_result::show(const MapGridPtr& cell, const clientpackage::visit_map_award& award)
{
    Explore_result* dialog = open(cell, "map/huodebaoxiang_popup.ExportJson");
    // The dialog is already on the scene here, which is early enough: award_ is read only on a
    // tap.
    dialog->award_ = RewardDlg::valueOf(award.award());
    cell->award_taken = true;
    if (award.has_award_name())
        fill::text(dialog->rootWidget, kName, award.award_name());
}

Explore_result* Explore_result::open(const MapGridPtr& cell, const std::string& layout)
{
    auto* dialog = engine::create<Explore_result>(cell);
    dialog->loadDimmed(layout);
    dialog->wireOwnButtons();
    dialog->openOnRunningScene();
    return dialog;
}

// The layout itself shows a chest, with a picture that also suits a mine.
void Explore_result::showFinding()
{
    switch (cell_->map_type) {
    case UserMapGrid::kNothing:
        fill::text(rootWidget, kName, gameText("patch_100", "patch_name"));
        fill::picture(rootWidget, kIcon, "misson_view/null_icon.png");
        break;
    case UserMapGrid::kMonster:
        fill::text(rootWidget, kName, cell_->explore_name);
        fill::visible(rootWidget, kIcon, false);
        fill::holder(rootWidget, "popup_01_bg/pet_face", PetFace::create(cell_->explore_icon));
        break;
    case UserMapGrid::kGatheringPlace:
        fill::text(rootWidget, kName, worldmap::patchName(*cell_));
        if (cell_->gather_type == UserMapGrid::kPlanting)
            fill::picture(rootWidget, kIcon, "misson_view/cao_icon.png");
        break;
    default: break; // the layout's own chest
    }
}

void Explore_result::menuAfterTouch(Button* button)
{
    // A tap during a running action is dropped whole, so it does not move the guide on either.
    if (rootWidget->runningActionCount() > 0)
        return;
    if (button->name() == "queding_butten")
        goOn();
    GameUser::getInstance()->guideTapped();
}

void Explore_result::goOn()
{
    if (award_)
        RewardDlg::show(*award_);
    else if (cell_->map_type != UserMapGrid::kNothing) {
        // onVisited has already set the cell to visited, so this asks for the cell's details
        // instead of exploring it again.
        MapView::showDlgByData(cell_);
        if (cell_->map_type == UserMapGrid::kMonster)
            MainScene::check_guide(kMonsterGuide);
        else if (cell_->map_type == UserMapGrid::kGatheringPlace)
            MainScene::check_guide(kGatheringGuide);
    }
    // This also takes the dialog off the scene, which may free it. Nothing after the call may use
    // a member, and menuAfterTouch goes on with GameUser alone.
    refreshMap(this);
}
