/*
 * Slides a chat panel in, shows one channel at a time and sends the player's lines to it. `init`
 * finds the widgets, fits them to the screen and builds the list; after that, `update` moves
 * unread lines of the channel from the user model into the list, one by one. Opening the panel or
 * changing the channel clears that channel's unread lines and rebuilds the list. `update` also
 * counts down the two waiting times, one for sending and one for the sliding rows.
 */
#include "scenes/main/MainChat.h"

#include "engine/scene/ColorLayer.h"
#include "scenes/main/ChatBar.h"
#include "scenes/main/MainScene.h"
#include "ui/Screen.h"

#include <algorithm>
#include <iterator>

namespace {

// Indexed by `Chat_Sendtype`, so the order must follow that enum.
constexpr const char* kChannelButtons[] = {"gonghui_butten", "fujin_butten", "xitong_butten"};
constexpr int kLongestLine = 80;
constexpr int kChatLevel = 10;
constexpr float kCoolDown = 10;
constexpr float kSlideSeconds = 0.5f;
constexpr int kBackingZOrder = -999;

void setHeight(Widget& widget, float height)
{
    widget.setSize({widget.size().width, height});
}

} // namespace

bool MainChat::init()
{
    const Size screen = engine::visibleSize();
    // Covers the whole screen and is added before the panel, so that it takes the touches that
    // land beside it.
    Widget* catcher = Widget::create();
    catcher->setSize(screen);
    catcher->setPosition(screen.center());
    catcher->setTouchable(true);
    addChild(catcher);
    addChild(engine::ColorLayer::create(engine::kBlack.withAlpha(GameDlg::kBackingAlpha)), kBackingZOrder);

    loadView("chat/liaotian_view.ExportJson");
    if (!findWidgets())
        return false;
    wireOwnButtons();
    onButton("fasong_butten", &MainChat::Chatsend);
    onButton("liaotian_butten_down", &MainChat::slideOut);
    for (const Chat_Sendtype each : {kChatWorld, kChatNearby, kChatSystem})
        onButton(kChannelButtons[each], &MainChat::ChatType, each);

    inputField->setLimit(kLongestLine);
    channelButtons[channel]->setBright(false);
    layOut(screen.height);
    rootWidget->setPosition(hiddenPlace());
    rootWidget->runAction(act::moveTo(kSlideSeconds, {0, 0}));

    // Otherwise `update` would append these lines again below the list that `setDetail` builds.
    GameUser::getInstance()->new_chat_lists[channel].clear();
    setDetail();
    scheduleUpdate();
    return true;
}

bool MainChat::findWidgets()
{
    // `transform` writes one pointer per name, so a longer name table would run past the array.
    static_assert(std::size(kChannelButtons) == std::tuple_size_v<decltype(channelButtons)>);
    std::ranges::transform(kChannelButtons, channelButtons.begin(),
                           [this](const char* name) { return widgetAt<Button>(rootWidget, name); });
    closeButton = widgetAt<Button>(rootWidget, "liaotian_butten_down");
    inputField = widgetAt<TextEntry>(rootWidget, "liaotian_bar/text_info");
    scroll_ = widgetAt<ScrollArea>(rootWidget, "ScrollView_12");
    return closeButton && inputField && scroll_ && std::ranges::count(channelButtons, nullptr) == 0;
}

void MainChat::layOut(float height)
{
    closeButton->setY(height - closeButton->size().height / 2);
    for (Button* button : channelButtons)
        button->setY(closeButton->y() - 70);

    Widget* panel = widgetAt(rootWidget, "liaotian_view");
    Widget* bar = widgetAt(rootWidget, "liaotian_bar");
    Widget* sheet = widgetAt(rootWidget, "liaotian_bg02");
    Widget* well = widgetAt(rootWidget, "liaotian_bg03");
    if (!panel || !sheet || !well)
        return;
    setHeight(*panel, height - 45);
    panel->setY(height / 2 - 50);

    // The order matters from here on, since each part is measured from the one before. A sheet of
    // 700 gives a well of 655 and a scroll view of 642. The sheet is placed so that its top meets
    // the tabs' lower edge.
    const Button& tab = *channelButtons.front();
    setHeight(*sheet, tab.y() - (bar->y() + bar->size().height));
    sheet->setAnchor({0, 0.5f});
    sheet->setPosition({bar->x() - sheet->size().width / 2, tab.y() - (tab.size().height + sheet->size().height) / 2});
    setHeight(*well, sheet->size().height - 45);
    well->setY(sheet->y() - 2);
    setHeight(*scroll_, well->size().height - 13);
    scroll_->setY(scroll_->y() - 26);
}

