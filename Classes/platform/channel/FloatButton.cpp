/*
 * Keeps a docked button on whichever scene is running. `show` registers a per-frame task that
 * makes a new button when the scene has changed, and the place lives outside the button, so the
 * new one docks where the player left the last.
 */
#include "platform/channel/FloatButton.h"

#include "engine/base/Scheduler.h"
#include "engine/input/InputListener.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "platform/channel/ChannelDialog.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace quvogamesdk {
namespace {

constexpr const char* kName = "channel_float";
constexpr float kDragDistance = 12;

Vec2 screenShare;
WeakPtr<FloatButton> current;

} // namespace

void FloatButton::show(Vec2 place, void (*onTap)())
{
    hide();
    screenShare = place;
    scheduler().everyFrame(&current, kName, [onTap](float) {
        Scene* scene = scenes().running();
        // Without a scene the task just waits for a later frame.
        if (!scene || (current && current->parent() == scene))
            return;
        if (current)
            current->removeFromParent();
        current = engine::create<FloatButton>();
        current->setTapHandler(onTap);
        // One below the channel's dialogs, which therefore cover the button.
        scene->addChild(current, ChannelDialog::kZOrder - 1);
    });
}

void FloatButton::hide()
{
    // The task goes first, as it would put the button back in the next frame.
    scheduler().cancel(&current, kName);
    if (current)
        current->removeFromParent();
}

bool FloatButton::init()
{
    setName(kName);
    setPicture("channel/float_tab.png");
    setTouchable(true);
    dock();
    return true;
}

bool FloatButton::startsDrag(const Touch& touch)
{
    // A touch that has moved by (9, 7), about 11.4, is no drag yet; (9, 8), about 12.04, is one.
    return std::hypot(touch.location.x - touch.start.x, touch.location.y - touch.start.y) > kDragDistance;
}

void FloatButton::dragMoved(const Touch& touch)
{
    screenShare = {touch.location.x / visibleSize().width, touch.location.y / visibleSize().height};
    dock();
}

void FloatButton::dock()
{
    const Size screen = visibleSize();
    // On a screen 960 wide, a button 60 wide sits at 930 or at 30. The left side shows the picture
    // mirrored. Heights are held between a tenth and nine tenths of the screen.
    const bool right = screenShare.x >= 0.5f;
    setScaleX(right ? 1 : -1);
    setX(right ? screen.width - size().width / 2 : size().width / 2);
    setY(std::clamp(screenShare.y, 0.1f, 0.9f) * screen.height);
}

} // namespace quvogamesdk
