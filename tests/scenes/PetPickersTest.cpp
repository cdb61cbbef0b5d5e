/*
 * Drives the pet screens inside the running main scene, with a test server giving the replies, and
 * checks what they show and how they fit pages of different heights. The fixture starts the game
 * and shows the main scene; a test then creates a view, pushes it onto that scene, steps frames
 * and reads widgets by their layout names. Taps go straight to the view's handler. The sort order,
 * the guide's anchor and the screen size are shared state that outlives a view, so the tests that
 * change them set what they need beforehand.
 */
#include "app/GameApplication.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Widgets.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "scenes/main/MainScene.h"
#include "scenes/pets/EggView.h"
#include "scenes/pets/PetBoost.h"
#include "scenes/pets/PetList.h"
#include "scenes/pets/PetSale.h"
#include "scenes/pets/PetView.h"
#include "scenes/pets/SelectList.h"
#include "scenes/pets/SelectPageList.h"
#include "scenes/pets/TeamView.h"
#include "tests/scenes/HandServer.h"
#include "tests/scenes/InGame.h"
#include "tests/support/Frames.h"
#include "ui/dialogs/ListSortDlg.h"
#include "ui/dialogs/NoButtonPrompt.h"
#include "ui/faces/PetFace.h"

#include <fmt/format.h>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

/// Long enough for the handbook's cards to slide in.
constexpr double kSlideIn = 1;

// The server is a member, so it is built before the constructor's body asks for its port and lives
// until the test is over.
struct PetPickers : testing::Test {
    PetPickers()
    {
        startInGame(server.peer.port(), 5);
        showMainScene();
    }

    // Hands the view back with its own type, so a test can create and show it in one expression.
    // The pointer goes on unchecked, which is why several tests assert it before they call this.
    template <class View>
    static View* shown(View* view)
    {
        MainScene::getInstance()->pushView(view);
        stepFrames(2);
        return view;
    }

    static GameUser& user() { return *GameUser::getInstance(); }
    // Null covers both an empty anchor and one that points at something other than a pet's icon,
    // because a dynamic_cast of a null pointer gives null as well.
    static PetPtr guidedPet()
    {
        const auto* face = dynamic_cast<const PetFace*>(MainScene::guide_pet_select_4.get());
        return face ? face->pet : nullptr;
    }

    /// A tap on a button of that name, which the layout need not have.
    static void tap(GameView& view, const std::string& name)
    {
        // The button belongs to no layout: its name is all that the handler can go by.
        const Ptr<Button> button = Button::create();
        button->setName(name);
        view.menuAfterTouch(button.get());
    }

    // Prompts are sought among the direct children of the running scene, not in the view that
    // raised them. The answer does not tell an old prompt from a new one, so a test expects none
    // before it makes the tap that should raise one.
    static bool prompted()
    {
        const auto& shown = engine::scenes().running()->children();
        return std::ranges::any_of(shown, [](const auto& child) { return dynamic_cast<NoButtonPrompt*>(child.get()); });
    }

    HandServer server;
};

// Sorted by level, the pet of level 5 leads the one of level 3 and the guide takes it. Raising the
// other from 3 to 9 swaps their places, and the guide must still hold the pet it had.
TEST_F(PetPickers, TheGuideKeepsToThePetItChoseWhereverTheOrderPutsIt)
{
    ListSortDlg::sort_type = FaceGrid::kByLevel;
    const PetPtr first = user().addPet(1, 101, 5, 0);
    const PetPtr second = user().addPet(4, 102, 3, 0);
    // The guide keeps a pet it already has, so a leftover anchor would decide the outcome;
    // clearing it makes the picker choose.
    MainScene::guide_pet_select_4 = nullptr;
    SelectList* picker = SelectList::create(SelectList::kBrowsing, nullptr, nullptr, 0);
    ASSERT_TRUE(picker);
    shown(picker);
    ASSERT_EQ(guidedPet(), first);

    second->level = 9;
    // The refresh gives the pets new icons, so the anchor has to be found again by its pet and not
    // by its place in the grid.
    picker->refresh();
    stepFrames(1);
    EXPECT_EQ(guidedPet(), first) << "the same pet on its new icon";
    EXPECT_NE(MainScene::guide_pet_select_4.get(), nullptr);

    // Once the guide lets go of its pet, the first icon is taken again.
    MainScene::guide_pet_select_4 = nullptr;
    picker->refresh();
    EXPECT_EQ(guidedPet(), second);
    // The order is static and would otherwise carry over to the grids of later tests.
    ListSortDlg::sort_type = FaceGrid::kUnsorted;
}

