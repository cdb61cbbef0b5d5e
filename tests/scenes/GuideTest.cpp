#include "app/GameApplication.h"
#include "engine/anim/Skeleton.h"
#include "engine/host/Host.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "scenes/guide/NewerGuide.h"
#include "scenes/main/MainScene.h"
#include "scenes/stages/FubenView.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/scenes/HandServer.h"
#include "tests/support/Frames.h"
#include "ui/Fill.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstring>

using clientpackage::clientall;

namespace {

struct GuideTest : testing::Test {
    GuideTest()
    {
        GameApplication::get().launch();
        connectInGame(peer.port());
        user().self_player = std::make_shared<UserPlayer>();
    }

    void enterAt(int level, std::map<int, int> steps = {})
    {
        user().self_player->level = level;
        user().guide_steps = std::move(steps);
        engine::scenes().replace(MainScene::createScene());
        stepFrames(3);
    }

    /// A new player's first guide, past its talk and pointing at the fight button.
    void enterAndPointAtTheFightButton()
    {
        enterAt(1);
        tapAt({360, 300});
        stepSeconds(0.7);
    }

    /// The caption of a button of the main scene: a text in its decoration.
    static engine::Text* captionOf(const std::string& button)
    {
        const engine::Widget* widget = widgetAt(MainScene::getInstance(), button);
        std::vector<engine::Widget*> decor;
        for (const auto& part : widget ? widget->decor() : decltype(widget->decor()){})
            decor.push_back(part.get());
        for (std::size_t next = 0; next < decor.size(); ++next) {
            if (auto* text = dynamic_cast<engine::Text*>(decor[next]))
                return text;
            for (const auto& child : decor[next]->children())
                if (auto* part = dynamic_cast<engine::Widget*>(child.get()))
                    decor.push_back(part);
        }
        ADD_FAILURE() << button << " has no caption";
        return nullptr;
    }

    /// Where a button's caption lies on the screen. A decoration is placed in its widget's box, and its children in it.
    static engine::Rect boxOf(const std::string& button, const engine::Text& caption)
    {
        engine::Vec2 origin =
            widgetAt(MainScene::getInstance(), button)->worldBox().origin + caption.boundingBox().origin;
        for (const engine::Node* up = caption.parent(); up; up = up->parent())
            origin = origin + up->boundingBox().origin;
        return {origin, caption.boundingBox().size};
    }

    /// How many pixels of the letters of each button's caption, outline included, the hand changes early in its tap.
    std::vector<int> handOverCaptions(engine::OffscreenHost& host, const std::vector<std::string>& buttons)
    {
        std::vector<engine::Text*> captions;
        std::vector<engine::Rect> boxes;
        for (const std::string& button : buttons) {
            captions.push_back(captionOf(button));
            boxes.push_back(captions.back() ? boxOf(button, *captions.back()) : engine::Rect{});
        }
        std::vector<engine::Image> shots = pointAndCapture(host, [&] {
            for (engine::Text* caption : captions)
                if (caption)
                    caption->setVisible(false);
        });
        for (engine::Text* caption : captions)
            if (caption)
                caption->setVisible(true);
        const engine::Image& pointed = shots[0];
        const engine::Image& bare = shots[1];
        const engine::Image& unwritten = shots[2];
        std::vector<int> covered;
        for (const engine::Rect& box : boxes) {
            int count = 0;
            forEachPixel(box, bare, [&](int x, int y) {
                count += bare.at(x, y) != unwritten.at(x, y) && pointed.at(x, y) != bare.at(x, y);
            });
            covered.push_back(count);
        }
        return covered;
    }

    /// Captures the screen early in the hand's tap, when it is farthest from the spot and the ring around the spot
    /// has not spread yet; then without the hand; then, if asked, once more after a change.
    std::vector<engine::Image> pointAndCapture(engine::OffscreenHost& host, const std::function<void()>& change = {})
    {
        auto* hand = dynamic_cast<engine::Skeleton*>(guide()->childByTag(NewerGuide::kHandTag));
        if (!hand) {
            ADD_FAILURE() << "no hand";
            return {};
        }
        hand->play("point_hand", engine::Playback::Loop);
        stepFrames(6);
        std::vector<engine::Image> shots{host.capture()};
        hand->setVisible(false);
        shots.push_back(host.capture());
        if (change) {
            change();
            shots.push_back(host.capture());
        }
        hand->setVisible(true);
        return shots;
    }

