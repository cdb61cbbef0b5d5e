/*
 * Gives other screens their ways into the pet views: the pet box, a picker that serves a chooser,
 * a pet's detail and the jump to an operation. `change_view` is driven by `kJumps`, so an
 * operation without a row there does nothing.
 */
#include "scenes/pets/ChartDetail.h"
#include "scenes/pets/PetDetail.h"
#include "scenes/pets/PetList.h"
#include "scenes/pets/PetScreen.h"
#include "scenes/pets/PetView.h"
#include "scenes/pets/SelectList.h"

namespace {

struct Jump {
    PetView::Operation operation;
    PetGate gate;
    SelectList::Mode mode;
    FaceGrid::MarkMode marks;
};

// The two evolution rows differ only in their gate; both open the same picker with the same marks.
constexpr Jump kJumps[] = {
    {PetView::kFeeding, kFeedGate, SelectList::kFeeding, FaceGrid::kNoMarks},
    {PetView::kEvolution, kGrowthGate, SelectList::kEvolution, FaceGrid::kMarkAll},
    {PetView::kStrengthening, kGrowthGate, SelectList::kStrengthening, FaceGrid::kMarkListed},
    {PetView::kQuality, kNoGate, SelectList::kQuality, FaceGrid::kMarkAll},
    {PetView::kEvolutionAtAnyLevel, kNoGate, SelectList::kEvolution, FaceGrid::kMarkAll},
};

} // namespace

GameView* PetView::showListView()
{
    return PetList::create();
}

void PetView::showListView(const PetPtr& pet, ListDelegate<PetPtr>* chooser, int mode)
{
    if (!MainScene::getInstance() || !chooser)
        return;
    chooser->currentItem = pet;
    pushOnMainScene(SelectList::create(mode, pet, chooser, FaceGrid::kNoMarks));
}

void PetView::showDetailView(const PetPtr& pet, int mode)
{
    if (!MainScene::getInstance())
        return;
    if (mode == kHandbookCard)
        ChartDetail::open(pet);
    else
        popUpOnMainScene(PetDetail::create(pet));
}

void PetView::change_view(int type)
{
    MainScene* scene = MainScene::getInstance();
    const Jump* jump = std::ranges::find(kJumps, type, &Jump::operation);
    // The gate comes last, so it is asked only when the scene exists and the operation is known.
    if (!scene || jump == std::end(kJumps) || !jump->gate.passes())
        return;
    // The picker is made before the other views are popped, so a failed creation leaves the player
    // where they were.
    if (SelectList* picker = SelectList::create(jump->mode, nullptr, nullptr, jump->marks)) {
        scene->popToRootView();
        scene->pushView(picker);
    }
}
