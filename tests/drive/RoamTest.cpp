#include "engine/scene/Layer.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/drive/Driver.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

using namespace engine;

namespace {

/// A town whose clock ticks every second and whose badge blinks, under a dialog of three buttons on a veil that takes
/// every other tap.
class DialogOverATown {
public:
    DialogOverATown(bool ticking, bool deadButtons)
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
        if (ticking) {
            town->schedule("tick", 1,
                           [clock, this](float) { clock->setText(fmt::format("9:{:02}", 59 - ++ticks_ % 60)); });
            town->schedule("blink", 0.5f, [badge](float) { badge->setVisible(!badge->isVisible()); });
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
            if (!deadButtons)
                button->setTapHandler([answer, this] { answer->setText(fmt::format("Tapped {} times", ++taps_)); });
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

TEST(Roam, ADialogWhoseButtonsDoNothingIsADeadEndAlsoOverATickingTown)
{
    struct Case {
        const char* what;
        bool ticking;
        bool deadButtons;
    };
    for (const Case& scene : {Case{"dead over a still town", false, true}, Case{"dead over a ticking town", true, true},
                              Case{"live over a ticking town", true, false}}) {
        SCOPED_TRACE(scene.what);
        drive::Driver driver({});
        const DialogOverATown shown(scene.ticking, scene.deadButtons);
        std::string failure;
        try {
            driver.run("roam 3 600");
        } catch (const drive::Failure& caught) {
            failure = caught.what();
        }
        if (scene.deadButtons)
            EXPECT_THAT(failure, testing::HasSubstr("taps on the buttons of <Layer> <Widget> have changed nothing"));
        else
            EXPECT_EQ(failure, "");
    }
}