    /// Calls for each pixel of a box on the screen, in the picture's rows, which run downwards.
    template <class Visit>
    static void forEachPixel(const engine::Rect& box, const engine::Image& image, Visit visit)
    {
        for (int y = std::max(int(box.bottom()), 0); y < std::min(int(box.top()), image.height); ++y)
            for (int x = std::max(int(box.left()), 0); x < std::min(int(box.right()), image.width); ++x)
                visit(x, image.height - 1 - y);
    }

    /// How many pixels of each box the hand changes early in its tap.
    std::vector<int> handOver(engine::OffscreenHost& host, const std::vector<engine::Rect>& boxes)
    {
        const std::vector<engine::Image> shots = pointAndCapture(host);
        std::vector<int> covered;
        for (const engine::Rect& box : boxes) {
            int count = 0;
            forEachPixel(box, shots.at(0), [&](int x, int y) { count += shots[0].at(x, y) != shots[1].at(x, y); });
            covered.push_back(count);
        }
        return covered;
    }

    static GameUser& user() { return *GameUser::getInstance(); }
    static NewerGuide* guide() { return NewerGuide::running(); }
    static std::string line()
    {
        const auto* label = guide() ? widgetAt<engine::Text>(guide(), "talk_tips/Label_4") : nullptr;
        return label ? label->text() : "";
    }

    /// The first guide steps reported to the server, in order.
    std::vector<std::pair<int, int>> reports(std::size_t count)
    {
        std::vector<std::pair<int, int>> found;
        if (!accepted_)
            accepted_ = peer.accept();
        for (std::string header;
             found.size() < count && (header = peer.read(wire::kHeaderSize)).size() == wire::kHeaderSize;) {
            std::uint32_t length = 0;
            std::memcpy(&length, header.data(), wire::kLengthSize);
            clientall request;
            request.ParseFromString(peer.read(length + wire::kLengthSize - wire::kHeaderSize));
            if (wire::carries(request, clientall::MSG_REQ_FINISH_GUIDESTEP))
                found.emplace_back(request.req_finish_guidestep().guide_id(),
                                   request.req_finish_guidestep().guide_step());
        }
        return found;
    }

