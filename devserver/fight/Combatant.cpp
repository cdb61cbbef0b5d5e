/*
 * Works out whom a skill reaches and what a blow does to its target. `targetsOf` picks living pets
 * from the two parties, `strike` computes a blow from both pets' values and current effects
 * without changing either, and `hurt` is what lowers health. Every chance is drawn from the dice
 * passed in, so adding, dropping or reordering a draw changes all that follows from the same dice.
 */
#include "devserver/fight/Combatant.h"

#include <algorithm>

namespace devserver {
namespace {

using Kinds = TableKinds;

constexpr int kLargestValue = 100'000'000;
constexpr int kCriticalPercent = 150;
constexpr int kSpreadPercent = 5;

/// Fire burns wood, wood drinks water, water quenches fire; light and dark hurt each other.
bool beats(int element, int other)
{
    constexpr std::pair<int, int> kWins[] = {
        {Kinds::ElementFire, Kinds::ElementWood},  {Kinds::ElementWood, Kinds::ElementWater},
        {Kinds::ElementWater, Kinds::ElementFire}, {Kinds::ElementLight, Kinds::ElementDark},
        {Kinds::ElementDark, Kinds::ElementLight},
    };
    return std::ranges::count(kWins, std::pair(element, other)) > 0;
}

int elementPercent(int attacker, int target)
{
    // The attacker's advantage is tested first, which matters for light and dark: each beats the
    // other, so both deal 125 and neither 85.
    return beats(attacker, target) ? 125 : beats(target, attacker) ? 85 : 100;
}

bool happens(int hundredths, int extraPercent, Dice& dice)
{
    // The base chance is in hundredths of a percent, the extra in whole percent: 1500 with 20
    // extra gives 3500, or 35%.
    return dice.below(10000) < hundredths + 100LL * extraPercent;
}

template <class Test>
std::vector<Combatant*> those(std::vector<Combatant*> pets, Test wanted)
{
    std::erase_if(pets, [&](const Combatant* pet) { return !wanted(*pet); });
    return pets;
}

/// The other row stands in for an empty one.
std::vector<Combatant*> row(const std::vector<Combatant*>& pets, bool front)
{
    // Places below `kRowLength` form the front row. If no pet stands in the wanted row, all those
    // given are in the other one and are returned.
    const auto inRow = those(pets, [&](const Combatant& pet) { return (pet.place() < kRowLength) == front; });
    return inRow.empty() ? pets : inRow;
}

Combatant* weakest(const std::vector<Combatant*>& pets)
{
    // Compares shares of full health, so 300 of 1000 is weaker than 200 of 400. The list must not
    // be empty.
    return std::ranges::min(pets, {}, [](const Combatant* pet) { return 1.0 * pet->hp / pet->fighter->hp; });
}

} // namespace

int percentOf(int value, int percent)
{
    // Multiplies in 64 bits and clamps before narrowing; a negative percentage gives 0.
    return static_cast<int>(std::clamp<long long>(1LL * value * percent / 100, 0, kLargestValue));
}

bool Combatant::stunned() const
{
    return states.contains(Kinds::EffectFrozen) || states.contains(Kinds::EffectDazed);
}

int Combatant::attack() const
{
    // At least 1, which also keeps the divisor in `strike` above zero when the defence is 0.
    return std::max(1, percentOf(fighter->attack, 100 + balance(Kinds::EffectAttackUp, Kinds::EffectAttackDown)));
}

void Combatant::hurt(int damage)
{
    hp = std::clamp(hp - damage, 0, fighter->hp);
}

int Combatant::balance(int up, int down) const
{
    // Opposite effects offset each other, and a missing one counts as 0: 30 up and 20 down leave
    // 10.
    const auto strength = [this](int effect) { return states.contains(effect) ? states.at(effect).strength : 0; };
    return strength(up) - strength(down);
}

std::vector<Combatant*> living(Party& party)
{
    std::vector<Combatant*> pets;
    for (Combatant& pet : party) {
        if (pet.alive())
            pets.push_back(&pet);
    }
    return pets;
}

std::vector<Combatant*> targetsOf(const Skill& skill, Combatant& actor, Party& allies, Party& foes, Dice& dice)
{
    switch (skill.range) {
    case RangeAllFoes: return living(foes);
    case RangeFrontRow: return row(living(foes), true);
    case RangeBackRow: return row(living(foes), false);
    case RangeColumn: {
        // The column is taken from a living pet, so it has at least one target; the pet behind it
        // is hit as well.
        const int column = dice.oneOf(row(living(foes), true))->place() % kRowLength;
        return those(living(foes), [&](const Combatant& pet) { return pet.place() % kRowLength == column; });
    }
    case RangeSelf: return {&actor};
    case RangeWeakestAlly: return {weakest(living(allies))};
    case RangeTeam: return living(allies);
    case RangeKin:
        // The actor belongs to its kin even if the skill has another element.
        return those(living(allies),
                     [&](const Combatant& pet) { return &pet == &actor || pet.element() == skill.element; });
    default: return {dice.oneOf(row(living(foes), true))};
    }
}

Blow strike(const Combatant& attacker, const Combatant& target, const Skill& skill, Dice& dice)
{
    // A dodge ends the blow before the critical roll and the spread, so it uses fewer draws than a
    // hit.
    if (happens(target.fighter->dodge, target.balance(Kinds::EffectDodgeUp, Kinds::EffectDodgeDown), dice))
        return {.dodged = true};
    const bool critical =
        happens(attacker.fighter->crit, attacker.balance(Kinds::EffectCritUp, Kinds::EffectCritDown), dice);

    const long long attack = attacker.attack();
    const int defence =
        percentOf(target.fighter->defence, 100 + target.balance(Kinds::EffectDefenceUp, Kinds::EffectDefenceDown));
    // Defence dampens without ever cancelling: attack 200 against defence 100 gives 40000 / 300 =
    // 133, and a skill value of 150 makes it 199. The square needs the 64-bit type.
    int damage = percentOf(static_cast<int>(attack * attack / (attack + defence)), skill.value);
    damage = percentOf(damage, elementPercent(attacker.element(), target.element()));
    damage = percentOf(damage, critical ? kCriticalPercent : 100);
    // Spreads the damage evenly from 95 to 105 percent.
    damage = percentOf(damage, 100 - kSpreadPercent + dice.below(2 * kSpreadPercent + 1));
    // The client never changes a pet's maximum, so more or less health shows as smaller or larger wounds.
    const int health = std::max(1, 100 + target.balance(Kinds::EffectMaxHpUp, Kinds::EffectMaxHpDown));
    // 25% more health gives 10000 / 125 = 80% damage, half the health gives 200%.
    damage = percentOf(damage, 10000 / health);
    return {.critical = critical, .damage = std::max(1, damage)};
}

} // namespace devserver
