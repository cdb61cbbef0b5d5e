#pragma once

#include "devserver/world/Player.h"
#include "engine/base/Clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

namespace devserver {

struct PendingFight;

/// Everything that outlives the server's process.
struct WorldState {
    /// The channel accounts that have logged in. A user id is a position here, counted from 1.
    std::vector<std::string> users;
    /// By player id.
    std::map<int, Account> accounts;
    SAVED_FIELDS(users, accounts)
};

/// All accounts, who is in the game, and the time and chance that the features share.
class World {
public:
    using Listener = std::function<void(Player player, const GameEvent& event)>;

    /// The way to a player who is in the game.
    class Link {
    public:
        virtual void push(const clientpackage::clientall& envelope) = 0;
        virtual void close() = 0;

    protected:
        ~Link() = default;
    };

    /// A state without accounts gets its computer players.
    World(const engine::Clock& clock, WorldState state);

    const engine::Clock& clock() const { return clock_; }
    std::time_t now() const { return clock_.now(); }
    /// 0 for a time that has passed.
    int secondsUntil(std::time_t time) const;

    /// Seeded from the clock, so a test repeats.
    std::mt19937& random() { return random_; }
    /// From `low` to `high`, both included.
    int roll(int low, int high);

    const WorldState& state() const { return state_; }

    /// Any player, brought up to the clock: online, offline or the computer's.
    std::optional<Player> player(int id);
    std::optional<Player> playerOf(std::string_view nickname);
    std::optional<Player> playerNamed(std::string_view name);
    /// All of them, in the order of their ids.
    std::vector<Player> players();

    /// Registers the channel account on its first login.
    int userIdOf(const std::string& nickname);

    /// Gives the account its id, the lowest arena rank and full refills.
    Player addAccount(Account account);

    /// Closes the link over which that player was in the game until now.
    void connect(int id, Link& link);
    void disconnect(const Link& link);

    /// An empty envelope is not sent.
    void push(int id, const clientpackage::clientall& envelope);
    void pushToAll(const clientpackage::clientall& envelope);

    /// Nothing is announced for computer players.
    void listen(Listener listener) { listeners_.push_back(std::move(listener)); }
    void announce(Player player, const GameEvent& event);

    /// Runs the action that many seconds from now; with 0, right after the reply under way. It is not saved.
    void later(int seconds, std::function<void()> action);
    /// Whether any action ran.
    bool runDueActions();

    /// The fight that a player's client is replaying, or null. It is not saved.
    std::shared_ptr<const PendingFight>& pendingFightOf(int id) { return pendingFights_[id]; }

private:
    std::optional<Player> firstWith(std::string Account::*field, std::string_view value);
    /// The account's player, brought up to the clock.
    Player enter(Account& account);

    const engine::Clock& clock_;
    WorldState state_;
    std::mt19937 random_;
    std::map<int, Link*> links_;
    std::vector<Listener> listeners_;
    std::multimap<std::time_t, std::function<void()>> actions_;
    std::map<int, std::shared_ptr<const PendingFight>> pendingFights_;
};

} // namespace devserver
