#pragma once

#include "scenes/login/ServerData.h"
#include "ui/GameDlg.h"
#include "ui/lists/ListRow.h"

/// Shows the chosen server, and starts with it or leads to the list of the others.
class ServerView : public GameDlg {
public:
    /// The choice lasts for the whole run.
    static inline S_LOGIN_SERVER server;

    static ServerView* create() { return engine::create<ServerView>(); }

    bool init() override;
    void menuAfterTouch(Button* button) override;

private:
    static void switchToChosenServer();
};

/// A row of the server list: a name and its state.
class MsgServerBtn : public ListRow<MsgServerBtn, S_LOGIN_SERVER> {
public:
    using ListRow::ListRow;
    bool init() override;

private:
    void btnCallback();
};

/// The servers of the last list that was received.
class MsgServerList : public GameDlg, public ListDelegate<S_LOGIN_SERVER> {
public:
    static MsgServerList* create() { return engine::create<MsgServerList>(); }

    bool init() override;
    void refresh() override;
    void getListRet() override;

private:
    Ptr<MsgServerBtn::List> serverRows;
};
