/*
 * Plays the drop of a beaten enemy and adds it to the fight's totals. init() starts a one-shot
 * animation; gold is counted at once and its number floats up, while an egg or chip waits for the
 * animation's end and then flies to the top bar. The totals in FightScene change first, and the
 * bar is rewritten when the float or flight is over. The node removes itself shortly after its
 * animation.
 */
#include "scenes/FightScene/results/FightEgg.h"

#include "engine/scene/Sprite.h"
#include "model/Helpers.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/hud/FightTop.h"
#include "scenes/FightScene/playback/fightView.h"
#include "ui/Screen.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"

namespace {

using Loot = FightCtr::S_Fight_Loot;

constexpr float kLinger = 0.1f;
constexpr float kDigitHeight = 27;
constexpr int kFlightZ = 2;

/// A drop that ends after the fight has been decided must not add to the settlement's figures.
void count(int& total, int amount)
{
    if (FightScene::fightResult == FightScene::kUndecided)
        model::addTo(total, amount);
}

engine::Action riseAndFade()
{
    return act::parallel(act::moveBy(fightTimeFactor(), {0, 150}), act::fadeOut(fightTimeFactor()));
}

} // namespace

bool FightEgg::init()
{
    const std::string name = kind_ == Loot::kMoney ? "gold" : kind_ == Loot::kPet ? "egg" : "chip";
    engine::Skeleton* drop = playSkeleton("fight/" + name, name, engine::Playback::Once);
    if (!drop)
        return false;
    // Speed is the inverse of the time factor: at a factor of 0.5 the animation plays twice as
    // fast, in step with the moves, whose durations are multiplied by it.
    drop->setSpeed(1 / fightTimeFactor());
    drop->setOnComplete([this](engine::Skeleton& done, const std::string&) {
        done.setVisible(false);
        runAction(act::sequence(act::delay(kLinger), act::removeSelf()));
        if (kind_ != Loot::kMoney)
            flyToTopBar();
    });
    addChild(drop);
    if (kind_ == Loot::kMoney)
        showGold();
    return true;
}

void FightEgg::showGold()
{
    auto* plus = engine::Sprite::create("fight/gold++.png");
    plus->setPosition({-30, 30});
    plus->runAction(riseAndFade());
    addChild(plus);

    NumberText* number = NumberText::create();
    number->setAtlas(GameSys::getViewResDir("fight/gold+.png"), "0123456789");
    number->setFontSize(kDigitHeight);
    number->setText(std::to_string(amount_));
    number->setAnchor({0, 0.5f});
    number->setPosition({-20, 30});
    // The total is read when the number has faded, so gold from drops counted meanwhile is
    // included.
    number->runAction(act::sequence(riseAndFade(), act::call([] {
                                        if (const fightView* view = FightScene::currentView())
                                            view->topBar->setGold(FightScene::fightGold);
                                    })));
    addChild(number);
    count(FightScene::fightGold, amount_);
}

void FightEgg::flyToTopBar()
{
    fightView* view = FightScene::currentView();
    if (!view)
        return;
    auto* picture = engine::Sprite::create(kind_ == Loot::kPet ? "fight/dan.png" : "sp.png");
    picture->setAnchor({0.5f, 0});
    picture->setPosition(worldPosition());
    const float flight = 0.5f * fightTimeFactor();
    // The picture belongs to the view and its callback captures the view instead of this node,
    // which is removed after 0.1 seconds and may be gone before the flight ends.
    picture->runAction(act::sequence(act::parallel(act::moveTo(flight, view->topBar->dropTarget, engine::Ease::SineIn),
                                                   act::fadeTo(flight, 0, engine::Ease::SineIn)),
                                     act::call([view] { view->topBar->setEgg(FightScene::fightEgg); }),
                                     act::removeSelf()));
    view->addChild(picture, kFlightZ);
    count(FightScene::fightEgg, 1);
}
