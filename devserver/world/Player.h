#pragma once

#include "devserver/account/Account.h"
#include "devserver/world/GameEvent.h"

namespace devserver {

class World;

/// What a change tells the client by pushes. Some screens apply their reply to the model themselves, and a push on top
/// of that would count twice. Balances and level-ups are absolute, so they are always pushed.
enum class Tell {
    Everything,
    /// For a fight's settlement, whose results screen adds the experience.
    AllButExperience,
    /// For goods and stamina that the screen adds or takes away.
    BalancesOnly,
};

/// The first thing that a cost asks too much of.
enum class Shortage { None, Gold, Diamonds, Honour, Stamina, Items, Souls, Pieces };

/// An account at work: the one wallet and inventory through which every feature grants and charges, so that the pushes
/// are right in one place. It works alike for the sender of a request and for any other player, online or not. A cheap
/// handle, valid as long as the world.
class Player {
public:
    Player(World& world, Account& account) : world_(&world), account_(&account) {}

    World& world() const { return *world_; }
    Account& account() const { return *account_; }
    Account* operator->() const { return account_; }

    /// Gives the award and answers what was given, new pets with their details. A badge that the player owns already
    /// becomes its upgrade materials; ids that no table has are left out.
    clientpackage::award_given grant(Award award, Tell tell = Tell::Everything) const;

    /// Gives one new pet.
    Pet& grantPet(int kind, Tell tell = Tell::Everything) const;

    /// A negative amount counts as a shortage, so a count from a request needs no check of its own.
    Shortage shortageFor(const Cost& cost) const;

    /// Takes the whole cost or nothing. Pieces have no push: their screen takes them away itself.
    [[nodiscard]] Shortage charge(const Cost& cost, Tell tell = Tell::Everything) const;

    /// May lift stamina above its limit.
    void addStamina(int points, Tell tell = Tell::Everything) const;

    /// Numbers, dates and delivers the mail.
    void receiveMail(Mail mail) const;

    /// Does nothing while the player is not in the game.
    void push(const clientpackage::clientall& envelope) const;

    void announce(const GameEvent& event) const;

    /// Brings the account up to the clock: refills, expired mail and the daily reset.
    void catchUp() const;

private:
    void startDay() const;
    void gainExperience(int exp) const;
    void pushBalances(int gold, int diamonds, int honour) const;
    void pushStamina() const;
    void pushRemaining(const Cost& cost) const;
    void replaceOwnedBadges(Award& award) const;

    World* world_;
    Account* account_;
};

} // namespace devserver