TEST_F(PetPickers, ThePickersHiddenSliderShowsHowFarTheGridWasScrolled)
{
    // Sixty pets make the grid taller than its view, without which there is nothing to scroll. The
    // kinds repeat from 1 to 10, while the second numbers, 200 to 259, stay distinct.
    for (int pet = 0; pet < 60; ++pet)
        user().addPet(1 + pet % 10, 200 + pet, 1, 0);
    SelectList* picker = SelectList::create(SelectList::kBrowsing, nullptr, nullptr, 0);
    ASSERT_TRUE(picker);
    shown(picker);
    auto* scroll = widgetAt<ScrollArea>(picker, "Farm_box_layr");
    auto* slider = widgetAt<ProgressBar>(picker, "Farm_box_Slider");
    ASSERT_TRUE(scroll && slider);
    EXPECT_FALSE(slider->isVisible());

    scroll->scrollToPercent(40);
    stepFrames(1);
    // The slider is compared with what the area reports after a frame and not with the 40 asked
    // for, so the test does not depend on where exactly the area settles.
    const float scrolled = scroll->percent();
    ASSERT_GT(scrolled, 0);
    picker->refresh();
    EXPECT_FLOAT_EQ(slider->percent(), scrolled);
}

TEST_F(PetPickers, TheHandbookNeverTurnsPastItsLastPage)
{
    const Ptr<SelectPageList> book = SelectPageList::create(SelectPageList::kHandbook, nullptr, nullptr, 1);
    ASSERT_TRUE(book);
    shown(book.get());

    // Looks the label up at each call, so it gives the number of the page shown at that moment.
    const auto pageShown = [&book] { return widgetAt(book, "page_num")->shownText(); };
    auto* next = widgetAt<Button>(book, "butten_back");
    ASSERT_TRUE(next && widgetAt(book, "page_num"));
    int pages = 1;
    // Turns pages until the button stops taking taps. The count starts at the page already open: a
    // book of three pages is turned twice and leaves pages at 3. The bound of 50 ends the loop if
    // the button never stops.
    for (; pages < 50 && next->isTouchable(); ++pages) {
        stepSeconds(kSlideIn);
        book->menuAfterTouch(next);
    }
    ASSERT_TRUE(book->parent()) << pages;
    const std::string last = pageShown();
    stepSeconds(kSlideIn);
    // Calling the handler directly gets past the button's refusal of touches, so the handler
    // itself has to stay on the last page.
    book->menuAfterTouch(next);
    EXPECT_EQ(pageShown(), last);
    EXPECT_EQ(last, std::to_string(pages));

    auto* back = widgetAt<Button>(book, "butten_front");
    // Makes more turns than the way back needs: from page 3 two turns reach page 1, and the loop
    // makes four. The surplus ones must leave the first page in place.
    for (int turn = 0; turn <= pages; ++turn) {
        stepSeconds(kSlideIn);
        book->menuAfterTouch(back);
    }
    EXPECT_EQ(pageShown(), "1");
}

TEST_F(PetPickers, HatchingButtonsGoByWhatTheirNamesHold)
{
    PetView* hatching = shown(PetView::create());
    const auto count = [hatching](const char* word) {
        return widgetAt(hatching, std::string(word) + "_elementno")->shownText();
    };
    // Each count starts at 30 and a tap moves it by 10. Fire goes 30 + 10 = 40, and light goes 30
    // + 10 + 10 - 10 = 40. The prefix in more_light_plus shows that the words are looked for
    // within the name.
    tap(*hatching, "fire_plus");
    tap(*hatching, "more_light_plus");
    tap(*hatching, "more_light_plus");
    tap(*hatching, "light_less");
    EXPECT_EQ(count("fire"), "40");
    EXPECT_EQ(count("light"), "40");

    // Any egg button resets the counts and is the one that takes no taps; the others do.
    tap(*hatching, "butten_eggchose3");
    EXPECT_EQ(count("fire"), "30");
    EXPECT_FALSE(widgetAt(hatching, "butten_eggchose3")->isTouchable());
    EXPECT_TRUE(widgetAt(hatching, "butten_eggchose1")->isTouchable());

    // Every other name hatches.
    tap(*hatching, "start");
    // An IsOK of 0 is success, so this reply refuses the hatching, and the player has to be told
    // by a prompt.
    server.answer(clientpackage::clientall::MSG_REQ_BREED_PET, "ret_breed_pet { IsOK: 1 }");
    LoopbackPeer::runFrames(5);
    EXPECT_TRUE(prompted());
}

TEST_F(PetPickers, ADrawButtonOfNoKnownNameIsTheTenPetDraw)
{
    EggView* draws = shown(EggView::create());
    // One diamond short of the price of ten draws but enough for a single one, so the presence of
    // a prompt tells which draw a name led to.
    user().diamond = 2339;
    tap(*draws, "1time_butten");
    EXPECT_FALSE(prompted()) << "a single pet draw is affordable";
    tap(*draws, "any_other_name");
    EXPECT_TRUE(prompted()) << "ten pet draws cost 2,340 diamonds";
}

