/*
 * Starts the notice and the chat bubble in `init`. The notice then scrolls by itself as an endless
 * action, while `follow` checks the unread lists in each frame and switches the bubble's
 * animation.
 */
#include "scenes/main/MainBottom.h"

#include "engine/anim/Skeleton.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

constexpr float kNoticeSeconds = 20;
constexpr float kBubbleInset = 20;
constexpr const char* kBubbleAtRest = "bubble_animal_0";
constexpr const char* kBubbleStirring = "bubble_animal";

} // namespace

bool MainBottom::init()
{
    loadView("main/mainBottom.ExportJson");
    Widget* bar = widgetAt(rootWidget, "bottom_image");
    Widget* window = widgetAt(bar, "bottom_tip");
    Widget* holder = widgetAt(bar, "liaotian_dian");
    noticeText = widgetAt<Text>(window, "botton_text");
    if (!noticeText || !holder)
        return false;
    setSize(bar->size());
    window->setTouchable(false);

    addArmature(holder, "main/", "liaotian_Bubble", kBubbleAtRest, kBubbleInset, kBubbleInset);
    bubble_ = holder->childByTag<engine::Skeleton>(kArmatureTag);
    scrollNotice(*window);
    return true;
}

void MainBottom::scrollNotice(Widget& window)
{
    // Comes before the width is measured, as the end of the path depends on it.
    noticeText->setText(GameStr::getInstance()->getLocalorSaveStringByName("g_text", "g_text"));
    // For a window at 100 that is 400 wide and a text of 900, the text moves to -800 and then
    // jumps to 500. Each pass takes the same time, so a longer text moves faster.
    const Vec2 goneLeft{window.x() - noticeText->size().width, noticeText->y()};
    const auto jumpRight = [text = noticeText, x = window.x() + window.size().width] { text->setX(x); };
    noticeText->runAction(act::forever(act::sequence(act::moveTo(kNoticeSeconds, goneLeft), act::call(jumpRight))));
}

void MainBottom::follow(GameUser& user, float)
{
    const bool unread = std::ranges::any_of(user.new_chat_lists, [](const auto& lines) { return !lines.empty(); });
    const char* movement = unread ? kBubbleStirring : kBubbleAtRest;
    // Plays only on a change; starting the loop anew in each frame would hold it at its beginning.
    if (bubble_ && bubble_->currentMovement() != movement)
        bubble_->play(movement, engine::Playback::Loop);
}
