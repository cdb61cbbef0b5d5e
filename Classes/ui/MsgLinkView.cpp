/*
 * Covers the running scene with a touchable widget that holds a looping animation, and tracks it
 * through one weak pointer shared by all the functions here. `raise` sets the pointer, and
 * `cleanup` clears it and tells `GameMsg` that the overlay is gone.
 */
#include "ui/MsgLinkView.h"

#include "core/GameSys.h"
#include "engine/anim/Skeleton.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "net/GameMsg.h"

namespace {

constexpr int kZOrder = 999;

WeakPtr<MsgLinkView> overlay;

} // namespace

bool MsgLinkView::raise(const std::string& animation)
{
    Node* scene = engine::scenes().running();
    // The animation is made before the overlay, so a failure returns false with the scene and the
    // pointer unchanged.
    auto* figure = scene ? engine::Skeleton::create(GameSys::getAniResDir(animation + ".ExportJson")) : nullptr;
    if (!figure)
        return false;

    const Size screen = engine::visibleSize();
    figure->setPosition({screen.width / 2, screen.height / 3});
    figure->play(animation, engine::Playback::Loop);

    overlay = engine::create<MsgLinkView>();
    overlay->setAnchor({0, 0});
    overlay->setSize(screen);
    overlay->setTouchable(true);
    overlay->addChild(figure);
    scene->addChild(overlay, kZOrder);
    return true;
}

void MsgLinkView::remove()
{
    if (overlay)
        overlay->removeFromParent();
}

void MsgLinkView::quietenAt(int zOrder)
{
    if (!overlay)
        return;
    overlay->setZOrder(zOrder);
    for (const Ptr<Node>& child : overlay->children())
        child->setVisible(false);
}

void MsgLinkView::cleanup()
{
    // When a newer overlay has taken the pointer, the cleanup of an older one must neither clear
    // it nor report the overlay as gone.
    if (overlay == this) {
        overlay = nullptr;
        GameMsg::getInstance()->overlayGone();
    }
    Widget::cleanup();
}