// A short grid fills its view with empty cells down to the meadow along its panel's foot, and none of them lies over
// it, on a tablet, a phone and a tall phone, in the picker and on the strengthening screen.
TEST_F(PetPickers, EmptyCellsStopAboveTheMeadowAtTheGridsFoot)
{
    const PetPtr strengthened = user().addPet(46, 101, 5, 0);
    // Only a few pets, so that on the taller screens the grid has to add empty cells to fill its
    // view.
    for (int pet = 0; pet < 7; ++pet)
        user().addPet(4 + pet, 102 + pet, 1, 0);
    for (const float height : {960.f, 1280.f, 1560.f}) {
        engine::Engine::get().setScreenSize({720, height});
        // The main scene is shown again after the size is set, so that the views pushed next are
        // laid out for this height.
        showMainScene();
        // Holds a function and not a view, since each height opens a new view of its own.
        struct Screen {
            std::function<GameView*()> open;
            const char* scroll;
            const char* meadow;
        };
        const Screen screens[] = {
            {[] { return SelectList::create(SelectList::kStrengthening, nullptr, nullptr, 0); }, "Farm_box_layr",
             "Farm_box_back/meadow"},
            {[&] { return PetBoost::create(strengthened); }, "boost_pet_layr", "boost_pet_bg/meadow"}};
        for (const auto& [open, scroll, meadowPath] : screens) {
            SCOPED_TRACE(fmt::format("720x{} {}", height, scroll));
            GameView* screen = open();
            ASSERT_TRUE(screen);
            shown(screen);
            stepSeconds(kSlideIn);
            const Widget* meadow = widgetAt(screen, meadowPath);
            // The grid is recognised by its type: the first FaceGrid among the scroll area's
            // children is taken, and it stays null if the area is missing.
            const FaceGrid* grid = nullptr;
            if (auto* area = widgetAt(screen, scroll))
                for (const auto& child : area->children())
                    grid = grid ? grid : dynamic_cast<const FaceGrid*>(child.get());
            ASSERT_TRUE(grid && meadow);
            const engine::Rect strip = meadow->worldBox();
            int empty = 0;
            for (const auto& cell : grid->children()) {
                if (dynamic_cast<const PetFace*>(cell.get()))
                    continue;
                ++empty;
                // World y grows upwards, so a cell's origin is its lower edge and the strip's
                // origin plus its height is the meadow's upper edge. Half a unit is allowed for
                // rounding.
                EXPECT_GE(cell->worldBox().origin.y, strip.origin.y + strip.size.height - 0.5f);
            }
            // The shortest screen may have less than a free row left below the pets, so only the
            // taller ones are held to five empty cells.
            if (height > 960)
                EXPECT_GE(empty, 5) << "a whole row at least";
            MainScene::getInstance()->popView();
            stepFrames(2);
        }
    }
    engine::Engine::get().setScreenSize({});
}

// The team keeps its own height at the top of the page and the tiles take what is left, on a page as short as a
// tablet leaves, on one of the full height and on one as tall as a tall phone leaves.
TEST_F(PetPickers, ThePetBoxKeepsItsTeamAtTheTopAndGivesItsTilesTheRest)
{
    PetList* box = PetList::create();
    shown(box);
    const Widget* teamView = widgetAt(box, "team_view");
    const Widget* tilesView = widgetAt(box, "petview_bg_0");
    ASSERT_TRUE(teamView && tilesView);
    // One box is resized three times without being built again, so each height must be worked out
    // from the layout and not from the size before.
    for (const float freeHeight : {690.f, 1010.f, 1310.f}) {
        SCOPED_TRACE(freeHeight);
        box->setDetail(freeHeight, MainScene::getInstance()->viewOrigin);
        const engine::Rect page = box->rootWidget->worldBox();
        const engine::Rect team = teamView->worldBox();
        const engine::Rect tiles = tilesView->worldBox();
        EXPECT_NEAR(page.size.height, freeHeight, 0.5f);
        EXPECT_NEAR(team.size.height, teamView->layoutSize().height, 0.5f);
        // From the top down the page holds a gap of 6, the team, a gap of 4, the tiles and a gap
        // of 6. On a page of 690 the tiles therefore get 690 - 16 = 674 less the team's height.
        EXPECT_NEAR(team.origin.y + team.size.height, page.origin.y + page.size.height - 6, 0.5f);
        EXPECT_NEAR(tiles.origin.y + tiles.size.height, team.origin.y - 4, 0.5f);
        EXPECT_NEAR(tiles.origin.y, page.origin.y + 6, 0.5f);
    }
}

