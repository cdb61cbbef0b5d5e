#pragma once

#include "ui/GameView.h"

/// A view that pops up above a scene. There is no stack of dialogs: each closes itself.
class GameDlg : public GameView {
public:
    static constexpr int kZOrder = 5;
    static constexpr int kBackingAlpha = 196;

    using GameView::loadView;

    /// Loads the layout, centres it and pops it in with a click. A modal dialog keeps all touches from what is behind.
    virtual void loadView(const std::string& layout, bool modal);

    /// The usual dialog: modal, above a dimmed screen.
    void loadDimmed(const std::string& layout);

    void alignCenter();
    void addAlphaBack(int alpha = kBackingAlpha);

    /// Makes a tap on a touchable widget close the dialog, once it has popped in.
    void setAutoClean(Widget* widget);
    void paneCallback(Widget* sender, TouchPhase phase);

    /// Under the running scene there is no `ViewDelegate`: such a dialog needs `wireOwnButtons`.
    void openOnRunningScene(int zOrder = kZOrder);
    /// On the scene that runs once this frame's scene changes are made, so that a change cannot take it away unseen.
    void openOnComingScene(int zOrder = kZOrder);

    /// Does nothing outside the main scene's life.
    void openOnMainScene(int zOrder = kZOrder);
    void close() { removeFromParent(); }

protected:
    /// An unseen widget of the screen's size that takes every touch on it.
    static Widget* createTouchCatcher();

    /// Swells a little and settles.
    static engine::Action popIn();

    bool closable = true;
};
