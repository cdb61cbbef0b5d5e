#include "scenes/guide/NewerGuide.h"

#include "engine/anim/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/NineSlice.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "net/GameMsg.h"
#include "platform/Analytics.h"
#include "platform/channel/ChannelDialog.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/guide/GuideHand.h"
#include "scenes/guide/GuideTable.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

constexpr int kCoverZ = -999;
constexpr int kHandZ = 20;
constexpr float kStencilAlpha = 0.03f;
constexpr const char* kHolePicture = "newerguide/hole.png";
// Pictures 1 to 4 explain the tutorial fight, whose every page is counted.
constexpr int kLastCountedPicture = 4;
constexpr const char* kTipEvent = "newplayertip";

WeakPtr<NewerGuide> current;

std::string picturePath(int number)
{
    return fmt::format("newplayer_tip/tip{:02}.png", number);
}

bool linking()
{
    return GameMsg::getInstance()->linkingShown;
}

} // namespace

bool NewerGuide::show(GameUser* user, int guideId, int firstStep)
{
    if (!user)
        return false;
    if (guideSteps(guideId).empty()) {
        // Nothing to show: the guide is over before it began, and never darkens the screen.
        if (isReportedGuide(guideId)) {
            user->finish_gs(guideId);
            report(guideId, GameUser::kGuideFinished);
        }
        return false;
    }
    Node* scene = isFightGuide(guideId) ? static_cast<Node*>(FightScene::getInstance())
                                        : static_cast<Node*>(MainScene::getInstance());
    if (!scene || current)
        return false;
    NewerGuide* guide = create();
    if (!guide)
        return false;
    guide->guideId = guideId;
    guide->step = firstStep;
    user->guide_running = true;
    current = guide;
    scene->addChild(guide, kZOrder, kTag);
    return true;
}

NewerGuide* NewerGuide::running()
{
    return current;
}

bool NewerGuide::init()
{
    if (!GameView::init())
        return false;
    hooked = true;
    setSize(engine::visibleSize());
    engine::InputListener& claimer = addListener();
    claimer.touchBegan = [](const engine::Touch&) { return true; };
    claimer_ = &claimer;
    engine::InputListener& listener = addListener(kListenerPriority);
    listener.touchBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
    listener.touchMoved = [this](const engine::Touch& touch) { touchMoved(touch); };
    listener.touchEnded = [this](const engine::Touch& touch) { touchEnded(touch); };
    listener.touchCancelled = [this](const engine::Touch&) { guideListener->swallows = true; };
    listener.swallows = true;
    guideListener = &listener;
    holeActive = retryPending = panelShown = false;
    waitTimer = touchCooldown = 0;
    return true;
}

void NewerGuide::onEnter()
{
    if (std::exchange(entered_, true))
        return GameView::onEnter();
    Node::onEnter(); // NOLINT(bugprone-parent-virtual-call): the view's part hooks buttons that the first step builds
    scheduleUpdate();

    stencil = engine::Node::create();
    clipNode = engine::ClipNode::create(stencil);
    clipNode->setAnchor({});
    clipNode->setPosition({});
    clipNode->setAlphaThreshold(kStencilAlpha);
    clipNode->setInverted(true);
    clipNode->addChild(engine::ColorLayer::create(engine::kBlack.withAlpha(int(kCoverAlpha))), kCoverZ);
    addChild(clipNode, -1, kClipTag);

    GameUser* user = GameUser::getInstance();
    if (step <= 0) {
        step = 0;
        runStep(guideSteps(guideId).front());
        GameView::onEnter();
        if (isReportedGuide(guideId)) {
            user->finish_gs_step(guideId, step);
            report(guideId, step);
        }
    } else {
        --step;
        do_next_step(true);
        GameView::onEnter();
    }
}

void NewerGuide::onExit()
{
    unscheduleUpdate();
    GameView::onExit();
}

// However the guide leaves, with its scene or by itself, the player may tap freely again and another guide may start.
void NewerGuide::cleanup()
{
    if (current == this)
        current = nullptr;
    if (GameUser* user = GameUser::current()) {
        user->guide_running = false;
        if (user->guide_wait == GameUser::kGuidePointing)
            user->guide_wait = GameUser::kGuideIdle;
    }
    if (guideListener)
        removeListener(std::exchange(guideListener, nullptr));
    light(nullptr);
    GameDlg::cleanup();
}

void NewerGuide::clearStep()
{
    holeActive = panelShown = false;
    holeRect = {};
    if (panel_)
        std::exchange(panel_, nullptr)->removeFromParent();
    if (stencil)
        stencil->removeAllChildren();
    if (hand)
        std::exchange(hand, nullptr)->removeFromParent();
    light(nullptr);
}

void NewerGuide::do_next_step(bool advance)
{
    if (exited_)
        return;
    clearStep();
    touchCooldown = kStepCooldown;
    if (advance) {
        ++step;
        anchorWaited_ = 0;
    }
    const auto& steps = guideSteps(guideId);
    if (step < 0 || std::size_t(step) >= steps.size()) {
        awaitFollowingGuide(guideId);
        return doexit();
    }
    runStep(steps[std::size_t(step)]);
}

