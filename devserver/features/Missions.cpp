// Daily missions and achievements: counting what happens in the other features, and paying out.

#include "core/tables/Lookup.h"
#include "devserver/features/Feature.h"
#include "devserver/world/Goals.h"

namespace devserver {
namespace {

constexpr int kUnfinished = 1;
constexpr int kAlreadyClaimed = 2;

/// Where the daily missions differ from the achievements.
struct Daily {
    static constexpr const char* kFile = "dailymission.json";
    static const auto& rows() { return tables().missionList; }
    static auto& tasks(Player player) { return player->today.missions; }
    static auto& pushIn(clientall& envelope) { return *envelope.mutable_push_single_dailymission_info(); }
    static Award awardOf(const RewardTables::S_Data_Mission& row)
    {
        return Award{.exp = row.exp_num}.add(row.item_typ, row.item_id, row.num);
    }
};

/// And the other way round.
struct Achievements {
    static constexpr const char* kFile = "mainmission.json";
    static const auto& rows() { return tables().achiveList; }
    static auto& tasks(Player player) { return player->rewards.achievements; }
    static auto& pushIn(clientall& envelope) { return *envelope.mutable_push_single_achive_info(); }
    static Award awardOf(const RewardTables::S_Data_Achive& row)
    {
        return Award{.exp = row.EXP_NUM}.add(row.ITEM_TYP, row.ITEM_ID, row.NUM);
    }
};

template <class Tasks>
const auto* rowOf(int id)
{
    // Rows are found by position: id 1 is row 0. An id below 1 gives null before it can become a
    // negative index.
    return id >= 1 ? table::at(Tasks::rows(), id - 1) : nullptr;
}

// The message is filled from the player's current state, so a changed count must be stored before
// this is called.
template <class Tasks>
void pushTask(Player player, int id)
{
    clientall envelope;
    fill(*Tasks::pushIn(envelope).mutable_info(), player, id);
    player.push(envelope);
}

/// Follows every goal of a table, and pushes the progress of those that the player can see.
template <class Tasks>
World::Listener counter()
{
    // The goals are read once, when the listener is made, and live inside it; events don't touch
    // the file again.
    return [goals = readGoals(Tasks::kFile)](Player player, const GameEvent& event) {
        for (const auto& [id, goal] : goals) {
            const auto* row = rowOf<Tasks>(id);
            Task& task = Tasks::tasks(player)[id];
            if (!row || task.claimed)
                continue;
            const int before = task.count;
            // The cap makes equality mean done: a task at 4 of 5 that gains 3 stops at 5. Once
            // there the count no longer changes, so further events push nothing for it, apart from
            // a new level.
            task.count = std::min(goal.countAfter(before, event, player.account()), row->FINISH_TIMES);
            // A new level may bring a task into view that was done before.
            const bool uncovered = event.kind == GameEvent::LevelReached && task.count == row->FINISH_TIMES;
            // Progress below the show level is counted all the same, only not pushed.
            if (player->level >= row->SHOW_LV && (task.count != before || uncovered))
                pushTask<Tasks>(player, id);
        }
    };
}

void pushFreshMissions(Player player, const GameEvent&)
{
    for (const auto& row : Daily::rows())
        if (row.ID > 0)
            pushTask<Daily>(player, row.ID);
}

// Shared by both kinds of task. The id is passed separately because the two replies name that
// field differently; all this needs of a reply is mutable_award.
template <class Tasks>
void claim(Request& request, int id, auto& reply)
{
    const Player player = request.player();
    const auto* row = rowOf<Tasks>(id);
    // Since rows are found by position, a row can exist there and still carry another ID; such an
    // id is refused as well.
    if (!row || row->ID != id)
        return request.refuse(kInvalid);
    Task& task = Tasks::tasks(player)[id];
    if (task.claimed)
        return request.refuse(kAlreadyClaimed);
    // Progress also runs while a task is hidden, so a full count isn't enough: below the show
    // level the claim is refused as unfinished.
    if (task.count < row->FINISH_TIMES || player->level < row->SHOW_LV)
        return request.refuse(kUnfinished);
    // Marked before the grant, so that any event the grant sets off finds the task claimed and
    // counter passes over it.
    task.claimed = true;
    const Award award = Tasks::awardOf(*row);
    player.grant(award);
    fill(*reply.mutable_award(), award);
}

void claimMission(Request& request)
{
    auto& reply = *request.reply.mutable_ret_dailymission_getaward();
    reply.set_mission_id(request.message.req_dailymission_getaward().mission_id());
    claim<Daily>(request, reply.mission_id(), reply);
}

void claimAchievement(Request& request)
{
    auto& reply = *request.reply.mutable_ret_achive_getaward();
    reply.set_achive_id(request.message.req_achive_getaward().achive_id());
    claim<Achievements>(request, reply.achive_id(), reply);
}

void listMissions(Request& request)
{
    fill(*request.reply.mutable_ret_get_dailymission_info()->mutable_info(), request.player());
}

void listAchievements(Request& request)
{
    fill(*request.reply.mutable_ret_get_achive_info()->mutable_info(), request.player());
}

} // namespace

void addMissions(Features& features)
{
    features.on(clientall::MSG_REQ_GET_DAILYMISSION_INFO, listMissions);
    features.on(clientall::MSG_REQ_GET_ACHIVE_INFO, listAchievements);
    features.on(clientall::MSG_REQ_DAILYMISSION_GETAWARD, claimMission);
    features.on(clientall::MSG_REQ_ACHIVE_GETAWARD, claimAchievement);
    features.when(GameEvent::NewDay, pushFreshMissions);
    // One listener for each table, each with its own goals, so a single event can advance a daily
    // mission and an achievement together.
    features.whenAnythingHappens(counter<Daily>());
    features.whenAnythingHappens(counter<Achievements>());
}

} // namespace devserver
