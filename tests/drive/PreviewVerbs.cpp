/*
 * Shows either a single layout file or the whole showcase, so that a test can look at them without
 * playing the game to that point; both replace what is on screen and step one frame.
 */
#include "core/GameStr.h"
#include "core/GameSys.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/Widget.h"
#include "tests/drive/Driver.h"
#include "tests/showcase/Showcase.h"
#include "tests/support/Frames.h"

using namespace engine;

namespace drive {
namespace {

/// Shows one node in the middle of an otherwise empty screen.
void preview(Driver& driver, Node* node)
{
    constexpr Color kBackdrop{96, 128, 120};
    Scene* scene = runEmptyScene();
    scene->addChild(ColorLayer::create(kBackdrop));
    if (node) {
        // Moves the node by the gap between the two centres, so its anchor does not matter: at (0,
        // 0) with its box centred on (50, 20), a screen centre of (360, 640) puts it at (310,
        // 620).
        node->setPosition(node->position() + visibleSize().center() - node->boundingBox().center());
        scene->addChild(node);
    }
    driver.step();
}

void layout(Driver& driver, const Command& command)
{
    setLayoutTextLookUp(gameText);
    preview(driver, loadLayout(GameSys::getViewResDir(command.word(0))));
}

void showcase(Driver& driver, const Command&)
{
    scenes().replace(Showcase::create());
    driver.step();
}

const Verbs verbs{
    {"showcase", showcase},
    {"layout FILE", layout},
};

} // namespace
} // namespace drive
