/*
 * Holds the accounts and hands them out as Player handles, each brought up to the clock by enter.
 * It also routes pushes to whoever is connected, passes game events to the listeners and runs
 * delayed actions. Only WorldState is saved; links, listeners and actions last as long as the
 * World object.
 */
#include "devserver/world/World.h"

#include "devserver/Rules.h"
#include "devserver/world/Presets.h"
#include "pb/client.pb.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kFirstPlayerId = 1001;

} // namespace

World::World(const engine::Clock& clock, WorldState state)
    : clock_(clock), state_(std::move(state)), random_(static_cast<std::mt19937::result_type>(clock.seed()))
{
    if (state_.accounts.empty())
        for (Account& account : computerPlayers())
            addAccount(std::move(account));
}

int World::secondsUntil(std::time_t time) const
{
    // The comparison is made in time_t, so a time long past becomes 0 before the narrowing to int.
    return static_cast<int>(std::max<std::time_t>(time - now(), 0));
}

int World::roll(int low, int high)
{
    // An empty or reversed range gives `low` without using up a random number; the distribution
    // itself requires low <= high.
    return high <= low ? low : std::uniform_int_distribution(low, high)(random_);
}

std::optional<Player> World::player(int id)
{
    const auto found = state_.accounts.find(id);
    if (found == state_.accounts.end())
        return std::nullopt;
    return enter(found->second);
}

Player World::enter(Account& account)
{
    const Player player(*this, account);
    player.catchUp();
    return player;
}

// Searches in id order, so the lowest id wins among equal values. An empty value finds nobody,
// which keeps accounts with an unset field from matching.
std::optional<Player> World::firstWith(std::string Account::*field, std::string_view value)
{
    for (const auto& [id, account] : state_.accounts)
        if (!value.empty() && account.*field == value)
            return player(id);
    return std::nullopt;
}

std::optional<Player> World::playerOf(std::string_view nickname)
{
    return firstWith(&Account::nickname, nickname);
}

std::optional<Player> World::playerNamed(std::string_view name)
{
    return firstWith(&Account::name, name);
}

std::vector<Player> World::players()
{
    std::vector<Player> all;
    all.reserve(state_.accounts.size());
    for (auto& [id, account] : state_.accounts)
        all.push_back(enter(account));
    return all;
}

int World::userIdOf(const std::string& nickname)
{
    // The position is taken before the name is appended. With two users, a new one gets position 2
    // and id 3. Since ids are positions, entries must never be removed or reordered.
    const auto position = std::ranges::find(state_.users, nickname) - state_.users.begin();
    if (position == std::ssize(state_.users))
        state_.users.push_back(nickname);
    return static_cast<int>(position) + 1;
}

Player World::addAccount(Account account)
{
    // Both the id and the rank are read before the account is inserted. The first account gets
    // 1001 and rank 1, the next 1002 and rank 2.
    const int id = state_.accounts.empty() ? kFirstPlayerId : state_.accounts.rbegin()->first + 1;
    account.id = id;
    account.arena.rank = static_cast<int>(state_.accounts.size()) + 1;
    account.stamina.points = staminaLimit(account.level);
    account.map.visits.points = kVisitLimit;
    account.map.gathers.points = kGatherLimit;
    return enter(state_.accounts.emplace(id, std::move(account)).first->second);
}

void World::connect(int id, Link& link)
{
    // The new link is entered before the old one is closed. A disconnect for the old link then
    // finds no entry and leaves the new one in place.
    if (Link* earlier = std::exchange(links_[id], &link); earlier && earlier != &link)
        earlier->close();
}

void World::disconnect(const Link& link)
{
    std::erase_if(links_, [&link](const auto& entry) { return entry.second == &link; });
}

// A player without a link simply misses the push.
void World::push(int id, const clientpackage::clientall& envelope)
{
    if (const auto found = links_.find(id); found != links_.end() && envelope.ByteSizeLong() > 0)
        found->second->push(envelope);
}

void World::pushToAll(const clientpackage::clientall& envelope)
{
    for (const auto& [id, link] : links_)
        link->push(envelope);
}

void World::announce(Player player, const GameEvent& event)
{
    if (player->isComputer())
        return;
    // A listener must not call listen, as that could move the vector under this loop.
    for (const Listener& listener : listeners_)
        listener(player, event);
}

void World::later(int seconds, std::function<void()> action)
{
    actions_.emplace(now() + seconds, std::move(action));
}

bool World::runDueActions()
{
    bool ran = false;
    // Each action is taken out of the map before it runs, so it may call later itself. One added
    // with 0 seconds still runs in this call, and actions due at the same second run in the order
    // they were added.
    for (; !actions_.empty() && actions_.begin()->first <= now(); ran = true)
        actions_.extract(actions_.begin()).mapped()();
    return ran;
}

} // namespace devserver
