/*
 * Checks that the roam command reports a dialog whose buttons do nothing, and that a busy
 * background neither hides such a dead end nor causes a false one. A small scene is built by hand,
 * roam plays on it with a fixed seed, and the text of the Failure it throws, or its absence, is
 * compared with what the buttons do.
 */
#include "engine/scene/Layer.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/drive/Driver.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

using namespace engine;

namespace {

/// What the dialog's buttons do when tapped.
enum class Answer { Nothing, NewText, FadingPrompt };

/// A town whose clock ticks every second, whose badge blinks and whose pet changes its pose by putting a new node in
/// place of the last, under a dialog of two buttons on a veil that takes every other tap.
class DialogOverATown {
public:
    // The timers and tap handlers keep this object's address for their counters, so it must
    // outlive every frame and tap of the scene it builds.
    DialogOverATown(bool ticking, Answer answers)
    {
        Scene* scene = Scene::create();
        Layer* town = Layer::create();
        Text* clock = Text::create("10:00");
        clock->setPosition({360, 1200});
        town->addChild(clock);
        Widget* badge = Widget::create();
        badge->setSize({40, 40});
        badge->setPosition({600, 1200});
        town->addChild(badge);
        Widget* pet = Widget::create();
        pet->setPosition({200, 1100});
        pet->addChild(Node::create());
        town->addChild(pet);
        if (ticking) {
            // The first tick shows 9:58, as 59 - 1 % 60 is 58, and the sixtieth shows 9:59 again,
            // so the text differs from one tick to the next.
            town->schedule("tick", 1,
                           [clock, this](float) { clock->setText(fmt::format("9:{:02}", 59 - ++ticks_ % 60)); });
            town->schedule("blink", 0.5f, [badge](float) { badge->setVisible(!badge->isVisible()); });
            town->schedule("pose", 2.5f, [pet](float) {
                // Needs a child to be there already, hence the one added at the start. The pose
                // lies at depth 3 (scene, town, pet, pose), below roam's screen depth of 2, so
                // roam can learn that it comes and goes by itself.
                Node* last = pet->children().front();
                pet->addChild(Node::create());
                pet->removeChild(last);
            });
        }
        scene->addChild(town);

        Layer* dialog = Layer::create();
        Widget* veil = Widget::create();
        veil->setSize({720, 1280});
        veil->setPosition({360, 640});
        veil->setTouchable(true);
        dialog->addChild(veil);
        Widget* panel = Widget::create();
        panel->setSize({500, 400});
        panel->setPosition({360, 640});
        dialog->addChild(panel);
        Text* answer = Text::create("Leave now?");
        answer->setPosition({250, 300});
        panel->addChild(answer);
        for (const auto& [name, x] : {std::pair{"leave", 120.f}, {"stay", 380.f}}) {
            Button* button = Button::create();
            button->setName(name);
            button->setSize({200, 80});
            button->setPosition({x, 100});
            // The number grows with each tap; a fixed text would change only once, and later taps
            // would look idle.
            if (answers == Answer::NewText)
                button->setTapHandler([answer, this] { answer->setText(fmt::format("Tapped {} times", ++taps_)); });
            if (answers == Answer::FadingPrompt)
                button->setTapHandler([scene] {
                    Text* prompt = Text::create("Not yet");
                    prompt->setPosition({360, 400});
                    // Goes on the scene itself, at depth 1, where roam never counts a node that
                    // comes or goes as changing on its own.
                    scene->addChild(prompt);
                    prompt->scheduleOnce("fade", 1, [prompt] { prompt->removeFromParent(); });
                });
            panel->addChild(button);
        }
        scene->addChild(dialog);
        scenes().replace(scene);
        scenes().settle();
    }

private:
    int ticks_ = 0;
    int taps_ = 0;
};

} // namespace

// Each case has its own driver and scene. A dead end takes at least 8 idle taps and over 90
// seconds of the game's clock, which the 600 actions must leave room for.
TEST(Roam, ADialogWhoseButtonsDoNothingIsADeadEndAlsoOverATickingTown)
{
    struct Case {
        const char* what;
        bool ticking;
        Answer answers;
    };
    // A prompt that fades on its own is still the answer of the tap that raised it.
    for (const Case& scene : {Case{"dead over a still town", false, Answer::Nothing},
                              Case{"dead over a ticking town", true, Answer::Nothing},
                              Case{"new text over a ticking town", true, Answer::NewText},
                              Case{"fading prompts over a ticking town", true, Answer::FadingPrompt}}) {
        SCOPED_TRACE(scene.what);
        drive::Driver driver({});
        const DialogOverATown shown(scene.ticking, scene.answers);
        std::string failure;
        try {
            driver.run("roam 3 600");
        } catch (const drive::Failure& caught) {
            failure = caught.what();
        }
        // A substring, because roam puts the seed and action before the message and the count of
        // taps may vary. <Layer> is the dialog and <Widget> its panel, the two nodes below the
        // scene on the way to a button.
        if (scene.answers == Answer::Nothing)
            EXPECT_THAT(failure, testing::HasSubstr("taps on the buttons of <Layer> <Widget> have changed nothing"));
        else
            EXPECT_EQ(failure, "");
    }
}
