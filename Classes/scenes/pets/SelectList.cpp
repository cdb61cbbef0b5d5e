/*
 * Shows a grid of pets for one mode and passes the tapped one on. `kPurposes` ties each mode to
 * its title, its family of pets and, where there is one, the screen that takes the pick. `create`
 * makes either the chooser or the picker itself the grid's delegate, and `refresh` fills that
 * delegate's lists before it lays the grid out. When the picker is its own delegate, a pick ends
 * in `getListRet`, which calls the mode's `take`. For players of low level `refresh` also tells
 * the guide which icons to point at.
 */
#include "scenes/pets/SelectList.h"

#include "scenes/pets/PetBoost.h"
#include "scenes/pets/PetExploed.h"
#include "scenes/pets/PetNewFeed.h"
#include "scenes/pets/PetScreen.h"
#include "scenes/pets/PetUpgrades.h"
#include "ui/dialogs/ListSortDlg.h"

namespace {

constexpr int kLastGuidedLevel = 9;

// Gives every pushed view the same signature, so that a row of `kPurposes` can hold it as a plain
// function pointer.
template <class View>
void push(const PetPtr& pet)
{
    pushOnMainScene(View::create(pet));
}

void feed(const PetPtr& pet)
{
    popUpOnMainScene(PetNewFeed::create(pet, false));
}

void release(const PetPtr& pet)
{
    popUpOnMainScene(PetExploed::create(pet));
}

// A row without `take` makes `getListRet` do nothing: such a mode is for browsing or leaves the
// pick to a chooser.
struct Purpose {
    SelectList::Mode mode;
    const char* title;
    GameUser::PetFamily family;
    void (*take)(const PetPtr& pet) = nullptr;
};

constexpr Purpose kPurposes[] = {
    {SelectList::kBrowsing, "wodecongwu.png", GameUser::kPetsAll},
    {SelectList::kTeamPlace, "jinglingbiandui.png", GameUser::kPetsAll},
    {SelectList::kEvolution, "jingligntupo.png", GameUser::kPetsWithEvolution, push<PetExceeded>},
    {SelectList::kStrengthening, "jinglignqianghua.png", GameUser::kPetsForTeam, push<PetBoost>},
    {SelectList::kFeeding, "jinglingweiyang.png", GameUser::kPetsAll, feed},
    {SelectList::kTeamPlaceOrNone, "", GameUser::kPetsWithPlaceholder},
    {SelectList::kQuality, "jinglignjinhua.png", GameUser::kPetsWithQuality, push<PetQuality>},
    {SelectList::kRelease, "jinglingjieyue.png", GameUser::kPetsExpendable, release},
    {SelectList::kBreakThrough, "jinglignnewtupo.png", GameUser::kPetsWithBreakThrough, push<PetBreakThrough>},
};

// The mode comes in as a plain int and may match no row. Callers must then cope with null, as
// `refresh` does by leaving the lists as they are.
const Purpose* purposeOf(int mode)
{
    const Purpose* purpose = std::ranges::find(kPurposes, mode, &Purpose::mode);
    return purpose == std::end(kPurposes) ? nullptr : purpose;
}

} // namespace

SelectList* SelectList::create(int mode, const PetPtr& pet, ListDelegate<PetPtr>* chooser, int marks)
{
    auto* picker = engine::create<SelectList>(mode);
    // The picker is passed in either case; the chooser takes its place only as the delegate. The
    // grid opens in the order last kept in `ListSortDlg::sort_type`.
    Grid* faces = Grid::create(chooser ? chooser : picker, picker, false, marks, ListSortDlg::sort_type);
    if (!picker->loadGrid("pet/PetSelectCtr.ExportJson",
                          {"Farm_box_layr", "sort_butten", "Label_21", "Farm_box_back/meadow"}, faces))
        return nullptr;
    picker->currentItem = pet;
    if (const Purpose* purpose = purposeOf(mode))
        fill::picture(picker->rootWidget, "select_pet", purpose->title);
    // Pets come back from gathering and leave the team while the list is open.
    fill::visible(picker->rootWidget, "exploed_refresh", mode == kRelease);
    picker->onButton("exploed_refresh", &SelectList::refresh);
    return picker;
}

void SelectList::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    fitPage(rootWidget, freeHeight, "Farm_box_layr", {"Farm_box_back", "Farm_box_Slider"},
            {"sort_butten", "Label_21", "sort_bar_blank", "select_pet"});
    // The grid's own mark shows how far it is scrolled.
    fill::visible(rootWidget, "Farm_box_Slider", false);
}

void SelectList::refresh()
{
    // How far the grid was scrolled, which its slider shows once the grid is laid out again.
    const auto* scroll = widgetAt<ScrollArea>(rootWidget, "Farm_box_layr");
    const float scrolled = scroll ? scroll->percent() : 0;
    if (const Purpose* purpose = purposeOf(mode_)) {
        const GameUser* user = GameUser::getInstance();
        // These lists belong to the delegate, so with a chooser it is the chooser's own lists that
        // are overwritten.
        user->getPetList(grid->listDelegate->itemList, purpose->family);
        // Releasing leaves `markedList` alone; the other modes fill it from the same family, with
        // the last argument set.
        if (mode_ != kRelease)
            user->getPetList(grid->listDelegate->markedList, purpose->family, true);
    }
    // A chooser keeps its own current pet: that is the one which the pick replaces.
    currentItem = nullptr;
    showGrid(mode_ == kBrowsing);
    if (auto* slider = widgetAt<ProgressBar>(rootWidget, "Farm_box_Slider"))
        slider->setPercent(scrolled);
    // Must follow `showGrid`, because the anchors are taken from the faces now in the grid. From
    // level 10 on, the anchors are no longer updated here.
    if (playerLevel() <= kLastGuidedLevel)
        publishGuideAnchors();
}

void SelectList::publishGuideAnchors() const
{
    MainScene::guide_pet_select_1 = iconOf({"p004a"});
    MainScene::guide_pet_select_2 = iconOf({"p048a", "p005a", "p046a"});
    // The guide keeps to the pet that it chose first, wherever a new sort puts its icon.
    const auto* chosen = dynamic_cast<const PetFace*>(MainScene::guide_pet_select_4.get());
    // The chosen icon itself is still in the grid, so the anchor already points to the right
    // place.
    if (chosen && std::ranges::count(grid->faces, chosen) > 0)
        return;
    // Otherwise the icon is sought by its pet, since a grid laid out anew may hold other face
    // objects for the same pets. With nothing chosen so far no face matches, and the first face
    // becomes the anchor, or null in an empty grid.
    const auto same =
        std::ranges::find_if(grid->faces, [&](const PetFace* face) { return chosen && face->pet == chosen->pet; });
    if (same != grid->faces.end())
        MainScene::guide_pet_select_4 = *same;
    else
        MainScene::guide_pet_select_4 = grid->faces.empty() ? nullptr : grid->faces.front();
}

void SelectList::getListRet()
{
    const Purpose* purpose = purposeOf(mode_);
    if (purpose && purpose->take && MainScene::getInstance())
        purpose->take(currentItem);
}
