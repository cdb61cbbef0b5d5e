/*
 * Checks how a column of rows and a grid of icons are laid out, scrolled, selected from and
 * sorted, using widgets of round sizes so that positions can be worked out by hand. Owner is both
 * the parent view and the delegate: the list takes its entries and the selection from it and
 * reports back through getListRet and refresh, which count their calls. Entries slide to their
 * places, so resting positions are read through restingPlaces, which first steps a second. Lower
 * entries have a smaller y.
 */
#include "tests/ui/ScreenTest.h"
#include "ui/dialogs/ListSortDlg.h"
#include "ui/lists/FaceList.h"
#include "ui/lists/ListRow.h"

namespace {

using testing::ElementsAre;

template <class T>
struct Owner : GameView, ListDelegate<T> {
    void getListRet() override { ++picks; }
    void refresh() override { ++refreshes; }

    int picks = 0;
    int refreshes = 0;
};

/// 280 by 100, or 250 high for a 9, as a row that grew with its content; it cannot show a negative number.
struct Row : ListRow<Row, int> {
    static constexpr int kTall = 9;
    using ListRow::ListRow;
    bool init() override
    {
        setSize({280, record == kTall ? 250.f : 100.f});
        return record >= 0;
    }
};

/// 100 by 100, so 80 by 80 in a grid.
struct Tile : Widget {
    static Tile* create(const PetPtr&, int mode, FaceList<Tile, PetPtr>*)
    {
        auto* tile = engine::create<Tile>();
        tile->setSize({100, 100});
        // Keeps the mode that the grid chose where the tests can read it.
        tile->setTag(mode);
        return tile;
    }
};

template <class Entry>
std::vector<Vec2> restingPlaces(const std::vector<Entry*>& entries)
{
    stepSeconds(1);
    std::vector<Vec2> places;
    places.reserve(entries.size());
    for (const Entry* entry : entries)
        places.emplace_back(std::round(entry->x()), std::round(entry->y()));
    return places;
}

class ItemListTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        host->addChild(owner = engine::create<Owner<int>>());
        owner->addChild(list = Row::List::create(owner, owner));
    }

    Owner<int>* owner = nullptr;
    Row::List* list = nullptr;
};

TEST_F(ItemListTest, RowsSlideInFromTheTopDownAndCloseTheirGaps)
{
    owner->itemList = {1, -1, 2, 3, 4};
    // The -1 gets no row, so four rows of 100 remain and rows[1] is the 2. The result is the
    // height left over, 300 - 400 = -100. At rest x is 10, half of what 280 leaves of 300.
    EXPECT_EQ(list->refresh({300, 300}), -100);
    EXPECT_EQ(list->y(), 400);
    EXPECT_EQ(list->rows[1]->x(), 10 + 75 + 17.5f);
    EXPECT_THAT(restingPlaces(list->rows), ElementsAre(Vec2(10, -100), Vec2(10, -200), Vec2(10, -300), Vec2(10, -400)));

    list->hide_element(list->rows[0]);
    stepFrames(5);
    // The third row goes five frames after the first. Hidden rows keep their index, so the second
    // and fourth are still rows[1] and rows[3] when they close up to -100 and -200.
    list->hide_element(list->rows[2]);
    const std::vector<Vec2> places = restingPlaces(list->rows);
    EXPECT_EQ(places[1].y, -100);
    EXPECT_EQ(places[3].y, -200);
}

TEST_F(ItemListTest, AppendedRowsPushTheOthersUpOnceTheViewIsFull)
{
    int free = 0;
    for (int line = 0; line < 3; ++line) {
        // free receives the height left: 250 less three rows of 100 is -50, and that overflow
        // moves the rows up by 50, from -100, -200 and -300.
        EXPECT_FLOAT_EQ(list->add_element(Row::create(line, list), {384, 250}, free), 0.25f);
        stepSeconds(1);
    }
    EXPECT_EQ(free, -50);
    EXPECT_THAT(restingPlaces(list->rows), ElementsAre(Vec2(0, -50), Vec2(0, -150), Vec2(0, -250)));
}

TEST_F(ItemListTest, EveryRowTakesTheFirstRowsHeightUnlessRowsKeepTheirOwn)
{
    owner->itemList = {1, Row::kTall, 2};
    EXPECT_EQ(list->refresh({280, 600}), 300);
    EXPECT_THAT(restingPlaces(list->rows), ElementsAre(Vec2(0, -100), Vec2(0, -200), Vec2(0, -300)));

    list->keepOwnHeights = true;
    // Now 600 - (100 + 250 + 100) = 150, where the 250 counted as 100 before.
    EXPECT_EQ(list->refresh({280, 600}), 150);
    EXPECT_THAT(restingPlaces(list->rows), ElementsAre(Vec2(0, -100), Vec2(0, -350), Vec2(0, -450)));

    owner->itemList.clear();
    list->refresh({280, 250});
    int free = 0;
    list->add_element(Row::create(1, list), {280, 250}, free);
    list->add_element(Row::create(Row::kTall, list), {280, 250}, free);
    EXPECT_EQ(free, -100);
    EXPECT_THAT(restingPlaces(list->rows), ElementsAre(Vec2(0, 0), Vec2(0, -250)));
}

