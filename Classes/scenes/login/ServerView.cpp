/*
 * Shows the chosen server and the saved list to pick another from, then connects to the choice.
 * The choice is shared through the static `ServerView::server`: a tapped row copies its record
 * there before it calls `choose`, and the start button reads it back. Both dialogs tell `delegate`
 * by name which view comes next, and then close.
 */
#include "scenes/login/ServerView.h"

#include "net/GameMsg.h"
#include "platform/Analytics.h"
#include "ui/Screen.h"

namespace {

constexpr int kShadeAlpha = 130;

struct StateLook {
    const char* textId;
    engine::Color color;
};

StateLook lookOf(int state)
{
    if (state == S_LOGIN_SERVER::kSmooth)
        return {"tips_115", engine::kWhite};
    if (state == S_LOGIN_SERVER::kBusy)
        return {"tips_116", {255, 84, 72}};
    // Catches unknown numbers too: a state of 7 looks like maintenance here, although
    // `inMaintenance` is false for it.
    return {"tips_117", {255, 232, 40}};
}

} // namespace

bool ServerView::init()
{
    addAlphaBack(kShadeAlpha);
    loadView("login/severView.ExportJson", true);
    if (!server.ip.empty())
        fill::text(rootWidget, "logoin_popup_bg/sever_butten/Label_16", server.name);
    return rootWidget != nullptr;
}

void ServerView::menuAfterTouch(Button* button)
{
    const bool starts = button->name() == "start_butten";
    if (starts)
        switchToChosenServer();
    if (delegate)
        delegate->viewMenuByName(starts ? "enter" : "setrverlist");
    close();
}

void ServerView::switchToChosenServer()
{
    if (!server.ip.empty()) {
        // `reconnect` takes no arguments, so the address and port must be in place before it is
        // called. Without an address, the old connection stays.
        GameMsg::serverIP = server.ip;
        GameMsg::serverPort = server.port;
        GameMsg::getInstance()->reconnect();
    }
    if (!server.name.empty())
        return;
    if (const auto saved = savedServers(); !saved.empty())
        server.name = saved.front().name;
}

bool MsgServerBtn::init()
{
    if (!loadView("login/severBar.ExportJson"))
        return false;
    const StateLook look = lookOf(record.state);
    // Kept in the record as well as shown, so that the copy made by `btnCallback` carries the text
    // along.
    record.stateText = gameText(look.textId, "tips");
    fill::onTap(rootWidget, "sever_butten01", [this] { btnCallback(); });
    fill::text(rootWidget, "sever_butten01/Label_16", record.name);
    fill::text(rootWidget, "sever_butten01/zhuangtai_text", record.stateText);
    fill::color(rootWidget, "sever_butten01/zhuangtai_text", look.color);
    return true;
}

void MsgServerBtn::btnCallback()
{
    ServerView::server = record;
    choose();
}

bool MsgServerList::init()
{
    TDCCGameAnalytics::onEvent("superSeverList");
    addAlphaBack(kShadeAlpha);
    loadView("login/severList.ExportJson", true);
    hooked = true;
    // Must exist before `refresh`, which calls through it without a test.
    serverRows = MsgServerBtn::List::create(this, this);
    // Without a row to tap, the list could never be left.
    fill::onTap(rootWidget, "x_butten", [this] { getListRet(); });
    refresh();
    return rootWidget != nullptr;
}

void MsgServerList::refresh()
{
    itemList = savedServers();
    if (auto* scrollView = widgetAt<ScrollArea>(rootWidget, "logoin_popup_bg/sever_seroll"))
        scrollView->setTouchable(serverRows->showIn(scrollView) < 0);
}

void MsgServerList::getListRet()
{
    if (delegate)
        delegate->viewMenuByName("start");
    close();
}