void NewerGuide::runStep(const GuideStep& entry)
{
    if (entry.forget)
        *entry.forget = nullptr;
    switch (entry.kind) {
    case GuideStep::Kind::Talk:
        showPanel("newerguide/newplayer_tip_talk.ExportJson");
        fill::text(panel_, "talk_tips/Label_4", gameText(entry.text, "dialogue"));
        break;
    case GuideStep::Kind::Picture: {
        showPanel("newerguide/newplayer_tip_pic.ExportJson");
        const std::string picture = picturePath(entry.picture);
        fill::picture(panel_, "pic_tips", picture);
        if (entry.picture >= 1 && entry.picture <= kLastCountedPicture)
            TDCCGameAnalytics::onEvent(kTipEvent, {{kTipEvent, picture}});
        break;
    }
    case GuideStep::Kind::Wait: wait(kStepCooldown); break;
    case GuideStep::Kind::Hole: show_clip(entry); break;
    }
}

void NewerGuide::showPanel(const std::string& layout)
{
    panel_ = loadControls(layout);
    if (!panel_)
        return;
    panel_->setAnchor({0.5f, 0.5f});
    panel_->setPosition(engine::visibleSize().center());
    panel_->setScale(0);
    panel_->runAction(popIn());
    addChild(panel_);
    playClick();
    panelShown = true;
}

void NewerGuide::show_clip(const GuideStep& entry)
{
    retryPending = false;
    holeActive = true;
    Widget* widget = entry.anchor ? entry.anchor->get() : nullptr;
    // A widget that has not arrived or is still sliding in is looked for again in the next frame.
    if (!widget || !widget->parent() || !widget->isRunning() || !widget->isShown() ||
        widget->runningActionCount() > 0) {
        retryPending = true;
        retryAnchor = entry.anchor;
        return;
    }
    // A widget further down a list than a short screen shows is brought into its window first.
    for (Node* holder = widget->parent(); holder; holder = holder->parent())
        if (auto* list = dynamic_cast<engine::ScrollArea*>(holder))
            list->reveal(*widget);
    const engine::Rect box = widget->worldBox();
    const engine::Size scaled{box.size.width * entry.scale, box.size.height * entry.scale};
    holeCentre = box.center();

    Widget* clone = widget->clone();
    clone->setAnchor({0.5f, 0.5f});
    clone->setScale(widget->size().width > 0 ? scaled.width / widget->size().width : entry.scale);
    clone->setPosition(holeCentre);
    stencil->addChild(clone);
    holeRect = {{holeCentre.x - scaled.width / 2, holeCentre.y - scaled.height / 2}, scaled};
    // A hole around a widget that draws little of itself still opens its whole box, with rounded corners.
    auto* frame = engine::NineSlice::create(kHolePicture, scaled);
    frame->setAnchor({0.5f, 0.5f});
    frame->setPosition(holeCentre);
    stencil->addChild(frame);
    light(widget);

    GameUser::getInstance()->guide_wait = GameUser::kGuidePointing;
    if (auto* skeleton = engine::Skeleton::create(GameSys::getAniResDir("newerguide/newplayer_hand.ExportJson"))) {
        skeleton->setName("newplayer_hand");
        skeleton->play("point_hand", engine::Playback::Loop);
        skeleton->setPosition(holeCentre);
        // It comes from where it leaves every caption around the hole to be read.
        if (parent()) {
            const HandPose pose = handPoseAt(holeCentre, *parent(), this);
            skeleton->setScaleX(pose.scale.x);
            skeleton->setScaleY(pose.scale.y);
            skeleton->setRotation(pose.rotation);
        }
        addChild(skeleton, kHandZ, kHandTag);
        hand = skeleton;
    }
    if (entry.clear)
        *entry.anchor = nullptr;
}

// A widget may take taps on less than its box, such as a button whose picture has a margin; a tap anywhere in the
// lit hole must still reach it, or the guide would wait for ever, or let another widget that the hole shows take it.
void NewerGuide::light(Widget* widget)
{
    if (lit_)
        lit_->setExtraTouchArea({});
    lit_ = widget;
    if (widget)
        widget->setExtraTouchArea(holeRect);
}

void NewerGuide::wait(float seconds)
{
    if (seconds > 0)
        waitTimer = seconds;
}

void NewerGuide::update(float dt)
{
    if (exited_)
        return;
    if (retryPending) {
        // Without its widget the guide would keep the screen dark for ever.
        if (!linking())
            anchorWaited_ += dt;
        if (anchorWaited_ > kAnchorPatience) {
            engine::log("guide {} gives up waiting at step {}", guideId, step);
            return doexit();
        }
        return do_next_step(false);
    }
    if (touchCooldown > 0)
        touchCooldown -= dt;
    if (waitTimer > 0) {
        waitTimer -= dt;
        if (waitTimer < 0) {
            waitTimer = 0;
            do_next_step(true);
        }
    }
    GameUser* user = GameUser::getInstance();
    if (user->guide_wait == GameUser::kGuideTapped) {
        user->guide_wait = GameUser::kGuideIdle;
        do_next_step(true);
    }
}

