/*
 * Shows one layout as a child and routes the taps on its buttons. On the first entry into a scene,
 * unless the view has wired itself, the buttons below the root get a handler that asks the parent
 * first; if the parent agrees, the click sounds and the action registered under the button's name
 * runs. The static helpers stand apart from this: some refit widgets to another free height,
 * others find a direct child by name and fill it.
 */
#include "ui/GameView.h"

#include "core/GameSys.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Format.h"
#include "engine/gfx/Pictures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Widgets.h"
#include "platform/JavaBridge.h"
#include "ui/faces/Face.h"

#include <algorithm>

namespace {

// Goes depth first and visits a button before the buttons inside it; the widget passed in is not
// visited itself. A child that is not a `Widget` ends its branch, because the cast gives null and
// the call returns at once, so buttons below a plain node are not found.
void forEachButton(Widget* widget, const std::function<void(Button&)>& visit)
{
    if (!widget)
        return;
    for (Node* child : widget->children()) {
        if (auto* button = dynamic_cast<Button*>(child))
            visit(*button);
        forEachButton(dynamic_cast<Widget*>(child), visit);
    }
}

// A face answers its own taps, also when it was put into a layout before that was wired.
bool belongsToFace(const Node& node)
{
    // Climbs from the parent upwards, so a face at any height above the node counts. A node
    // without a parent ends the climb with false.
    return node.parent() && (dynamic_cast<const Face*>(node.parent()) || belongsToFace(*node.parent()));
}

template <class T>
T* childOf(Widget* widget, const std::string& name)
{
    return widget && !name.empty() ? widget->childByName<T>(name) : nullptr;
}

// Takes the loss from the layout's height, not from the current one. A layout height of 900 and a
// loss of 50 give 850 however often it is called. A negative loss makes the widget taller, and a
// loss above the height gives 0.
void lower(Widget& widget, float loss)
{
    widget.setSize({widget.size().width, std::max(widget.layoutSize().height - loss, 0.f)});
}

} // namespace

Widget* loadControls(const std::string& layout)
{
    return engine::loadLayout(GameSys::getViewResDir(layout));
}

void playClick()
{
    GameSys::getInstance()->playEffect("click.mp3");
}

void GameView::loadView(const std::string& layout)
{
    if (rootWidget)
        return;
    rootWidget = loadControls(layout);
    if (!rootWidget)
        return;
    rootWidget->setTouchable(false);
    addChild(rootWidget);
    setSize(rootWidget->size());
}

void GameView::setDetail(float freeHeight, Vec2 origin)
{
    if (!rootWidget)
        return;
    rootWidget->setPosition(origin);
    // A free height of 960 gives a loss of 1010 - 960 = 50.
    lower(*rootWidget, kLayoutHeight - freeHeight);
}

void GameView::setVisible(bool visible)
{
    if (!rootWidget)
        return;
    Layer::setVisible(visible);
    rootWidget->setEnabled(visible);
}

void GameView::onEnter()
{
    Layer::onEnter();
    delegate = dynamic_cast<ViewDelegate*>(parent());
    // The exchange sets the flag on the first entry, so handlers given to single buttons after
    // that survive later entries. `wireOwnButtons` sets the same flag to keep its own wiring from
    // being replaced here.
    if (!std::exchange(hooked, true))
        allMenuSetDelegate(rootWidget);
}

void GameView::onExit()
{
    // `onEnter` looks the parent up again, so no pointer to an old parent is kept while the view
    // is out of the scene.
    delegate = nullptr;
    // An empty name means that `playAni` has started nothing, so there is nothing to stop.
    if (rootWidget && !uiAction.empty())
        rootWidget->stopAnimation();
    Layer::onExit();
}

// The pictures that only this screen showed go once it is freed; those that the next one shows stay.
void GameView::cleanup()
{
    engine::pictures::purgeUnusedSoon();
    Layer::cleanup();
}

void GameView::menuCallback(Widget* sender, TouchPhase phase)
{
    auto* button = dynamic_cast<Button*>(sender);
    if (!delegate || !button || phase != TouchPhase::Ended)
        return;
    // The parent may remove this view, which then still lives to the end of the frame.
    if (!delegate->viewMenuByName(button->name()))
        return;
    // Comes after the parent's answer, so a tap that the parent keeps for itself makes no click
    // here.
    playClick();
    menuAfterTouch(button);
}

void GameView::menuAfterTouch(Button* button)
{
    // A null button and a name without a registered action both end up at `end()` and do nothing.
    const auto found = button ? actions_.find(button->name()) : actions_.end();
    if (found == actions_.end())
        return;
    // The action may replace itself.
    const auto action = found->second;
    action();
}

void GameView::wireOwnButtons()
{
    // Call this after the layout is loaded, since a null root wires nothing, and before the first
    // entry into a scene, so that `onEnter` finds the flag set.
    hooked = true;
    allMenuSetDelegate(rootWidget, [this](Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            menuAfterTouch(static_cast<Button*>(sender));
    });
}

void GameView::playAni(const std::string& /*layout*/, const std::string& action)
{
    if (!rootWidget)
        return;
    if (uiAction.empty())
        uiAction = action;
    rootWidget->playAnimation(uiAction);
}

