/*
 * Requests the settlement of a decided fight and spreads the reply. requestSettlement() keeps a
 * snapshot of the fight in the callback; onSettled() first updates the player's model and then, if
 * the same scene is still up, fills the totals and the award list that the top bar and the results
 * use. An arena fight also asks for fresh arena data.
 */
#include "model/Helpers.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/FightScene/hud/FightTop.h"
#include "scenes/FightScene/playback/fightView.h"
#include "ui/Screen.h"

namespace {

using Given = FightScene::S_Fight_Given;

constexpr int kArenaOpponents = 5;

/// What a settlement needs to know of its fight, which may be gone when the reply comes.
struct SettledFight {
    // These defaults read the globals when the object is made, so it must not be made before
    // decide() has set fightResult.
    int type = GameData::fightType;
    bool won = FightScene::fightResult > FightScene::kLost;
    int levelId = FightScene::raid_id;
    int riftId = screenLinks().currentRiftId();
    std::string mapId = FightScene::MapId;
    WeakPtr<FightScene> scene = FightScene::getInstance();
};

template <class Stacks>
void listGoods(Given::Kind kind, const Stacks& stacks)
{
    std::vector<Given>& awards = FightScene::FightAward;
    for (const auto& stack : stacks) {
        // Stacks of one kind and id share an entry: items 7, 7 and 9 make two entries and raise
        // fightEgg by 2, whatever their amounts.
        const auto listed = std::ranges::find_if(
            awards, [&](const Given& award) { return award.kind == kind && award.id == stack.id(); });
        if (listed != awards.end()) {
            model::addTo(listed->count, stack.num());
        } else {
            awards.push_back({kind, stack.id(), stack.num()});
            ++FightScene::fightEgg;
        }
    }
}

void listAwards(const clientpackage::fight_settle& result)
{
    const clientpackage::award_given& award = result.award();
    FightScene::fightPlayerExp = result.player_exp();
    FightScene::fightExp = result.pet_exp();
    FightScene::fightGold = award.money();
    FightScene::fightEgg = 0;
    if (!result.has_award())
        return;

    // The pet slots come first, even when unfilled, and goods are appended behind them. fightEgg
    // doubles as the index of the next free slot, so pets must be listed before goods raise it.
    // Pets beyond the slots are left out.
    FightScene::FightAward.resize(FightScene::kPetAwardSlots);
    for (const auto& pet : award.pets()) {
        if (FightScene::fightEgg < FightScene::kPetAwardSlots)
            FightScene::FightAward[FightScene::fightEgg++] = {Given::kPet, pet.pet_info().petid(), pet.innerid()};
    }
    listGoods(Given::kItem, award.items());
    listGoods(Given::kSoulChip, award.chips());
    listGoods(Given::kPiece, award.pieces());
}

void advanceStory(GameUser& user)
{
    // Levels above kNoEliteProgress have a record of their own. Neither record moves back: after
    // level 30, winning level 12 again changes nothing.
    const GameData::S_Data_Level& level = user.cur_level;
    if (level.ID > GameData::kNoEliteProgress)
        user.last_highraid_id = std::max(user.last_highraid_id, level.ID);
    else if (level.ID > user.last_raid_level.ID)
        user.last_raid_level = level;
}

void updateModel(GameUser& user, const SettledFight& fight, const clientpackage::fight_settle& result)
{
    for (const auto& pet : result.pets())
        user.addPet(pet);
    // Pets are updated after a loss too, but experience and the raid count need a win.
    if (fight.won) {
        user.addExp(result.player_exp());
        user.addRaidTimes(fight.levelId, -1);
    }

    switch (fight.type) {
    case GameData::FightStory:
        if (fight.won)
            advanceStory(user);
        break;
    case GameData::FightMapRaid:
        if (const MapGridPtr cell = user.getMapGridData(fight.mapId); cell && fight.won)
            cell->award_taken = true;
        break;
    case GameData::FightArena: fightView::pvprefresh(); break;
    case GameData::FightDailyRaid: user.getDailyRaidinfo(); break;
    case GameData::FightRift: user.addRiftTimes(fight.riftId, -1); break;
    default: break;
    }
}

void onSettled(const SettledFight& fight, const clientall& reply)
{
    GameUser* user = GameUser::current();
    if (!user || !reply.has_ret_fight_settle())
        return;
    const bool settled = wire::succeeded(reply, clientall::MSG_REQ_FIGHT_SETTLE);
    // A refused settlement is treated as an empty message, so that the totals become 0 and no
    // award is listed.
    const auto& result = settled ? reply.ret_fight_settle().result() : clientpackage::fight_settle::default_instance();
    if (settled)
        updateModel(*user, fight, result);
    // The model is already up to date at this point. The award fields are shared by all fights, so
    // a late reply must not overwrite those of a newer one.
    if (!fight.scene || fight.scene != FightScene::getInstance())
        return;
    listAwards(result);
    // The drops counted only what fell; the top bar now shows all that the fight gave, as the results do.
    if (fightView* view = FightScene::currentView(); view && view->topBar) {
        view->topBar->setGold(FightScene::fightGold);
        view->topBar->setEgg(FightScene::fightEgg);
    }
    FightScene::conclude(settled && fight.won && FightScene::show_cutscene);
}

} // namespace

void fightView::requestSettlement()
{
    clientall request;
    request.mutable_req_fight_settle();
    // The snapshot is taken here and held by value, with no pointer to the view, so the reply can
    // be handled after the view is gone.
    send(clientall::MSG_REQ_FIGHT_SETTLE, request,
         [fight = SettledFight{}](const clientall& reply) { onSettled(fight, reply); });
}

// The model applies both replies. Each is awaited under the loading overlay, so that the arena screens are not
// used before their data is back.
void fightView::pvprefresh()
{
    const auto awaited = [](const clientall&) {};
    clientall info;
    info.mutable_req_jjc_info();
    send(clientall::MSG_REQ_JJC_INFO, info, awaited);

    clientall opponents;
    opponents.mutable_req_jjc_challist()->set_list_length(kArenaOpponents);
    send(clientall::MSG_REQ_JJC_CHALLIST, opponents, awaited);
}
