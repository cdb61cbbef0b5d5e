/*
 * Puts a layout above a scene as a popup: for a modal dialog a full-screen touch catcher goes in
 * first, then the layout, centred and grown from nothing. A tap on a widget given to
 * `setAutoClean` closes the dialog only while `closable` is set, and loading clears that flag
 * until the pop-in has ended. The `openOn...` functions differ in the scene they attach to, and
 * without that scene they add nothing.
 */
#include "ui/GameDlg.h"

#include "engine/action/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "ui/ScreenLinks.h"

namespace {

constexpr int kBackingZOrder = -999;

} // namespace

void GameDlg::loadView(const std::string& layout, bool modal)
{
    // The catcher must be added before the layout: at the same z order it then lies beneath, and
    // does not cover the dialog's own buttons.
    if (modal) {
        Widget* catcher = createTouchCatcher();
        catcher->setPosition(engine::visibleSize().center());
        addChild(catcher);
    }
    GameView::loadView(layout);
    if (!rootWidget)
        return;
    alignCenter();
    closable = false;
    rootWidget->setScale(0);
    // The scale goes from 0 to 1.1 and then to 1. Only after both steps can a tap close the
    // dialog.
    rootWidget->runAction(act::sequence(popIn(), act::call([this] { closable = true; })));
    playClick();
}

void GameDlg::loadDimmed(const std::string& layout)
{
    addAlphaBack();
    loadView(layout, true);
}

void GameDlg::alignCenter()
{
    if (!rootWidget)
        return;
    rootWidget->setAnchor({0.5f, 0.5f});
    rootWidget->setPosition(engine::visibleSize().center());
    setSize(rootWidget->size());
}

void GameDlg::addAlphaBack(int alpha)
{
    // The low z order keeps the dimming behind the catcher and the layout, in whatever order they
    // are added.
    addChild(engine::ColorLayer::create(engine::kBlack.withAlpha(alpha)), kBackingZOrder);
}

void GameDlg::setAutoClean(Widget* widget)
{
    if (widget)
        widget->setTouchHandler(whileAlive(this, &GameDlg::paneCallback));
}

void GameDlg::paneCallback(Widget* /*sender*/, TouchPhase phase)
{
    if (phase == TouchPhase::Ended && closable)
        close();
}

void GameDlg::openOnRunningScene(int zOrder)
{
    if (Node* scene = engine::scenes().running())
        scene->addChild(this, zOrder);
}

void GameDlg::openOnComingScene(int zOrder)
{
    if (Node* scene = engine::scenes().top())
        scene->addChild(this, zOrder);
}

void GameDlg::openOnMainScene(int zOrder)
{
    if (Node* scene = screenLinks().mainScene())
        scene->addChild(this, zOrder);
}

Widget* GameDlg::createTouchCatcher()
{
    Widget* catcher = Widget::create();
    catcher->setSize(engine::visibleSize());
    catcher->setTouchable(true);
    return catcher;
}

engine::Action GameDlg::popIn()
{
    return act::sequence(act::scaleTo(0.2f, 1.1f), act::scaleTo(0.1f, 1.f));
}
