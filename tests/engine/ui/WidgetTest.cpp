/*
 * Plays a finger, a wheel and a keyboard on real widgets and checks which of them react, what
 * their handlers hear and where lists come to rest. The fixture shows a pair of overlapping
 * buttons or a scrolling list, records touch phases in one vector and counts the taps that reach
 * the button behind. Later tests compare widgets by the vertices they draw. Positions are in scene
 * points with y upwards, so a list's inner position is negative at its top and 0 at its bottom.
 */
#include "engine/gfx/DrawList.h"
#include "tests/engine/ui/Stage.h"

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;

namespace {

class Widgets : public Stage {
protected:
    /// A button in a panel, in front of another button.
    void showButtons()
    {
        // The large button fills the whole area, so a tap that the front one lets through has to
        // land on it.
        show(R"({ "size": 600, "children": [ { "name": "behind", "style": "button", "size": 600 },
            { "name": "panel", "children": [ { "name": "front", "style": "button.primary", "caption": "Go" } ] } ] })");
        listenTo("front");
        find("behind")->setTapHandler([this] { ++tapsBehind; });
    }

    /// Ten rows of 100 in a window of 300.
    ScrollArea* showList()
    {
        // The window spans 300 to 600 in height. The content is 1000 high and starts at its top,
        // so its inner position begins at 300 - 1000 = -700.
        show(R"({ "size": 900, "children": [ { "name": "list", "style": "scroll", "left": 0, "bottom": 300, "size": 300,
            "column": 0, "children": [ { "repeat": 10, "name": "row{n}", "style": "button", "size": [300, 100] } ] } ] })");
        return find<ScrollArea>("list");
    }

    void listenTo(std::string_view name)
    {
        find(name)->setTouchHandler([this](Widget*, TouchPhase phase) {
            // Moves are left out, as their number depends on how finely a drag is stepped.
            if (phase != Moved)
                heard.push_back(phase);
        });
    }

    static constexpr Vec2 kMiddle{300, 300};
    std::vector<TouchPhase> heard;
    int tapsBehind = 0;
};

std::vector<float> drawnCorners(Node& node)
{
    DrawList list;
    list.reset({720, 1280});
    // The node is drawn from an empty state, so two widgets can be compared wherever their parents
    // are. Only places and texture coordinates are kept, so a difference in colour alone goes
    // unnoticed.
    node.visit(list, {});
    std::vector<float> corners;
    for (const auto& batch : list.batches())
        for (const auto& vertex : batch.vertices)
            corners.insert(corners.end(), {vertex.x, vertex.y, vertex.u, vertex.v});
    return corners;
}

} // namespace

TEST_F(Widgets, TheFourSwitchesAreSeparate)
{
    // One switch to turn off, and whether that should keep touches from the front button. Dimming
    // never does. On the panel, touchability is its own affair, while being disabled or hidden
    // also covers its children.
    struct Case {
        const char* widget;
        void (Widget::*turn)(bool);
        bool blocks;
    };
    const Case kCases[] = {{"front", &Widget::setBright, false},    {"front", &Widget::setTouchable, true},
                           {"front", &Widget::setEnabled, true},    {"front", &Widget::setVisible, true},
                           {"panel", &Widget::setTouchable, false}, {"panel", &Widget::setEnabled, true},
                           {"panel", &Widget::setVisible, true}};
    showButtons();
    // Every case turns its switch on again at the end, so the next one starts with all of them on.
    for (const auto& [widget, turn, blocks] : kCases) {
        heard.clear();
        tapsBehind = 0;
        (find(widget)->*turn)(false);
        tapAt(kMiddle);
        EXPECT_EQ(heard.empty(), blocks) << widget;
        // A blocked tap is not lost but falls through to the button behind.
        EXPECT_EQ(tapsBehind, blocks ? 1 : 0) << widget;
        (find(widget)->*turn)(true);
    }
}

TEST_F(Widgets, ATouchEndsOnlyOnAWidgetThatIsStillThere)
{
    showButtons();
    drag(kMiddle, {300, 500});
    drag(kMiddle, {380, 300});
    input().touchBegan(0, kMiddle);
    find("panel")->setVisible(false);
    input().touchEnded(0, kMiddle);
    // The first drag ends off the button and is cancelled, the second ends still on it, and the
    // third touch loses its widget when the panel is hidden.
    EXPECT_THAT(heard, ElementsAre(Began, Cancelled, Began, Ended, Began, Cancelled));
    EXPECT_EQ(tapsBehind, 0);
}

