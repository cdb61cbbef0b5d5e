#pragma once

#include "devserver/account/Account.h"
#include "devserver/world/GameEvent.h"

#include <optional>
#include <string_view>

namespace devserver {

/// What a mission or an achievement asks for: its row's `goal` and `goal_id`, which the client does not read.
class Goal {
public:
    /// Throws for a name that the server cannot follow.
    Goal(std::string_view name, int subject);

    /// The count that follows from an event. It never goes down.
    int countAfter(int count, const GameEvent& event, const Account& account) const;

private:
    /// A goal counts events, or else it is read off the account.
    std::optional<GameEvent::Kind> counted_;
    int (*measure_)(const Account& account, int subject) = nullptr;
    int subject_;
};

/// The goals of a table's rows, by their ID.
std::map<int, Goal> readGoals(const std::string& fileName);

} // namespace devserver
