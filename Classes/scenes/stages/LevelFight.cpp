/*
 * Turns the fight that a dialog stands for into a server request and opens the battle from the
 * reply. startFight() picks one of five kinds, the matching start function checks what can be
 * checked locally and fills the message, and request() handles the reply for them all. Each kind
 * passes in its own way of opening the battle. Replies may arrive after the dialog has gone, so
 * the handlers work on copied values and a weak pointer.
 */
#include "scenes/stages/LevelFight.h"

#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/stages/FuBenTimesTip.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/RiftView.h"
#include "ui/Screen.h"
#include "ui/dialogs/PurchaseTips.h"

namespace {

constexpr int kTooLittleStamina = 6;

int helperId()
{
    return GameUser::getInstance()->assist_player_id;
}

/// Rifts and towers are asked for alike.
void describeFloor(auto& fight, const auto& row)
{
    // A template, because the two messages and the two table rows are unrelated types that merely
    // share these member names.
    fight.set_rift_id(row.Layer_1);
    fight.set_level(row.Layer_2);
    fight.set_assist_playerid(helperId());
}

/// The prompt for a fight that the server accepted but that cannot be played back.
constexpr const char* kUnplayable = "tips_fight_unplayable";

bool openPlainBattle(const clientall& reply)
{
    return FightScene::start(reply);
}

} // namespace

LevelFight::LevelFight(campaign::Level level, MapGridPtr cell, const GameData::S_Data_Rift* rift,
                       const GameData::S_Data_Pagoda* tower)
    : level_(std::move(level)), cell_(std::move(cell))
{
    if (rift)
        rift_ = *rift;
    if (tower)
        tower_ = *tower;
}

void LevelFight::startFight()
{
    // The static daily mode is asked last, so a map, rift or tower fight stays what it is even
    // while that mode is set.
    if (cell_)
        startMapRaid();
    else if (rift_)
        startRift(*rift_);
    else if (tower_)
        startTower(*tower_);
    else if (FubenView::isDayFuben)
        startDailyRaid();
    else
        startStory();
}

void LevelFight::startMapRaid()
{
    clientall envelope;
    auto& fight = *envelope.mutable_req_mapraid_fight();
    fight.set_map_id(cell_->id);
    fight.set_level(1);
    fight.set_assist_playerid(helperId());
    request(clientall::MSG_REQ_MAPRAID_FIGHT, envelope,
            [cell = cell_->id](const clientall& reply) { return FightScene::start(reply, {.mapId = cell}); });
}

void LevelFight::startRift(const GameData::S_Data_Rift& rift)
{
    clientall envelope;
    describeFloor(*envelope.mutable_req_rift_fight(), rift);
    request(clientall::MSG_REQ_RIFT_FIGHT, envelope, openPlainBattle);
}

void LevelFight::startTower(const GameData::S_Data_Pagoda& tower)
{
    RiftView::Cur_RiftID = tower.Layer_1;
    clientall envelope;
    describeFloor(*envelope.mutable_req_active_fight(), tower);
    // Only a fight that opens costs a try.
    request(clientall::MSG_REQ_ACTIVE_FIGHT, envelope, [floor = tower.Layer_1](const clientall& reply) {
        if (!FightScene::start(reply))
            return false;
        GameUser::getInstance()->addPagodaTimes(floor, -1);
        return true;
    });
}

void LevelFight::startDailyRaid()
{
    // Reported before the tries are checked, so analytics also counts attempts that end at the
    // prompt below.
    if (!reportAttempt("DailyFight "))
        return;
    // Daily tries are counted by chapter, so the levels of one daily chapter draw on the same
    // number.
    if (GameUser::getInstance()->getDayLeveltimes(level_.world) <= 0) {
        prompt::fading("tips_47");
        return;
    }
    clientall envelope;
    auto& fight = *envelope.mutable_req_dailyraid_fight();
    fight.set_dailyraid_id(level_.world);
    // The message names the chapter and the level's number from StageTables, not the level's table
    // ID.
    fight.set_level(StageTables::numberOf(level_.ID));
    fight.set_assist_playerid(helperId());
    request(clientall::MSG_REQ_DAILYRAID_FIGHT, envelope, openPlainBattle);
}

void LevelFight::startStory()
{
    if (!reportAttempt("RaidFight "))
        return;
    // A limited level without a limit in the tables counts as allowing no fights, so usedUp()
    // alone would offer a purchase for it. Asking for listed as well lets such a level go on to
    // the server.
    if (const campaign::Tries tries = campaign::triesAt(level_.ID); tries.listed && tries.usedUp())
        return FuBenTimesTip::show(level_, this);

    clientall envelope;
    auto& fight = *envelope.mutable_req_raid_fight();
    fight.set_raid_id(level_.ID);
    fight.set_assist_playerid(helperId());
    request(clientall::MSG_REQ_RAID_FIGHT, envelope, [level = level_](const clientall& reply) {
        // Records the level that was accepted last, which the chapter rows use to decide what is
        // new.
        GameUser::getInstance()->cur_level = level;
        // After the last level, the "next" one is the first again.
        const bool next = !FubenView::isEliteFuben && !campaign::isCleared(level.ID, false) &&
                          level.ID == GameData::getInstance()->getCurLevelID(false);
        return FightScene::start(reply, {.levelId = level.ID, .cutscenes = next});
    });
}

bool LevelFight::reportAttempt(const std::string& event) const
{
    TDCCGameAnalytics::onEvent(event, {{"raid ", level_.level_name}});
    if (level_.world < 0)
        engine::log("level {} has no chapter", level_.ID);
    // The negative chapter has been logged by now, and callers drop the fight on false, before the
    // number could reach a message.
    return level_.world >= 0;
}

void LevelFight::request(int type, const clientall& envelope, const std::function<bool(const clientall&)>& openBattle)
{
    // For the other kinds of fight, a refusal for too little stamina also opens the stamina offer.
    // Story and map raids leave it out.
    const bool offersStamina = type != clientall::MSG_REQ_RAID_FIGHT && type != clientall::MSG_REQ_MAPRAID_FIGHT;
    // The capture copies openBattle, since the caller's temporary function no longer exists when a
    // later reply comes in.
    send(type, envelope, [=, dialog = WeakPtr(this)](const clientall& reply) {
        if (offersStamina && wire::resultOf(reply, type) == kTooLittleStamina)
            StaminaTip::show(dialog.get());
        const bool succeeded = wire::succeeded(reply, type);
        // An accepted fight that cannot be played back is still a refusal, and the player hears of it.
        const bool opened = succeeded && openBattle(reply);
        if (succeeded && !opened)
            prompt::fading(kUnplayable);
        // A choice without a layout, made for a beginner, has nothing for the player to close.
        if (dialog && (opened || !dialog->rootWidget))
            dialog->close();
    });
}