void GameView::allMenuSetDelegate(Widget* widget)
{
    allMenuSetDelegate(widget, [this](Widget* sender, TouchPhase phase) { menuCallback(sender, phase); });
}

void GameView::allMenuSetDelegate(Widget* widget, Widget::TouchHandler handler)
{
    forEachButton(widget, [&](Button& button) {
        if (!belongsToFace(button))
            button.setTouchHandler(whileAlive(this, handler));
    });
}

void GameView::allMenuSetTouch(Widget* widget, bool touchable)
{
    forEachButton(widget, [touchable](Button& button) { button.setTouchable(touchable); });
}

void GameView::setTitlePos(Widget* widget, float freeHeight, float layoutHeight)
{
    // With a free height of 960 a title at 980 in the layout moves to 980 - 50 = 930.
    if (widget)
        widget->setY(widget->layoutPosition().y - (layoutHeight - freeHeight));
}

void GameView::setBackPos(Widget* widget, float freeHeight, float layoutHeight)
{
    if (!widget)
        return;
    // A centred widget 600 high at y 500 has its lower edge at 200. A loss of 100 makes it 500
    // high at y 450, and the edge is still at 200. This holds until the height is cut off at 0.
    const float loss = layoutHeight - freeHeight;
    lower(*widget, loss);
    widget->setY(widget->layoutPosition().y - loss / 2);
}

void GameView::setScrollPos(ScrollArea* scroll, float freeHeight, float layoutHeight)
{
    if (!scroll)
        return;
    lower(*scroll, layoutHeight - freeHeight);
    // The inner size follows the new outer size and overwrites what was set before. A caller whose
    // content is longer has to set its inner size after this call.
    scroll->setInnerSize(scroll->size());
}

Text* GameView::sprintTxtWord(Widget* widget, const std::string& child, const std::string& format, int first,
                              int second, int third)
{
    Text* text = childOf<Text>(widget, child);
    if (!text)
        return nullptr;
    // `SysSprintf` goes first. Only when it gives an empty text is the format string itself filled
    // with the numbers; `sprintAtlsWord` goes straight to that second way.
    const std::string formatted = SysSprintf(format, first, second, third);
    text->setText(formatted.empty() ? engine::formatNumbers(format, first, second, third) : formatted);
    return text;
}

NumberText* GameView::sprintAtlsWord(Widget* widget, const std::string& child, const std::string& format, int first,
                                     int second, int third)
{
    NumberText* number = childOf<NumberText>(widget, child);
    if (number)
        number->setText(engine::formatNumbers(format, first, second, third));
    return number;
}

ImageBox* GameView::changePic(Widget* widget, const std::string& child, const std::string& picture)
{
    ImageBox* image = picture.empty() ? nullptr : childOf<ImageBox>(widget, child);
    if (image)
        image->setPicture(picture);
    return image;
}

Button* GameView::changeButton(Widget* widget, const std::string& child, const std::string& normal,
                               const std::string& pressed, const std::string& disabled)
{
    Button* button = childOf<Button>(widget, child);
    if (!button)
        return nullptr;
    if (!normal.empty())
        button->setNormalPicture(normal);
    if (!pressed.empty())
        button->setPressedPicture(pressed);
    if (!disabled.empty())
        button->setDisabledPicture(disabled);
    return button;
}

ProgressBar* GameView::setprecentLoad(Widget* widget, const std::string& child, int value, int max, int min)
{
    ProgressBar* bar = childOf<ProgressBar>(widget, child);
    // The value is taken as a percentage and only clamped, not scaled by the maximum: with the
    // default bounds 130 gives 100 and -5 gives 0.
    if (bar)
        bar->setPercent(static_cast<float>(value > max ? max : std::max(value, min)));
    return bar;
}

void GameView::addBackImage(Node* node)
{
    if (!node)
        return;
    engine::Sprite* backdrop = engine::Sprite::create("images/MainBG.jpg");
    backdrop->setSize(engine::visibleSize());
    backdrop->setPosition(engine::visibleSize().center());
    node->addChild(backdrop);
}

void GameView::addArmature(Widget* widget, const std::string& armature, const std::string& animation, float fromTop,
                           float fromRight)
{
    addArmature(widget, "", armature, animation, fromTop, fromRight);
}

void GameView::addArmature(Widget* widget, const std::string& folder, const std::string& armature,
                           const std::string& animation, float fromTop, float fromRight)
{
    // One tag serves every animation, so a second call on the same widget is ignored even when it
    // names another armature. To change the animation, remove the tagged child first.
    if (!widget || armature.empty() || animation.empty() || widget->childByTag(kArmatureTag))
        return;
    // The folder is joined as it stands and needs its own closing slash: "a/" and "b" give
    // "a/b.ExportJson".
    auto* skeleton = engine::Skeleton::create(GameSys::getAniResDir(folder + armature + ".ExportJson"));
    // An unknown movement is reported, and the widget stays without one.
    if (!skeleton || !skeleton->play(animation, engine::Playback::Loop))
        return;
    // On a widget of 200 by 100, 20 from the top and 30 from the right give the position (170,
    // 80).
    if (fromTop > 0 && fromRight > 0)
        skeleton->setPosition({widget->size().width - fromRight, widget->size().height - fromTop});
    skeleton->setName(armature);
    widget->addChild(skeleton, 1, kArmatureTag);
}