// On a page as short as a tablet leaves, of the full height and as tall as a tall phone leaves, what stands at the top
// keeps its distance from the top and its size, the backs and grids keep both their edges' distances from the page's
// edges, and the bars at the foot keep theirs from the foot.
TEST_F(PetPickers, PetPagesGiveTheirBacksWhatTheHeightChanges)
{
    const PetPtr strengthened = user().addPet(46, 101, 5, 0);
    struct Page {
        std::function<GameView*()> open;
        std::vector<const char*> tops;
        std::vector<const char*> backs;
        std::vector<const char*> feet;
    };
    const Page pages[] = {
        {[] { return SelectList::create(SelectList::kBrowsing, nullptr, nullptr, 0); },
         {"select_pet", "sort_butten", "Label_21", "sort_bar_blank"},
         {"Farm_box_back", "Farm_box_layr", "Farm_box_Slider"},
         {}},
        {[] { return SelectPageList::create(SelectPageList::kHandbook, nullptr, nullptr, 1); },
         {"img_tujian", "sort_butten", "Label_21", "sort_bar_blank"},
         {"backpack_back", "backpack_box_layr"},
         {"butten_back", "page_num"}},
        {[&] { return PetBoost::create(strengthened); },
         {"board_bg", "select_team_text", "srot_butten", "sort_text", "sort_bar_blank"},
         {"boost_pet_bg", "boost_pet_bg2", "boost_pet_layr"},
         {"boost_pet_bar", "boost_butten"}},
        {[] { return PetSale::create(); },
         {"sale_pet_text", "sort_butten", "sort_text", "sort_blank"},
         {"sale_pet_bg", "sale_pet_bg1", "sale_pet_layr"},
         {"sale_pet_bar", "sale_butten"}},
        {[] { return PetView::create(); },
         {"eggchoosebg_0", "butten_eggchose2"},
         {"elementchoosebg", "element_framebg"},
         {"hatch_start_butten"}},
    };
    // How far a widget's edges stand from the page's top and foot, and its height.
    struct Edges {
        float fromTop;
        float fromFoot;
        float height;
    };
    for (const Page& page : pages) {
        GameView* view = page.open();
        ASSERT_TRUE(view);
        shown(view);
        std::map<std::string, Edges> atFullHeight;
        // The layout's own height has to come first: the first measurement of each widget becomes
        // the reference for the other two heights.
        for (const float freeHeight : {GameView::kLayoutHeight, 690.f, 1310.f}) {
            view->setDetail(freeHeight, MainScene::getInstance()->viewOrigin);
            const engine::Rect box = view->rootWidget->worldBox();
            ASSERT_NEAR(box.size.height, freeHeight, 0.5f);
            // The member pointers pick which two of the three measures must hold. A missing widget
            // ends only this call, so the names after it are still checked.
            const auto check = [&](const char* name, float Edges::*first, float Edges::*second) {
                SCOPED_TRACE(fmt::format("{} on a page of {}", name, freeHeight));
                const Widget* widget = widgetAt(view, name);
                ASSERT_TRUE(widget);
                const engine::Rect own = widget->worldBox();
                // On a page 1000 high with its origin at 0, a widget at y 900 with a height of 50
                // stands 1000 - 950 = 50 from the top and 900 from the foot.
                const Edges now{box.origin.y + box.size.height - (own.origin.y + own.size.height),
                                own.origin.y - box.origin.y, own.size.height};
                // Stores the measurement only on a widget's first visit and otherwise returns the
                // stored one. At the first height a widget is thus compared with itself.
                const Edges& full = atFullHeight.try_emplace(name, now).first->second;
                EXPECT_NEAR(now.*first, full.*first, 0.5f);
                EXPECT_NEAR(now.*second, full.*second, 0.5f);
            };
            for (const char* name : page.tops)
                check(name, &Edges::fromTop, &Edges::height);
            for (const char* name : page.backs)
                check(name, &Edges::fromTop, &Edges::fromFoot);
            for (const char* name : page.feet)
                check(name, &Edges::fromFoot, &Edges::height);
        }
        MainScene::getInstance()->popView();
        stepFrames(2);
    }
}

TEST_F(PetPickers, EveryButtonThatNamesATeamPlaceOpensTheTeam)
{
    // The last name has text both before and after butten_petlist, so a match on the start of the
    // name or on the whole of it would miss it.
    for (const char* name : {"butten_petlist01", "butten_petlist04", "team_frame_butten_petlist_extra"}) {
        SCOPED_TRACE(name);
        PetList* box = PetList::create();
        shown(box);
        tap(*box, name);
        stepFrames(2);
        EXPECT_TRUE(dynamic_cast<TeamView*>(MainScene::getInstance()->viewList.back().get()));
        // Going back to the root clears the box along with the team opened from it, so the next
        // name starts from the same place.
        MainScene::getInstance()->popToRootView();
        stepFrames(2);
    }
}

} // namespace