TEST_F(Widgets, TwoFingersMakeOneTapWhoseHandlerMayRemoveEverything)
{
    showButtons();
    int taps = 0;
    find("front")->setTapHandler([&] {
        // The handler throws away the very button it is running for, then uses its captures once
        // more. The running handler must therefore outlive the widget that held it.
        find("front")->setTouchHandler({});
        scene->removeAllChildren();
        ++taps;
    });
    input().touchBegan(0, kMiddle);
    input().touchBegan(1, kMiddle);
    input().touchEnded(1, kMiddle);
    // One finger is still down, so lifting the other must not make a tap.
    EXPECT_EQ(taps, 0);
    input().touchEnded(0, kMiddle);
    stepFrames(2);
    EXPECT_EQ(taps, 1);
}

TEST_F(Widgets, ADragScrollsAndCancelsTheRowsTap)
{
    ScrollArea* list = showList();
    listenTo("row2");
    // Eight points are too few to count as a drag: the row gets its end and the list stays put.
    drag({150, 450}, {150, 458});
    EXPECT_EQ(list->innerPosition().y, -700);
    drag({150, 450}, {150, 570});
    stepSeconds(1);
    EXPECT_THAT(heard, ElementsAre(Began, Ended, Began, Cancelled));
    // The list follows the finger in full: -700 + 120 = -580.
    EXPECT_NEAR(list->innerPosition().y, -580, 0.01);

    heard.clear();
    // Row 2 now reaches from 520 to 620, but the window ends at 600.
    tapAt({150, 610});
    EXPECT_THAT(heard, testing::IsEmpty()) << "the part of the row outside the window takes no touches";
}

TEST_F(Widgets, AFlungListCoastsAndSpringsBackFromItsEnd)
{
    ScrollArea* list = showList();
    // With no resting frames the finger is lifted in motion. The drag alone would leave the list
    // at -600, so anything above -450 comes from coasting.
    drag({150, 350}, {150, 450}, 0);
    stepSeconds(3);
    EXPECT_GT(list->innerPosition().y, -450);
    // Pulls the content past its last row, beyond 0, from where it has to spring back.
    drag({150, 310}, {150, 1200}, 0);
    EXPECT_GT(list->innerPosition().y, 0);
    stepSeconds(2);
    EXPECT_EQ(list->innerPosition().y, 0);
    EXPECT_FALSE(list->isMoving());
}

TEST_F(Widgets, AListIsLetGoWhenTheDraggedRowIsRemoved)
{
    ScrollArea* list = showList();
    input().touchBegan(0, {150, 550});
    input().touchMoved(0, {150, 450});
    // The finger is never lifted. Removing the row it went down on must be enough to free the
    // list, which then returns to its top.
    list->removeAllChildren();
    stepSeconds(2);
    EXPECT_FALSE(list->isMoving());
    EXPECT_EQ(list->percent(), 0);
}

TEST_F(Widgets, CodeAndWheelScrollAList)
{
    ScrollArea* list = showList();
    list->scrollTo(ScrollEdge::Bottom, 0.3f);
    stepSeconds(0.1);
    // A third of the way through the glide the list must be between its ends, neither waiting nor
    // already there.
    EXPECT_THAT(list->percent(), testing::AllOf(testing::Gt(0), testing::Lt(100)));
    stepSeconds(0.25);
    EXPECT_EQ(list->percent(), 100);

    list->reveal(*find("row2"));
    EXPECT_EQ(find("row2")->worldBox().top(), 600);
    list->setInnerSize({300, 2000});
    // The content doubles in height, but what the window shows must not jump.
    EXPECT_EQ(find("row2")->worldBox().top(), 600);

    input().wheel({150, 450}, -1);
    stepSeconds(0.5);
    const float scrolled = find("row2")->worldBox().top();
    // A negative wheel step moves the content up, towards the later rows.
    EXPECT_GT(scrolled, 600);
    show(R"({ "style": "shade", "size": 900, "touch": true })");
    input().wheel({150, 450}, -1);
    stepSeconds(0.5);
    EXPECT_EQ(find("row2")->worldBox().top(), scrolled) << "a dialog keeps the wheel from the list";
}

TEST_F(Widgets, AButtonWithATouchShareTakesOnlyTheMiddleOfItsBox)
{
    show(R"({ "size": 600, "children": [ { "name": "behind", "style": "button", "size": 600 },
        { "name": "key", "style": "button", "size": [200, 100], "touchShare": 0.5 } ] })");
    listenTo("key");
    find("behind")->setTapHandler([this] { ++tapsBehind; });
    // The box runs from (200, 250) to (400, 350), its middle half from (250, 275) to (350, 325).
    for (const Vec2 beside : {Vec2{210, 300}, Vec2{390, 300}, Vec2{300, 260}, Vec2{300, 340}})
        tapAt(beside);
    // All four points are inside the box but outside its touchable middle.
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(tapsBehind, 4);
    tapAt({260, 280});
    EXPECT_THAT(heard, ElementsAre(Began, Ended));
    EXPECT_EQ(tapsBehind, 4);
}

