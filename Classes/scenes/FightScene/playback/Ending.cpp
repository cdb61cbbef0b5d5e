/*
 * Judges whether the fight is over and how it went. endFight() answers while steps remain,
 * endUnfinishedFight() once they have run out, and both leave the verdict to decide(). That writes
 * stars and result to FightScene, where any result but kUndecided stops update(), and then
 * requests the settlement or, in the guided fight, plays a video.
 */
#include "model/records/UserPet.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/hud/FightTop.h"
#include "scenes/FightScene/playback/fightView.h"
#include "scenes/intro/VideoPlayer.h"

#include <algorithm>

namespace {

constexpr int kMostStars = 3;

bool isOutOfTurns()
{
    return FightScene::fightTurns >= (FightScene::isBetweenPlayers() ? FightTop_pvp::kTurnLimit : FightTop::kTurnLimit);
}

} // namespace

bool fightView::endFight()
{
    if (FightScene::fightResult != FightScene::kUndecided)
        return true;

    // The banner behind the last wave announces one that does not exist.
    const Step* step = stepAt(std::min(cursor_, static_cast<int>(FightScene::stepList.size()) - 1));
    // Once no enemy lives, the wave number decides: with three waves, a step of wave 3 lets the
    // fight go on, one of wave 4 does not.
    const bool waveRemains = step && step->set_num <= FightCtr::waveCount(FightScene::enemyList);
    const bool goesOn = livingActors(enemies_).empty() ? waveRemains : !livingActors(own_).empty();
    if (goesOn && !isOutOfTurns())
        return false;
    decide(false);
    return true;
}

// The steps have run out, so nothing else will end this fight.
void fightView::endUnfinishedFight()
{
    const auto isOnField = [](const Pet* actor) { return actor && actor->isRunning(); };
    const auto isBusy = [](const S_Fight_Pet& place) { return place.actor && place.actor->isBusy(); };
    // endFight() stands last, so that its verdict waits for deaths and attacks still being shown.
    if (std::ranges::any_of(dying_, isOnField) || std::ranges::any_of(own_, isBusy) ||
        std::ranges::any_of(enemies_, isBusy) || endFight())
        return;
    const auto isAlive = [](const PetPtr& enemy) { return enemy && enemy->hp > 0; };
    decide(std::ranges::any_of(FightScene::enemyList, isAlive));
}

void fightView::decide(bool lost)
{
    const auto present = std::ranges::count_if(own_, &S_Fight_Pet::actor);
    const int living = static_cast<int>(livingActors(own_).size());
    // Each fallen pet costs a star, down to 1: of four pets, three living give 2 stars, one living
    // gives 1.
    FightScene::fightStar = std::max(kMostStars - static_cast<int>(present - living), 1);
    // Short of a loss, the result is half the living, rounded up: 1 or 2 give 1, 3 give 2.
    FightScene::fightResult =
        lost || FightScene::fightTurns >= FightTop::kTurnLimit ? FightScene::kLost : (living + 1) / 2;
    FightScene::FightAward.clear();

    if (!FightScene::guidefight)
        return requestSettlement();
    topBar->removeAllChildren();
    if (VideoPlayer* story = VideoPlayer::create()) {
        story->AniVideo(VideoPlayer::kPartAfterFight, false);
        addChild(story, kOverlayZ);
    }
}
