/*
 * Shows the outcome of a settled fight and leads out of the battle. init() builds the win or loss
 * screen, then the award slots; update() lets the bars grow first and afterwards reveals awards at
 * two slots a second, pausing while an egg hatches or an EggOpen is up. A tap goes through
 * viewTouch() to touchEnd(), which completes whatever is pending; when nothing is, leave() offers
 * friendship with the helper or ends the scene.
 */
#include "scenes/FightScene/results/FightReward.h"

#include "scenes/FightScene/FightScene.h"
#include "scenes/pets/EggOpen.h"
#include "scenes/social/UserInfoView.h"
#include "ui/Screen.h"
#include "ui/actor/Effects.h"

using engine::Playback;

namespace {

constexpr std::size_t kExpBars = 5;
constexpr float kFirstBarDelay = 0.5f;
constexpr float kBarGap = 0.3f;
constexpr float kSlotsPerSecond = 2;

bool isTower()
{
    return GameData::fightType == GameData::FightTower;
}

bool mayHaveHelper()
{
    return !FightScene::isBetweenPlayers() && GameData::fightType != GameData::FightMapRaid;
}

} // namespace

bool FightReward::init()
{
    GameUser& user = *GameUser::getInstance();
    // Clearing the id makes the lookup below fail its test, so no friendship is offered in these
    // modes.
    if (!mayHaveHelper())
        user.assist_player_id = -1;
    // The packaged map characters have no ids of the server's, and never help.
    if (const PlayerPtr helper = user.assist_player_id > 0 ? user.getPlayerData(user.assist_player_id) : nullptr;
        helper && helper->relation != UserPlayer::kFriend)
        helperToOffer_ = helper;
    const bool won = FightScene::fightResult > FightScene::kLost;
    GameSys::getInstance()->playEffect(won ? "ui_refine_success.mp3" : "lose.mp3");

    addAlphaBack();
    loadView("fight/fightReward.ExportJson");
    if (!rootWidget)
        return false;
    rootWidget->setTouchable(true);
    rootWidget->setTouchHandler(whileAlive(this, &FightReward::viewTouch));
    playAni("fightReward.ExportJson", "enter");

    won ? showWin() : showLoss();
    // This must follow showWin() or showLoss(): showLoss() hides the layout's children, and
    // addSlots() looks at whether reward_plan is visible.
    if (won || isTower())
        addSlots();
    // Otherwise the first bar to appear starts it.
    if (bars_.empty())
        scheduleUpdate();
    return true;
}

void FightReward::addBanner(const std::string& movement, Playback playback)
{
    if (Widget* place = widgetAt(rootWidget, "animation_01"))
        place->addChild(playSkeleton("fight/fightWin", movement, playback));
}

void FightReward::showWin()
{
    FightScene::reportLevelCompleted();
    addBanner(fmt::format("{}star", FightScene::fightStar), Playback::Once);
    fill::holder(rootWidget, "animation_02", playSkeleton("fight/fightLight", "fightLight"));

    Widget* figures = fill::visible(rootWidget, "reward_plan", !isTower());
    fill::number(figures, "gold_number", FightScene::fightGold);
    fill::number(figures, "egg_number", FightScene::fightEgg);
    fill::number(figures, "teamexp_number", FightScene::fightPlayerExp);
    if (!isTower())
        addExpBars();
}

void FightReward::addExpBars()
{
    const PlayerPtr self = GameUser::getInstance()->self_player;
    for (const PetPtr& pet : self ? self->team : std::vector<PetPtr>{}) {
        const std::size_t index = bars_.size();
        if (!pet || index == kExpBars)
            continue;
        bars_.emplace_back(rootWidget, static_cast<int>(index) + 1, pet, FightScene::fightExp);
        // The action keeps an index, not a pointer, since the vector may move its bars as it
        // grows. Delays are 0.5, 0.8, 1.1 seconds and so on; updates begin with the first bar, and
        // the one-second tap delay counts down only from there.
        runAction(act::after(kFirstBarDelay + kBarGap * static_cast<float>(index), [this, index] {
            bars_[index].appear();
            if (index == 0)
                scheduleUpdate();
        }));
    }
}

void FightReward::showLoss()
{
    for (Node* child : rootWidget->children())
        child->setVisible(child->name() == "animation_01");
    addBanner("lose_guihuo", Playback::AsAuthored);
    addBanner("lose", Playback::Once);
    // A lost tower fight stops here: it keeps the tap delay, shows no advice and reports no failed
    // level.
    if (isTower())
        return;
    tapDelay_ = 0;
    for (const char* advice : {"qianghua", "weiyang", "Image_8"})
        fill::visible(rootWidget, advice, true);
    FightScene::reportLevelFailed("failed");
}

void FightReward::update(float dt)
{
    tapDelay_ = std::max(tapDelay_ - dt, 0.f);
    if (hatching_ || childByTag(EggOpen::kTag))
        return;
    bool growing = false;
    for (ExpBar& bar : bars_)
        growing |= bar.grow();
    if (growing || !hasHiddenAwards())
        return;
    revealClock_ += dt;
    // After 1.2 seconds the product is 2.4, cut to slot 2 before the cap. The same slot comes up
    // in many frames, but reveal() acts only while it is pending.
    reveal(std::min(static_cast<int>(revealClock_ * kSlotsPerSecond), kPetSlots - 1));
}

bool FightReward::touchEnd()
{
    if (!hasHiddenAwards() && std::ranges::none_of(bars_, &ExpBar::hasGrowthLeft))
        return false;
    // Actions and updates stop first, so no delayed bar or reveal runs into the finished state.
    // Pets are shown by showPet() and not hatched(), so skipped eggs bring up no EggOpen.
    stopAllActions();
    unscheduleUpdate();
    if (Node* egg = std::exchange(hatching_, nullptr))
        egg->removeFromParent();
    for (ExpBar& bar : bars_)
        bar.finish();
    for (int slot = 0; slot < kPetSlots; ++slot)
        showPet(slot);
    for (int slot = 0; slot < kItemSlots; ++slot)
        showItem(slot);
    return true;
}

void FightReward::viewTouch(Widget*, TouchPhase phase)
{
    // touchEnd() must stay last in the condition, as calling it already performs the skip.
    if (phase == TouchPhase::Ended && tapDelay_ <= 0 && !childByTag(EggOpen::kTag) && !touchEnd())
        leave();
}

void FightReward::leave()
{
    // Taking the helper out means the offer is made once; the next call leaves the scene.
    if (const PlayerPtr helper = std::exchange(helperToOffer_, nullptr))
        if (addfriend* offer = addfriend::show(helper))
            return offer->openOnRunningScene();
    FightScene::leave();
}