void NewerGuide::doexit()
{
    if (std::exchange(exited_, true))
        return;
    if (isFightGuide(guideId))
        FightScene::resume_fight();
    GameUser* user = GameUser::getInstance();
    if (isReportedGuide(guideId)) {
        step = GameUser::kGuideFinished;
        user->finish_gs(guideId);
        report(guideId, step);
    }
    user->guide_running = false;
    if (guideListener)
        removeListener(std::exchange(guideListener, nullptr));
    removeFromParent();
}

void NewerGuide::report(int guideId, int step)
{
    clientall request;
    auto& finished = *request.mutable_req_finish_guidestep();
    finished.set_guide_id(guideId);
    finished.set_guide_step(step);
    send(clientall::MSG_REQ_FINISH_GUIDESTEP, request);
}

bool NewerGuide::inHole(engine::Vec2 point) const
{
    if (stencil) {
        for (Node* clone : stencil->children())
            if (clone->worldBox().contains(point))
                return true;
    }
    return holeRect.contains(point);
}

namespace {

bool isShownDialog(const engine::Node* node)
{
    const bool dialog = (dynamic_cast<const GameDlg*>(node) && !dynamic_cast<const NewerGuide*>(node)) ||
                        dynamic_cast<const quvogamesdk::ChannelDialog*>(node);
    return dialog && node->isShown();
}

/// Whether any of the nodes drawn in front of a node and all that it holds passes the test: the siblings after it in
/// its parent's list and after each of its ancestors.
template <class Test>
bool anyInFront(const engine::Node& node, Test test)
{
    for (const engine::Node* inner = &node; inner->parent(); inner = inner->parent()) {
        const auto& siblings = inner->parent()->children();
        const auto self = std::ranges::find(siblings, inner, [](const auto& sibling) { return sibling.get(); });
        if (self != siblings.end() &&
            std::any_of(std::next(self), siblings.end(), [&](const auto& sibling) { return test(*sibling); }))
            return true;
    }
    return false;
}

/// Whether a touchable widget of a shown dialog in the branch would take a tap at the place.
bool dialogTakesAt(const engine::Node& branch, engine::Vec2 place, bool inDialog = false)
{
    if (!branch.isVisible())
        return false;
    inDialog = inDialog || isShownDialog(&branch);
    const auto* widget = dynamic_cast<const Widget*>(&branch);
    if (inDialog && widget && widget->isTouchable() && widget->isShown() && widget->covers(place))
        return true;
    return std::ranges::any_of(branch.children(),
                               [&](const auto& child) { return dialogTakesAt(*child, place, inDialog); });
}

} // namespace

bool NewerGuide::coveredByDialog() const
{
    return anyInFront(*this, [](const Node& node) { return isShownDialog(&node); });
}

bool NewerGuide::dialogOverLitAt(engine::Vec2 place) const
{
    if (!lit_)
        return false;
    // The guide's own branch and what is drawn in front of it are left out: a dialog there is seen to first.
    return anyInFront(*lit_, [&](const Node& node) { return &node != this && dialogTakesAt(node, place); });
}

bool NewerGuide::touchBegan(const engine::Touch& touch)
{
    guideListener->swallows = true;
    claimer_->swallows = false;
    if (linking())
        return true;
    // The dialog hears the touch first; what it leaves stops at the guide, which neither lets it through nor moves on.
    if (coveredByDialog()) {
        claimer_->swallows = true;
        return false;
    }
    if (!clipNode || waitTimer > 0 || touchCooldown > 0 || retryPending || panelShown)
        return true;
    if (GameUser::getInstance()->guide_wait == GameUser::kGuideTapped || !stencil)
        return true;
    beganInside = inHole(touch.location);
    guideListener->swallows = !(beganInside && holeActive);
    // Another widget may lie over a part of the hole, such as a neighbour of the lit one; the lit one comes first,
    // unless a dialog under the guide that the player sees over it there takes the tap.
    if (!guideListener->swallows && lit_ && !dialogOverLitAt(touch.location))
        engine::input().offerNext(*lit_);
    return true;
}

void NewerGuide::touchMoved(const engine::Touch&)
{
    guideListener->swallows = true;
}

void NewerGuide::touchEnded(const engine::Touch& touch)
{
    guideListener->swallows = true;
    if (linking() || !clipNode)
        return;
    if (GameUser::getInstance()->guide_wait == GameUser::kGuideTapped || waitTimer > 0 || touchCooldown > 0 ||
        retryPending || !stencil)
        return;
    const bool inside = inHole(touch.location);
    if (panelShown)
        return do_next_step(true);
    if (inside && beganInside && holeActive) {
        guideListener->swallows = false;
        return;
    }
    if (!holeActive)
        do_next_step(true);
}