Vec2 MainChat::hiddenPlace() const
{
    // With a screen height of 1136 and a close button 60 high, the panel is moved down by 1106.
    return {rootWidget->x(), closeButton->size().height / 2 - engine::visibleSize().height};
}

void MainChat::setDetail()
{
    chatList = ChatList::create();
    // Set before `refresh` builds the rows.
    chatList->rowList->owner = this;
    scroll_->addChild(chatList);
    refresh();
}

void MainChat::refresh()
{
    GameUser::getInstance()->getChatList(chatList->itemList, channel);
    chatList->showIn(*scroll_);
}

void MainChat::update(float dt)
{
    // Counted before the early return below, so the sending pause also runs on while a row slides
    // in.
    if (send_cd > 0)
        send_cd -= dt;
    if (addDelay > 0) {
        addDelay -= dt;
        return;
    }
    GameUser* user = GameUser::current();
    if (!user || user->new_chat_lists[channel].empty())
        return;
    std::vector<ChatPtr>& unread = user->new_chat_lists[channel];
    // The next line waits for the seconds that this one takes to slide in. The line is erased only
    // afterwards, as `append` gets a reference into the vector.
    addDelay = chatList->append(unread.front(), *scroll_);
    unread.erase(unread.begin());
}

void MainChat::menuAfterTouch(Button* button)
{
    if (MainScene::getInstance())
        GameView::menuAfterTouch(button);
}

void MainChat::ChatType(Chat_Sendtype chosen)
{
    channel = chosen;
    // The system channel is read-only, so the input bar and the send button are disabled there.
    for (const char* name : {"liaotian_bar", "fasong_butten"})
        if (Widget* widget = widgetAt(rootWidget, name))
            widget->setEnabled(channel != kChatSystem);
    for (Button* button : channelButtons)
        fill::usable(button, "", button != channelButtons[channel]);
    // The nearby channel can be chosen only as the first change after the panel has opened.
    channelButtons[kChatNearby]->setTouchable(false);

    GameUser::getInstance()->new_chat_lists[channel].clear();
    refresh();
}

// The checks run in order: level, forbidden words, waiting time, empty text. An empty line that
// gets through the first three is dropped without a message.
void MainChat::Chatsend()
{
    const std::string& line = inputField->text();
    if (!prompt::requireLevel(kChatLevel, "tips_103"))
        return;
    if (GameData::getInstance()->gethasSensitiveString(line)) {
        prompt::fading("tips_135");
    } else if (send_cd > 0) {
        prompt::fading("tips_89");
    } else if (!line.empty()) {
        clientall request;
        request.mutable_req_send_chat()->set_chat_type(channel);
        request.mutable_req_send_chat()->set_chat_content(line);
        // The panel may be closed before the reply comes, hence the weak pointer to the field. The
        // pause begins only with an accepted reply; after a refusal the text stays, ready to be
        // sent again.
        send(clientall::MSG_REQ_SEND_CHAT, request, [input = WeakPtr(inputField)](const clientall& reply) {
            if (!accepted(reply, clientall::MSG_REQ_SEND_CHAT))
                return;
            send_cd = kCoolDown;
            if (input)
                input->setText("");
        });
    }
}

void MainChat::slideOut()
{
    // Stops a slide-in that is still running, which would pull the panel the other way.
    rootWidget->stopAllActions();
    rootWidget->runAction(
        act::sequence(act::moveTo(kSlideSeconds, hiddenPlace()), act::call([this] { removeFromParent(); })));
}
