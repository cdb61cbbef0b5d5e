/*
 * Turns a server reply into a battle on the screen. It builds both teams and the list of steps,
 * stores them with the players' names and the level in static members, and then creates the scene.
 * Those statics are how the battle's views get their data, so they have to be complete before the
 * scene exists.
 */
#include "model/FightReply.h"
#include "scenes/FightScene/FightScene.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

/// Any number beyond the six backdrops will do here: the scene picks one for it.
constexpr int kBackgroundBound = 100;

void nameThePlayers(const FightOccasion& occasion)
{
    const PlayerPtr self = GameUser::getInstance()->self_player;
    FightScene::self_name = self ? self->name : std::string();
    FightScene::self_icon = self ? self->icon : 0;
    FightScene::enermy_name = occasion.opponentName;
    FightScene::enermy_icon = occasion.opponentIcon;
}

} // namespace

bool FightScene::start(const clientall& reply, const FightOccasion& occasion)
{
    const auto fight = FightReply::in(reply);
    // Refused before anything is written, since a battle already running reads the same statics.
    if (!fight || fight->record->step().empty() || getInstance())
        return false;

    GameUser& user = *GameUser::getInstance();
    user.createFightTeam(&reply);
    teamList = user.getFightTeam(false);
    enemyList = user.getFightTeam(true);
    // The steps are converted against both lists, so the teams come first.
    stepList = FightCtr::convertFight(&reply, teamList, enemyList);

    GameData::fightType = fight->type;
    background = std::min(fight->record->fight_background_info().background_type(), kBackgroundBound) + 1;
    guidefight = reply.has_ret_guide_fight();
    fightTurns = guidefight_step = guideroll_num = 0;
    MapId = occasion.mapId;
    nameThePlayers(occasion);
    set_cutscene(occasion.cutscenes, occasion.levelId);

    engine::Scene* scene = createScene();
    (guidefight ? replaceScene : pushScene)(scene);
    return scene != nullptr;
}

void FightScene::set_cutscene(bool show, int levelId)
{
    show_cutscene = show;
    // Kept even when no cutscene is shown, because the level reports look the level up by it.
    raid_id = levelId;
    showing_cutscene = show ? kCutsceneDue : kNoCutscene;
}

bool FightScene::isBetweenPlayers()
{
    return GameData::fightType == GameData::FightArena || GameData::fightType == GameData::FightFriendDuel;
}
