/*
 * Fills the bar above the fight, in one form for ordinary fights and one for fights between
 * players. The numbers are pushed in through the setters, and setTurn also stores the turn for the
 * rest of the battle. The speed button changes the user's setting, saves it, redraws itself and
 * then has the current view pass the new speed to its actors.
 */
#include "scenes/FightScene/hud/FightTop.h"

#include "core/GameSave.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/playback/fightView.h"
#include "ui/Screen.h"
#include "ui/faces/PlayerIcon.h"

namespace {

constexpr int kFastFightLevel = 10;
constexpr int kSavedNormalSpeed = 1;
constexpr int kSavedFastSpeed = 2;
constexpr const char* kSpeedButton = "auto_fight_butten";

bool isFast()
{
    return GameUser::getInstance()->fight_speed != GameUser::UserFightSpeed;
}

} // namespace

bool FightTop::loadAtTop(const std::string& layout)
{
    loadView(layout);
    setY(engine::visibleSize().height - size().height);
    return rootWidget != nullptr;
}

bool FightTop::init()
{
    if (!loadAtTop("fight/fightTop.ExportJson"))
        return false;
    const Widget* counter = widgetAt(rootWidget, "egg_bg");
    const Widget* egg = widgetAt(rootWidget, "egg_image");
    // The counter's place is relative to this view, so the view's own height on the screen is
    // added. This needs the setY of loadAtTop to have run.
    if (counter && egg)
        dropTarget = counter->position() + Vec2{-33, y() - egg->size().height / 2};

    if (FightScene::guidefight)
        rootWidget->removeChild(widgetAt(rootWidget, "fight_top_Button"));
    else
        onButton(kSpeedButton, &FightTop::switchSpeed);
    showSpeed();
    return true;
}

void FightTop::setTurn(int turn)
{
    fill::text(rootWidget, "Round_bg/Round_me", fmt::format("{:02}", turn));
    fill::text(rootWidget, "Round_bg/Round_max", fmt::format("/{:02}", kTurnLimit));
    FightScene::fightTurns = turn;
}

void FightTop::setGold(int gold)
{
    fill::text(rootWidget, "gold_bg/gold_number", fmt::format("{:05}", gold));
}

void FightTop::setEgg(int drops)
{
    fill::text(rootWidget, "egg_bg/egg_number", fmt::format("{:02}", drops));
}

void FightTop::switchSpeed()
{
    GameUser& user = *GameUser::getInstance();
    if (!user.self_player || user.self_player->level < kFastFightLevel) {
        prompt::withNumber("tips_118", kFastFightLevel);
        return;
    }
    user.fight_speed = isFast() ? GameUser::UserFightSpeed : GameUser::UserFightSpeedUp;
    // The setting has just been flipped, so isFast now answers for the new speed: going from
    // normal to fast saves 2.
    GameSave::getInstance()->setFightSpeed(isFast() ? kSavedFastSpeed : kSavedNormalSpeed);
    GameSave::getInstance()->needSavedJson(GameSave::kMapButtonFile);
    showSpeed();
    if (fightView* view = FightScene::currentView())
        view->applySpeed();
}

void FightTop::showSpeed()
{
    const char* picture = isFast() ? "auto_fight_butten_02.png" : "auto_fight_butten.png";
    changeButton(rootWidget, kSpeedButton, picture, picture);
}

bool FightTop_pvp::init()
{
    if (!loadAtTop("fight/pvpplayer_view.ExportJson"))
        return false;
    fill::text(rootWidget, "player_frame/palyer01_name", FightScene::self_name);
    fill::holder(rootWidget, "player_frame/player01",
                 PlayerIcon::create(GameUser::getInstance()->self_player, Face::kPlain));

    // Of the opponent just an icon and a name are known, so the face is made without a player and
    // given its picture afterwards.
    PlayerIcon* opponent = PlayerIcon::create(nullptr, Face::kPlain);
    if (opponent)
        opponent->addPlayerpic(FightScene::enermy_icon);
    fill::cutText(rootWidget, "player_frame/palyer02_name", FightScene::enermy_name);
    fill::holder(rootWidget, "player_frame/player02", opponent);
    return true;
}

void FightTop_pvp::setTurn(int turn)
{
    // Turn 0 is the walk onto the field.
    if (turn >= 0 && turn <= kTurnLimit + 1) {
        // Counts down with this class's own limit of 20: turn 0 shows 21, turn 13 shows 08 and
        // turn 21 shows 00. A turn outside the range leaves the digits alone but is still
        // recorded.
        const int left = kTurnLimit + 1 - turn;
        fill::number(rootWidget, "huihenum_01", left / 10);
        fill::number(rootWidget, "huihenum_02", left % 10);
    }
    FightScene::fightTurns = turn;
}
