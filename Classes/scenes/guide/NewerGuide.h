#pragma once

#include "engine/scene/ClipNode.h"
#include "scenes/main/MainScene.h"
#include "ui/GameDlg.h"

class GameUser;
struct GuideStep;

/// Walks a new player through a feature in numbered steps: a line of the guide girl, a picture, a pause, or a dark
/// cover with a hole around the one widget that may be tapped. See docs/guide.md.
class NewerGuide : public GameDlg {
public:
    static constexpr int kZOrder = 15;
    static constexpr int kTag = 6;
    static constexpr int kHandTag = 254;
    static constexpr int kClipTag = 255;
    static constexpr int kListenerPriority = -128;
    static constexpr float kCoverAlpha = 130;
    /// Taps are ignored this long after a step changes, and a pause step lasts as long.
    static constexpr float kStepCooldown = 0.6f;
    /// A guide whose widget does not appear in this many seconds, while no request is pending, gives up.
    static constexpr float kAnchorPatience = 5;

    static NewerGuide* create() { return engine::create<NewerGuide>(); }

    /// Adds a guide over the main scene, or over the battle scene for the tutorial fight's guides. Without that scene
    /// nothing happens. A guide without steps is recorded as finished at once. True when the guide runs.
    static bool show(GameUser* user, int guideId, int firstStep);

    /// After a pet's presentation: the guide that follows a finished one of the draw and the upgrades, if it never
    /// started. True when one starts.
    static bool startFollowingGuide();

    /// Queued pushes wait while a guide runs, and after a guide whose next one starts when the presentation of its
    /// result is over (the draw's, the upgrades'), until that next one starts, or until nothing on the scene may
    /// start it any more. No dialog then covers a guide in the middle of its chain.
    static bool holdsPushes(const engine::Node& scene);
    /// Forgets the guide that a chain waits for, as the main scene goes.
    static void forgetFollowingGuide();

    /// The running guide, or null.
    static NewerGuide* running();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void menuAfterTouch(Button*) override {}

    void do_next_step(bool advance);
    void doexit();
    void wait(float seconds);

    int guide() const { return guideId; }
    int currentStep() const { return step; }
    bool isPointing() const { return holeActive && !retryPending; }
    engine::Rect hole() const { return holeRect; }
    /// The widget in the hole that is shown, which takes the taps on the whole of it; null between holes.
    Widget* litWidget() const { return lit_; }

private:
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);

    void clearStep();
    void runStep(const GuideStep& entry);
    void showPanel(const std::string& layout);
    void show_clip(const GuideStep& entry);
    /// Lets the widget take the taps on the whole hole, or gives the last one back its own touch area.
    void light(Widget* widget);
    bool inHole(engine::Vec2 point) const;
    /// A dialog drawn in front of the guide, such as the channel's exit dialog, takes its own taps.
    bool coveredByDialog() const;
    /// Whether a dialog drawn in front of the lit widget but behind the guide, such as one opened on the main scene,
    /// would take a tap at a place: the player sees it there, not the lit widget.
    bool dialogOverLitAt(engine::Vec2 place) const;
    static void report(int guideId, int step);
    /// After a chained guide has gone through all its steps, the pushes wait for the next one.
    static void awaitFollowingGuide(int finishedGuide);

    engine::Ptr<engine::Node> hand;
    engine::InputListener* guideListener = nullptr;
    /// Claims what reaches the guide in the scene's order; it keeps from the screen under the guide the taps that a
    /// dialog in front of the guide left.
    engine::InputListener* claimer_ = nullptr;
    engine::Ptr<engine::ClipNode> clipNode;
    engine::Ptr<engine::Node> stencil;
    engine::Vec2 holeCentre;
    engine::Rect holeRect;
    bool retryPending = false;
    MainScene::Anchor* retryAnchor = nullptr;
    int guideId = 0;
    int step = 0;
    bool holeActive = false;
    float waitTimer = 0;
    float touchCooldown = 0;
    bool panelShown = false;
    bool beganInside = false;

    engine::Ptr<Widget> panel_;
    WeakPtr<Widget> lit_;
    float anchorWaited_ = 0;
    bool entered_ = false;
    bool exited_ = false;
};
