#pragma once

#include "pb/Forward.h"
#include "ui/GameScene.h"
#include "ui/GameView.h"

/// The title screen, from which a touch leads through the choice of a server to the channel's login.
class LoginScene : public GameScene {
public:
    /// Null while a login view is alive.
    static engine::Scene* createScene();

    /// Asks the server for the account's snapshot, and opens the main scene once it has come.
    static void enterGame();

    bool init() override;
    bool viewMenuByName(std::string name) override;

private:
    bool start();
    void onServerList(const clientpackage::clientall& reply);
};

/// The title's animation and the client's version. A touch anywhere on it says "start".
class LoginView : public GameView {
public:
    static inline WeakPtr<LoginView> cur_view;

    /// Asks for the tutorial fight of the opening story and plays it. It needs no view.
    static void simulate_fight();

    bool init() override;
    void cleanup() override;

private:
    void setPlay(bool play);
    void loginCallback(Widget* sender, TouchPhase phase);
};
