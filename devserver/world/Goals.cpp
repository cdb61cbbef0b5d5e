/*
 * Turns the goal name in a table row into one of two ways to follow progress: adding up events of
 * one kind, or reading a figure off the account. The constructor makes that choice once, and
 * countAfter applies it to the events it is given. readGoals builds such goals for a whole table.
 */
#include "devserver/world/Goals.h"

#include "core/tables/StageTables.h"
#include "core/tables/TableFile.h"

#include <algorithm>
#include <stdexcept>

namespace devserver {
namespace {

struct Counted {
    std::string_view name;
    GameEvent::Kind event;
};

constexpr Counted kCounted[] = {
    {"story_win", GameEvent::StageWon},
    {"elite_win", GameEvent::EliteStageWon},
    {"daily_win", GameEvent::DailyRaidWon},
    {"rift_win", GameEvent::RiftWon},
    {"arena_fight", GameEvent::ArenaFought},
    {"boost", GameEvent::PetStrengthened},
    {"quality", GameEvent::QualityRaised},
    {"evolve", GameEvent::PetEvolved},
    {"draw", GameEvent::EggsDrawn},
    {"hatch", GameEvent::PetHatched},
    {"feed", GameEvent::PetFed},
    {"explore", GameEvent::CellVisited},
    {"gather", GameEvent::Harvested},
    {"gift", GameEvent::StaminaSent},
};

struct Measured {
    std::string_view name;
    int (*measure)(const Account& account, int subject);
};

// Answers 1 once the level is reached and 0 before. Numbers from kNoEliteProgress up are compared
// with elite progress, the rest with normal progress.
int hasCleared(const Account& account, int level)
{
    return level <= (level >= StageTables::kNoEliteProgress ? account.stages.lastElite : account.stages.lastNormal);
}

constexpr Measured kMeasured[] = {
    {"clear_level", hasCleared},
    {"player_level", [](const Account& account, int) { return account.level; }},
    {"collect", [](const Account& account, int) { return static_cast<int>(account.handbook.size()); }},
    {"friends", [](const Account& account, int) { return static_cast<int>(account.social.friends.size()); }},
    {"introduce", [](const Account& account, int) { return account.intro.empty() ? 0 : 1; }},
};

} // namespace

Goal::Goal(std::string_view name, int subject) : subject_(subject)
{
    // The name serves only for this lookup. The goal keeps an event kind or a function pointer, so
    // the view need not outlive the call.
    if (const auto* counted = std::ranges::find(kCounted, name, &Counted::name); counted != std::end(kCounted))
        counted_ = counted->event;
    else if (const auto* read = std::ranges::find(kMeasured, name, &Measured::name); read != std::end(kMeasured))
        measure_ = read->measure;
    else
        throw std::invalid_argument("unknown goal: " + std::string(name));
}

int Goal::countAfter(int count, const GameEvent& event, const Account& account) const
{
    // A measured goal is read afresh whatever the event's kind, and the maximum keeps its peak: a
    // count of 5 stays 5 when the account now shows 3.
    if (measure_)
        return std::max(count, measure_(account, subject_));
    return event.kind == counted_ ? count + event.count : count;
}

std::map<int, Goal> readGoals(const std::string& fileName)
{
    std::map<int, Goal> goals;
    // When two rows share an ID, the later one replaces the earlier.
    table::loadDataFile(fileName, [&goals](const table::Row& row) {
        goals.insert_or_assign(row.integer("ID"), Goal(row.text("goal"), row.integer("goal_id")));
    });
    return goals;
}

} // namespace devserver
