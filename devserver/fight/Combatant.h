#pragma once

#include "devserver/fight/Dice.h"
#include "devserver/fight/Fighter.h"

#include <map>

namespace devserver {

enum class Side { Own, Enemy };

/// A fighter while it fights. Its hit points and charge are exactly those that the client counts.
struct Combatant {
    /// A lasting effect. It counts down after each turn of its bearer's side.
    struct State {
        int turns = 0;
        /// Hit points per turn for damage and healing over time, else a percentage.
        int strength = 0;
        /// Given by its own side during this turn, which therefore does not count.
        bool fresh = false;
    };

    Combatant(const Fighter& entering, Side itsSide) : fighter(&entering), side(itsSide), hp(entering.hp) {}

    const Fighter* fighter;
    Side side;
    int hp;
    int charge = 0;
    bool bigSkillReady = false;
    /// Its death has been announced.
    bool gone = false;
    /// By E_Data_EffectType.
    std::map<int, State> states = {};

    bool alive() const { return hp > 0; }
    int place() const { return fighter->place; }
    int element() const { return fighter->element(); }
    bool fullyCharged() const { return charge >= fighter->power(); }
    bool stunned() const;
    int attack() const;

    /// Negative damage heals.
    void hurt(int damage);

    /// The percentage that an effect adds, less what its opposite takes.
    int balance(int up, int down) const;
};

using Party = std::vector<Combatant>;

std::vector<Combatant*> living(Party& party);

/// The living pets that a skill reaches. Both parties must have one.
std::vector<Combatant*> targetsOf(const Skill& skill, Combatant& actor, Party& allies, Party& foes, Dice& dice);

struct Blow {
    bool dodged = false;
    bool critical = false;
    /// At least 1 unless dodged.
    int damage = 0;
};

Blow strike(const Combatant& attacker, const Combatant& target, const Skill& skill, Dice& dice);

/// The value's share, kept to what a fight can count.
int percentOf(int value, int percent);

} // namespace devserver
