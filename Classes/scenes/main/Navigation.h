#pragma once

#include "scenes/main/MainScene.h"

#include <span>

struct UserPushInfo;

/// The ways in which a route can show its screen. A null screen changes nothing.
struct Navigator {
    /// In place of the whole stack.
    void alone(GameView* view, int tag = 0) const;
    /// On top of the stack.
    void over(GameView* view) const;
    /// On top of the stack, with no side button chosen and the bars' buttons off until the next name.
    void shop(GameView* view) const;
    /// Above the bars and the views. False for a null dialog.
    bool popUp(Node* dialog) const;
    /// Says that the screen's request cannot be written, so that the name is refused.
    void fail() const { failed = true; }

    MainScene& scene;
    /// The button or link that is being followed.
    std::string_view name;
    mutable bool failed = false;
};

/// What a name opens once its level gate is passed. A name that ends in '*' matches every name that contains the rest.
struct Route {
    std::string_view name;
    void (*open)(const Navigator& go);
};

/// For `MainScene::viewMenuByName` and `MainScene::viewJumpByName`.
std::span<const Route> buttonRoutes();
std::span<const Route> linkRoutes();

/// Opens the dialog of a queued push, if its kind has one. True when that dialog is on screen.
bool openPush(MainScene& scene, const UserPushInfo& push);