TEST_F(Widgets, ASliderFollowsTheFingerWithinItsEnds)
{
    show(R"({ "size": 600, "children": [ { "name": "slider", "style": "slider", "width": 200 } ] })");
    float reported = -1;
    find<Slider>("slider")->setChangeHandler([&](float percent) { reported = percent; });
    tapAt({250, 300});
    // The slider is centred and runs from 200 to 400, so 250 is a quarter of the way.
    EXPECT_EQ(reported, 25);
    // Ends far to the left and below: the slider keeps following the finger, and its value stops
    // at 0.
    drag({250, 300}, {20, 100});
    EXPECT_EQ(reported, 0);
}

TEST_F(Widgets, OnlyTheFocusedEntryTakesKeysUpToItsLimitInCharacters)
{
    show(R"({ "size": 600, "children": [ { "name": "entry", "style": "field", "limit": 4 },
        { "name": "other", "style": "field", "y": 100 } ] })");
    auto* entry = find<TextEntry>("entry");
    std::vector<EditEvent> events;
    entry->setEditHandler([&](TextEntry*, EditEvent event) { events.push_back(event); });

    // No entry has been tapped yet, so this text goes nowhere.
    input().textTyped("no");
    tapAt(kMiddle);
    input().textTyped("a\n小狐狸z");
    input().textTyped("z");
    // The line break is skipped and the limit counts characters, not bytes: three of these four
    // take several bytes each. The entry is then full, so the second "z" changes nothing and sends
    // no event.
    EXPECT_EQ(entry->text(), "a小狐狸");
    input().keyReleased(Key::Erase);
    tapAt({300, 100});
    input().textTyped("b");
    // A tap beside both entries takes the focus away, so "c" is dropped.
    tapAt({300, 500});
    input().textTyped("c");

    // Erasing removes one whole character, however many bytes it has.
    EXPECT_EQ(entry->text(), "a小狐");
    EXPECT_EQ(find<TextEntry>("other")->text(), "b");
    EXPECT_THAT(events, ElementsAre(EditEvent::Began, EditEvent::Changed, EditEvent::Changed, EditEvent::Ended));
}

TEST_F(Widgets, ACloneDrawsTheSameAndKeepsItsLookWithoutChildren)
{
    Widget* root = show(R"({ "style": "dialog", "title": "Title", "column": 4, "children": [
        { "style": "button.blue", "caption": "Go", "icon": "ui/icon/gold.png", "bright": false },
        { "name": "text", "style": "light" }, { "style": "number", "value": "12/34" }, { "style": "bar", "percent": 30 },
        { "style": "slider" }, { "style": "field", "value": "typed" }, { "fill": "red", "size": 9, "enabled": false },
        { "style": "scroll", "size": 50, "inner": [50, 200], "children": [ { "style": "dot", "top": 0 } ] } ] })");
    // Changed after loading, so the copy has to come from the live widget and not from its layout.
    find<Text>("text")->setText("changed");
    Widget* copy = root->clone();
    EXPECT_EQ(drawnCorners(*copy), drawnCorners(*root));
    EXPECT_NE(copy->childByName<Text>("text"), find<Text>("text"));

    copy->removeAllChildren();
    // The frame and title belong to the dialog itself and must survive the loss of its children.
    EXPECT_EQ(drawnCorners(*copy), drawnCorners(*show(R"({ "style": "dialog", "title": "Title" })")));
}

TEST_F(Widgets, ANumberWithDigitsIsDrawnWithLeadingZerosAndKeepsItsText)
{
    const auto drawn = [this](const std::string& keys) {
        return drawnCorners(*show(R"({ "name": "n", "style": "number", )" + keys + " }"));
    };
    const std::vector<float> padded = drawn(R"("digits": 2, "value": "5")");
    // Two empty drawings would compare as equal and prove nothing.
    ASSERT_FALSE(padded.empty());
    // Has to come before the next drawing, which adds another widget named "n" to the scene.
    EXPECT_EQ(find<NumberText>("n")->text(), "5");
    EXPECT_EQ(padded, drawn(R"("value": "05")"));
    EXPECT_EQ(drawn(R"("digits": 2, "value": "123")"), drawn(R"("value": "123")")) << "a longer number stays whole";
}