TEST_F(ItemListTest, AScrollViewKeepsItsPlaceWhenTheListChanges)
{
    ScrollArea* scroll = ScrollArea::create();
    scroll->setSize({300, 300});
    owner->addChild(scroll);
    owner->itemList.assign(8, 1);
    list->showIn(scroll);
    // Eight rows of 100 in a view of 300 leave 500 to scroll, and 20 percent is 100, one row. With
    // six rows that offset must stay, so rows[1] is at the top; a single row is shorter than the
    // view and goes back to the top.
    scroll->scrollToPercent(20);
    owner->itemList.resize(6);
    list->showIn(scroll);
    EXPECT_FLOAT_EQ(list->rows[1]->worldBox().top(), 300);
    owner->itemList.resize(1);
    list->showIn(scroll);
    EXPECT_FLOAT_EQ(list->rows[0]->worldBox().top(), 300);
}

class FaceListTest : public ScreenTest {
protected:
    using Grid = FaceList<Tile, PetPtr>;

    void SetUp() override
    {
        ScreenTest::SetUp();
        host->addChild(owner = engine::create<Owner<PetPtr>>());
        owner->addChild(grid = Grid::create(owner, owner));
        for (int kind = 1; kind <= 10; ++kind)
            pets.push_back(UserPet::create(kind));
    }

    std::vector<int> modes(bool detailMode)
    {
        grid->refresh({250, 250}, detailMode);
        std::vector<int> found;
        found.reserve(grid->faces.size());
        for (const Tile* tile : grid->faces)
            found.push_back(tile->tag());
        return found;
    }

    Owner<PetPtr>* owner = nullptr;
    Grid* grid = nullptr;
    std::vector<PetPtr> pets;
};

TEST_F(FaceListTest, IconsFillRowsAndAPageHoldsOnlyWhatFits)
{
    // The null gets no icon. Three icons of 80 fit in 250, with 5 left on either side, so four
    // take two rows.
    owner->itemList = {pets[0], nullptr, pets[1], pets[2], pets[3]};
    EXPECT_EQ(grid->refresh({250, 250}, true), 70);
    EXPECT_THAT(restingPlaces(grid->faces), ElementsAre(Vec2(5, -80), Vec2(85, -80), Vec2(165, -80), Vec2(5, -160)));
    // A row that the last icon fills moves the grid on to the next one, which the height counts.
    owner->itemList = {pets[0], pets[1], pets[2]};
    EXPECT_EQ(grid->refresh({250, 250}, true), 70);
    EXPECT_EQ(grid->refresh({250, 90}, true), -90);

    owner->itemList = pets;
    grid->layoutMode = Grid::kOnePage;
    grid->refresh({250, 200}, true);
    ASSERT_EQ(grid->faces.size(), 6u);
    EXPECT_EQ(grid->faces[0]->y(), -100);
}

TEST_F(FaceListTest, ModesFollowTheSelectionAndTheMarks)
{
    // One pet is current, one selected, one marked and one none of these. In detail mode that
    // makes no difference; otherwise one of the four is left out, and the modes of the others
    // change with multiSelect and markMode.
    owner->itemList = {pets[0], pets[1], pets[2], pets[3]};
    owner->currentItem = pets[0];
    owner->selectedList = {pets[1]};
    owner->markedList = {pets[2]};
    EXPECT_THAT(modes(true), ElementsAre(1, 1, 1, 1));
    EXPECT_THAT(modes(false), ElementsAre(3, 2, 2));
    grid->multiSelect = true;
    grid->markMode = Grid::kMarkListed;
    EXPECT_THAT(modes(false), ElementsAre(4, 8, 2));
    grid->markMode = Grid::kMarkAll;
    EXPECT_THAT(modes(false), ElementsAre(7, 6, 7));
}

TEST_F(FaceListTest, ASinglePickFillsOnlyTheFirstEmptyPlace)
{
    owner->selectedList = {pets[0], nullptr, nullptr};
    grid->faceCb(pets[0]);
    EXPECT_EQ(owner->picks, 0) << "it has a place already";
    // The pick goes into the first null place and is not appended; the second null stays.
    grid->faceCb(pets[1]);
    EXPECT_THAT(owner->selectedList, ElementsAre(pets[0], pets[1], nullptr));
    EXPECT_EQ(owner->currentItem, pets[1]);
    EXPECT_EQ(owner->picks, 1);
}

TEST_F(FaceListTest, ANinthPickIsRefusedUntilOneIsTakenBack)
{
    grid->multiSelect = true;
    // Ten pets are offered and two refused, with select_full as the sign. Picking a chosen pet
    // again takes it back and clears the flag.
    for (const PetPtr& pet : pets)
        grid->faceCb(pet);
    EXPECT_EQ(owner->selectedList.size(), 8u);
    EXPECT_TRUE(GameUser::getInstance()->select_full);
    grid->faceCb(pets[0]);
    EXPECT_EQ(owner->selectedList.size(), 7u);
    EXPECT_FALSE(GameUser::getInstance()->select_full);
}

TEST_F(FaceListTest, TheSortDialogReordersTheGridAndKeepsTies)
{
    owner->itemList = {pets[3], pets[0], pets[9], pets[1]};
    pets[9]->level = 5;
    ListSortDlg::create(grid)->openOnMainScene();
    tap("butten_default");
    tap("butten_level");
    EXPECT_FALSE(find("butten_level"));
    EXPECT_EQ(owner->refreshes, 1);
    // pets[9] was raised to level 5, so it comes first; the others keep the order 3, 0, 1 that
    // they had, which needs a stable sort.
    grid->sortList();
    EXPECT_THAT(owner->itemList, ElementsAre(pets[9], pets[3], pets[0], pets[1]));

    grid->sortMode = Grid::kByStar;
    grid->sortList();
    EXPECT_THAT(owner->itemList, ElementsAre(pets[1], pets[9], pets[0], pets[3]));
}

} // namespace
