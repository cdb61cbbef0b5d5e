/*
 * Shows a looping skeleton animation that works as a button and runs a callback as soon as a touch
 * begins on it. init() sets up the skeleton and the touch listener, isHit() decides which touches
 * count, and each show() pairs a movement name with what it opens.
 */
#include "scenes/main/OfferButtons.h"

#include "core/GameSys.h"
#include "engine/anim/Skeleton.h"
#include "engine/input/InputListener.h"
#include "model/ModelDialogs.h"
#include "scenes/main/MainScene.h"
#include "scenes/rewards/EventView.h"

#include <cmath>

OfferButton::OfferButton(std::string movement, std::function<void()> open)
    : movement_(std::move(movement)), open_(std::move(open))
{
}

bool OfferButton::init()
{
    auto* armature = engine::Skeleton::create(GameSys::getAniResDir("main/sc_butten.ExportJson"));
    if (!armature)
        return false;
    armature->play(movement_, engine::Playback::Loop);
    addChild(armature);
    setSize(armature->size());
    setAnchor({0, 0});

    engine::InputListener& listener = addListener();
    listener.swallows = true;
    listener.touchBegan = [this](const engine::Touch& touch) {
        if (!isHit(touch.location))
            return false;
        if (open_)
            open_();
        return true;
    };
    return true;
}

bool OfferButton::isHit(Vec2 place) const
{
    // The main scene hides the page under any other view.
    if (!isShown())
        return false;
    constexpr float kReach = 0.35f;
    const Vec2 offset = place - worldPosition();
    const float rise = kReach * size().height;
    // At a height of 120 the rise is 42, and y may run from -21 to 26. Below a height of about 53
    // the two bounds cross and no touch hits.
    return std::abs(offset.x) <= kReach * size().width && offset.y >= 21 - rise && offset.y <= rise - 16;
}

BackProfit* BackProfit::show()
{
    return engine::create<BackProfit>("huodong_01", [] {
        // Looked up at the touch and not when the button is made, so the dialog goes to the scene
        // that is live then.
        if (MainScene* scene = MainScene::getInstance())
            scene->addChild(EventView::show(UserEvent::kCumulativeLogin), MainScene::kPopUpZ, EventView::kTag);
    });
}

FrameRecharge* FrameRecharge::show()
{
    return engine::create<FrameRecharge>("shouchonglibao01", ModelDialogs::installed().firstChargeGift);
}