    LoopbackPeer peer;
    bool accepted_ = false;
};

TEST_F(GuideTest, ANewPlayerMeetsTheFirstGuideWhichOnlyATapInItsHoleMovesOn)
{
    enterAt(1);
    ASSERT_NE(guide(), nullptr);
    EXPECT_TRUE(user().guide_running);
    EXPECT_EQ(user().check_gs_step(10), 0);
    EXPECT_NE(line().find("Welcome, keeper"), std::string::npos);

    // Any tap turns the line; within the pause after that the hole takes none.
    tapAt({360, 300});
    stepFrames(2);
    ASSERT_EQ(guide()->currentStep(), 1);
    tapAt(guide()->hole().center());
    stepFrames(2);
    EXPECT_EQ(user().guide_wait, GameUser::kGuidePointing);
    ASSERT_TRUE(guide()->isPointing());
    EXPECT_EQ(user().guide_wait, GameUser::kGuidePointing);
    EXPECT_EQ(MainScene::guide_start_fight.get(), nullptr);

    // A tap beside the hole neither passes nor advances.
    stepSeconds(0.7);
    const engine::Rect hole = guide()->hole();
    tapAt({hole.origin.x - 40, hole.origin.y - 40});
    stepFrames(2);
    EXPECT_EQ(guide()->currentStep(), 1);
    EXPECT_EQ(MainScene::getInstance()->viewList.size(), 1u);

    // One inside reaches the button, whose screen lets the guide go on.
    tapAt(hole.center());
    stepFrames(3);
    EXPECT_EQ(guide()->currentStep(), 2);
    EXPECT_GE(MainScene::getInstance()->viewList.size(), 1u);
    EXPECT_EQ(reports(1), (std::vector<std::pair<int, int>>{{10, 0}}));
}

// The adventure button takes taps only in the middle of its box, but the elite guide lights the whole box, which on
// a short screen reaches over the trials button beside it: a tap anywhere in the lit hole reaches the adventure
// button, and once the guide has moved on only the middle takes taps again.
TEST_F(GuideTest, ATapAnywhereInTheHoleReachesTheWidgetThatItLights)
{
    bool overNeighbour = false;
    for (const float height : {1280.f, 960.f}) {
        for (const bool onNeighbour : {false, true}) {
            SCOPED_TRACE(fmt::format("720x{} {}", height, onNeighbour ? "trials" : "ring"));
            runEmptyScene();
            stepFrames(1);
            engine::Engine::get().setScreenSize({720, height});
            enterAt(9, {{90, 1}});
            ASSERT_TRUE(NewerGuide::show(&user(), 90, 2));
            stepSeconds(0.7);
            ASSERT_TRUE(guide() && guide()->isPointing());
            const engine::Widget* button = widgetAt(MainScene::getInstance(), "tiaozhan_butten");
            const engine::Widget* trials = widgetAt(MainScene::getInstance(), "richang_butten");
            ASSERT_TRUE(button && trials);
            const engine::Rect hole = guide()->hole();
            ASSERT_EQ(hole, button->worldBox());
            const engine::Rect shared = hole.intersection(trials->worldBox());
            if (onNeighbour && shared.empty())
                continue;
            overNeighbour |= onNeighbour;
            const engine::Vec2 spot = onNeighbour ? shared.center() : engine::Vec2{hole.left() + 6, hole.bottom() + 6};
            ASSERT_FALSE(engine::Rect(hole.origin + hole.size.center() * 0.3f, hole.size * 0.7f).contains(spot));

            tapAt(spot);
            stepFrames(3);
            EXPECT_EQ(guide()->currentStep(), 3);
            EXPECT_NE(dynamic_cast<FubenView*>(MainScene::getInstance()->viewList.back().get()), nullptr);
            EXPECT_FALSE(button->covers(spot));
        }
    }
    EXPECT_TRUE(overNeighbour);
}

// A dialog of the main scene lies under the guide's cover but over the lit widget: where the hole shows it, it takes
// the tap, as it would without a guide, and the guide waits; the rest of the hole still reaches the lit widget.
TEST_F(GuideTest, ADialogOverPartOfTheHoleTakesTheTapThere)
{
    enterAndPointAtTheFightButton();
    ASSERT_TRUE(guide() && guide()->isPointing());
    const engine::Rect hole = guide()->hole();

    struct SmallDlg : GameDlg {};
    auto* dialog = engine::create<SmallDlg>();
    auto* panel = engine::Button::create();
    panel->setAnchor({});
    panel->setPosition(hole.origin);
    panel->setSize({hole.size.width / 2, hole.size.height});
    int tapped = 0;
    panel->setTapHandler([&tapped] { ++tapped; });
    dialog->addChild(panel);
    dialog->openOnMainScene();
    stepFrames(1);
    ASSERT_EQ(dialog->parent(), guide()->parent());

    tapAt({hole.left() + hole.size.width / 4, hole.center().y});
    stepFrames(3);
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(guide()->currentStep(), 1);
    EXPECT_EQ(user().guide_wait, GameUser::kGuidePointing);
    EXPECT_EQ(MainScene::getInstance()->viewList.size(), 1u);

    tapAt({hole.right() - hole.size.width / 4, hole.center().y});
    stepFrames(3);
    EXPECT_EQ(tapped, 1);
    EXPECT_EQ(guide()->currentStep(), 2);
}

TEST_F(GuideTest, TheCoverDarkensTheFrameAllButTheHole)
{
    engine::OffscreenHost host(engine::visibleSize());
    enterAndPointAtTheFightButton();
    ASSERT_TRUE(guide() && guide()->isPointing());
    guide()->childByTag(NewerGuide::kHandTag)->setVisible(false);
    const engine::Image guided = host.capture();
    guide()->childByTag(NewerGuide::kClipTag)->setVisible(false);
    const engine::Image plain = host.capture();

    // Rows of the picture run downwards.
    const auto pixel = [](const engine::Image& image, engine::Vec2 point) {
        return image.at(int(point.x), image.height - 1 - int(point.y));
    };
    const engine::Vec2 inside = guide()->hole().center();
    const engine::Vec2 outside{600, 980};
    const float kept = 1 - NewerGuide::kCoverAlpha / 255;
    for (const auto channel : {&engine::Color::r, &engine::Color::g, &engine::Color::b}) {
        EXPECT_EQ(pixel(guided, inside).*channel, pixel(plain, inside).*channel);
        EXPECT_NEAR(pixel(guided, outside).*channel, pixel(plain, outside).*channel * kept, 2);
    }
}

TEST_F(GuideTest, ADialogInFrontOfTheGuideTakesItsOwnTapsAndLetsNoneThroughToTheScreen)
{
    enterAndPointAtTheFightButton();
    ASSERT_TRUE(guide() && guide()->isPointing());
    const engine::Rect hole = guide()->hole();
    const engine::Widget* petMenu = widgetAt(MainScene::getInstance(), "menu_pet");
    ASSERT_NE(petMenu, nullptr);
    ASSERT_FALSE(hole.contains(petMenu->worldBox().center()));

    // A small dialog, with nothing to keep the taps beside it from what lies behind.
    struct SmallDlg : GameDlg {};
    auto* dialog = engine::create<SmallDlg>();
    auto* button = engine::Button::create();
    button->setSize({120, 80});
    button->setPosition({100, 100});
    int tapped = 0;
    button->setTapHandler([&tapped] { ++tapped; });
    dialog->addChild(button);
    dialog->openOnRunningScene();
    stepFrames(1);

    tapAt({100, 100});
    stepFrames(2);
    EXPECT_EQ(tapped, 1);
    // Beside the dialog, neither the screen under the guide nor the widget in its hole hears a tap.
    for (const engine::Vec2 place : {petMenu->worldBox().center(), hole.center()}) {
        tapAt(place);
        stepFrames(3);
        EXPECT_EQ(MainScene::getInstance()->viewList.size(), 1u);
        EXPECT_EQ(guide()->currentStep(), 1);
        EXPECT_EQ(user().guide_wait, GameUser::kGuidePointing);
    }

    // With the dialog gone the guide goes on as before: its hole takes the tap, and nothing beside it does.
    dialog->close();
    stepFrames(1);
    tapAt(petMenu->worldBox().center());
    stepFrames(3);
    EXPECT_EQ(MainScene::getInstance()->viewList.size(), 1u);
    tapAt(hole.center());
    stepFrames(3);
    EXPECT_EQ(guide()->currentStep(), 2);
}

TEST_F(GuideTest, TheFightButtonsHoleAndHandLeaveItsCaptionToBeRead)
{
    engine::OffscreenHost host(engine::visibleSize());
    enterAndPointAtTheFightButton();
    ASSERT_TRUE(guide() && guide()->isPointing());
    const engine::Text* caption = captionOf("tiaozhan_butten");
    ASSERT_NE(caption, nullptr);
    const engine::Rect words = boxOf("tiaozhan_butten", *caption);
    const engine::Rect hole = guide()->hole();
    EXPECT_TRUE(hole.contains(words.origin) && hole.contains({words.right(), words.top()}));
    EXPECT_EQ(handOver(host, {words}), std::vector<int>{0});
}

// Wherever the hole is, the hand comes from a side where it covers neither the pointed button's caption nor those of
// the buttons around it.
TEST_F(GuideTest, TheHandLeavesTheCaptionsAroundItsHoleToBeRead)
{
    const std::vector<std::string> sideMenu{"menu_farm",     "menu_map",     "menu_pet",  "jjc_butten",
                                            "niudan_butten", "menu_hecheng", "menu_task", "menu_friends"};
    struct Case {
        float height;
        bool eggs; // else the fight button
    };
    for (const Case c : {Case{960, true}, Case{1280, true}, Case{1560, true}, Case{960, false}, Case{1560, false}}) {
        SCOPED_TRACE(fmt::format("720x{} {}", c.height, c.eggs ? "eggs" : "fight"));
        runEmptyScene();
        stepFrames(1);
        engine::OffscreenHost host({720, c.height});
        if (c.eggs) {
            // The egg guide's line and page, then its hole.
            enterAt(2, {{10, GameUser::kGuideFinished}, {20, 0}});
            for (int page = 0; page < 2; ++page) {
                stepSeconds(0.7);
                tapAt({360, 300});
            }
            stepSeconds(0.7);
        } else {
            enterAndPointAtTheFightButton();
        }
        ASSERT_TRUE(guide() && guide()->isPointing());
        const char* pointed = c.eggs ? "niudan_butten" : "tiaozhan_butten";
        ASSERT_TRUE(guide()->hole().contains(widgetAt(MainScene::getInstance(), pointed)->worldBox().center()));

        std::vector<std::string> names = sideMenu;
        names.push_back("tiaozhan_butten");
        const std::vector<int> covered = handOverCaptions(host, names);
        ASSERT_EQ(covered.size(), names.size());
        for (std::size_t index = 0; index < names.size(); ++index)
            EXPECT_EQ(covered[index], 0) << names[index];
    }
}

TEST_F(GuideTest, ARecordedGuideNeverStartsAgainButResumesWhereItsLevelLeftIt)
{
    enterAt(2, {{10, GameUser::kGuideFinished}, {20, GameUser::kGuideFinished}, {21, 0}});
    ASSERT_NE(guide(), nullptr);
    EXPECT_EQ(guide()->guide(), 21);
    EXPECT_EQ(guide()->currentStep(), 2);
    EXPECT_NE(line().find("Glimlamb"), std::string::npos);
    EXPECT_FALSE(MainScene::check_guide(21));
    // A resumed guide is not reported again until it ends.
}

TEST_F(GuideTest, EntryResumesOnlyTheUnfinishedGuideOfThePlayersLevel)
{
    constexpr int kDone = GameUser::kGuideFinished;
    struct Case {
        int level;
        std::map<int, int> steps;
        int guide;
        int step;
    };
    const Case cases[] = {
        {1, {{10, 0}}, 10, 0},
        {2, {{10, kDone}, {20, 0}}, 20, 0},
        {2, {{20, kDone}, {21, 0}}, 21, 2},
        {2, {{20, kDone}, {21, 7}}, 21, 2},
        {2, {{20, kDone}, {21, 8}}, 21, 8},
        {2, {{20, kDone}, {21, kDone}}, 0, 0},
        {2, {{20, kDone}}, 0, 0},
        {3, {{30, 0}, {31, 0}}, 30, 0},
        {3, {{30, kDone}, {31, 0}}, 31, 0},
        {3, {{30, kDone}, {31, kDone}, {32, 0}}, 32, 0},
        {4, {{40, 0}}, 40, 0},
        {5, {{50, 0}}, 50, 0},
        {6, {{60, 0}}, 0, 0},
        {11, {{200, 3}}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", guide " << c.guide);
        runEmptyScene();
        stepFrames(1);
        enterAt(c.level, c.steps);
        EXPECT_EQ(guide() ? guide()->guide() : 0, c.guide);
        EXPECT_EQ(guide() ? guide()->currentStep() : 0, c.step);
        EXPECT_EQ(user().guide_running, c.guide != 0);
        // A guide once started never starts afresh.
        for (const auto& [id, step] : c.steps)
            EXPECT_FALSE(id != c.guide && MainScene::check_guide(id)) << id;
        EXPECT_EQ(guide() ? guide()->guide() : 0, c.guide);
    }
}

TEST_F(GuideTest, AGuideWhoseWidgetNeverComesGivesUpAndFreesTheScreen)
{
    enterAt(11, {{200, 1}});
    MainScene::guide_main_badge = nullptr;
    ASSERT_TRUE(NewerGuide::show(&user(), 200, 2));
    stepSeconds(2);
    ASSERT_NE(guide(), nullptr);
    stepSeconds(NewerGuide::kAnchorPatience + 1);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_FALSE(user().guide_running);
    EXPECT_EQ(user().check_gs_step(200), GameUser::kGuideFinished);
    EXPECT_EQ(reports(1), (std::vector<std::pair<int, int>>{{200, GameUser::kGuideFinished}}));
}

TEST_F(GuideTest, GuidesWithoutStepsAreOverAtOnceAndDarkenNothing)
{
    enterAt(6, {});
    for (const int id : {1010, 1020}) {
        EXPECT_FALSE(MainScene::check_guide(id));
        EXPECT_EQ(user().check_gs_step(id), GameUser::kGuideFinished);
    }
    EXPECT_EQ(guide(), nullptr);
    EXPECT_FALSE(user().guide_running);
    stepFrames(2);
    EXPECT_EQ(reports(2), (std::vector<std::pair<int, int>>{{1010, 0xFFFF}, {1020, 0xFFFF}}));
}

TEST_F(GuideTest, TheGuideAndItsHoldOnTouchesGoWithTheScene)
{
    enterAt(1);
    ASSERT_NE(guide(), nullptr);
    runEmptyScene();
    stepFrames(2);
    EXPECT_EQ(guide(), nullptr);
    EXPECT_FALSE(user().guide_running);
    // Without a main scene a guide has nowhere to be, and nothing is held for it.
    user().guide_steps.clear();
    EXPECT_FALSE(MainScene::check_guide(20));
    EXPECT_FALSE(user().guide_running);
    EXPECT_EQ(user().check_gs_step(20), -1);
}

TEST_F(GuideTest, APresentationThatClosesStartsEachChainedGuideDueInTurn)
{
    constexpr int kDone = GameUser::kGuideFinished;
    struct Case {
        std::map<int, int> steps;
        int guide;
    };
    const Case cases[] = {
        {{{20, kDone}}, 21},
        {{{20, kDone}, {21, 4}}, 0},
        {{{30, kDone}}, 31},
        {{{30, kDone}, {31, kDone}}, 32},
        // In the order of the chains, whatever the order of the records.
        {{{30, kDone}, {20, kDone}}, 21},
        // A record that is no step keeps its own guide from starting, but not the next one.
        {{{20, kDone}, {21, -2}, {30, kDone}}, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "guide " << c.guide);
        runEmptyScene();
        stepFrames(1);
        enterAt(6, c.steps);
        EXPECT_EQ(NewerGuide::startFollowingGuide(), c.guide != 0);
        EXPECT_EQ(guide() ? guide()->guide() : 0, c.guide);
    }
}

TEST_F(GuideTest, PushesWaitForTheNextGuideOfAChainOnlyWhileItsSceneLasts)
{
    struct BlankDlg : GameDlg {};
    enterAt(2, {{10, GameUser::kGuideFinished}});
    // Past its last step the draw's guide ends at once, and the team's is awaited.
    ASSERT_TRUE(NewerGuide::show(&user(), 20, 4));
    stepFrames(2);
    ASSERT_EQ(guide(), nullptr);
    MainScene::getInstance()->addChild(engine::create<BlankDlg>());
    EXPECT_TRUE(NewerGuide::holdsPushes(*MainScene::getInstance()));

    // Back at the login and in again, the presentation that would start it is gone with its scene.
    runEmptyScene();
    stepFrames(1);
    enterAt(2, user().guide_steps);
    MainScene::getInstance()->addChild(engine::create<BlankDlg>());
    EXPECT_FALSE(NewerGuide::holdsPushes(*MainScene::getInstance()));
}

TEST_F(GuideTest, AHoleBringsItsWidgetIntoItsListsWindowFirst)
{
    enterAt(6);
    auto* list = engine::ScrollArea::create();
    list->setSize({560, 300});
    list->setInnerSize({560, 900});
    list->setPosition({80, 400});
    auto* row = engine::Widget::create();
    row->setSize({560, 130});
    row->setAnchor({});
    list->addChild(row);
    MainScene::getInstance()->addChild(list);
    MainScene::guide_pet_team_addmember = row;
    const engine::Rect window = list->worldBox();
    ASSERT_FALSE(window.contains(row->worldBox().center()));

    // The hole of the step that adds a member to the team.
    ASSERT_TRUE(NewerGuide::show(&user(), 21, 6));
    stepFrames(2);
    ASSERT_TRUE(guide() && guide()->isPointing());
    EXPECT_TRUE(window.contains(row->worldBox().origin) && window.contains(row->worldBox().center()));
    EXPECT_EQ(guide()->hole().center(), row->worldBox().center());
}

} // namespace
