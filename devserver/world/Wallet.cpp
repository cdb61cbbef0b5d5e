/*
 * Moves everything a player can own or spend. Awards enter through grant, which filters them,
 * raises the account, tells the client and then the listeners; costs leave through charge, which
 * tests the whole cost before it takes anything. Changed balances go out whatever Tell says, while
 * goods and stamina are left out for BalancesOnly. Listeners are called after the account has
 * changed, so they see the new state.
 */
#include "devserver/Rules.h"
#include "devserver/account/WireLists.h"
#include "devserver/world/Player.h"
#include "devserver/world/Sections.h"
#include "devserver/world/World.h"
#include "pb/client.pb.h"

#include <algorithm>

using clientpackage::clientall;

namespace devserver {
namespace {

// Stops at kLargestAmount and ignores a negative amount. Held 3 below the limit, an award of 10
// adds 3; a holding already above the limit stays as it is, because the inner max keeps the
// clamp's bounds in order.
void raise(int& held, int amount)
{
    held += std::clamp(amount, 0, std::max(kLargestAmount - held, 0));
}

// Looking up an id creates its entry even if nothing is added, so callers first remove counts
// below 1.
void raise(Stacks& held, const Stacks& amounts)
{
    for (const auto& [id, count] : amounts)
        raise(held[id], count);
}

// The amounts must have passed covers, or a stack could go below zero and stay in the map.
void lower(Stacks& held, const Stacks& amounts)
{
    for (const auto& [id, count] : amounts) {
        int& left = held[id];
        left -= count;
        // Empty stacks are removed, which also clears the entry that the lookup creates when a
        // cost names an id with count 0.
        if (left == 0)
            held.erase(id);
    }
}

// A negative amount is never covered; charge would otherwise subtract it and so add to the
// balance.
bool covers(int held, int amount)
{
    return amount >= 0 && amount <= held;
}

bool covers(const Stacks& held, const Stacks& amounts)
{
    return std::ranges::all_of(amounts,
                               [&](const auto& stack) { return covers(countOf(held, stack.first), stack.second); });
}

/// The client cannot hold what its tables lack, so giving it would leave the two apart.
void dropUnknown(Award& award)
{
    // Pieces are looked up in the item table too, as they share its ids. Souls are looked up by
    // pet.
    const auto noItem = [](const auto& stack) { return stack.second < 1 || !tables().getItemData(stack.first); };
    std::erase_if(award.items, noItem);
    std::erase_if(award.pieces, noItem);
    std::erase_if(award.souls, [](const auto& stack) { return stack.second < 1 || !tables().getPetData(stack.first); });
    std::erase_if(award.pets, [](int kind) { return !tables().getPetData(kind); });
    std::erase_if(award.badges, [](int badge) { return !tables().getBadgeData(badge, 1); });
}

} // namespace

// Returns what was given, balances included, for use in a reply. Amounts are those of the award,
// even where a holding reached its limit and took less.
clientpackage::award_given Player::grant(Award award, Tell tell) const
{
    // Unknown badges have to go first, because replaceOwnedBadges uses their table rows without a
    // null test.
    dropUnknown(award);
    replaceOwnedBadges(award);
    raise(account_->gold, award.gold);
    raise(account_->diamonds, award.diamonds);
    raise(account_->honour, award.honour);
    raise(account_->items, award.items);
    raise(account_->souls, award.souls);
    raise(account_->pieces, award.pieces);

    clientpackage::award_given given;
    fillAmountsAndStacks(given, award);
    // Pets are adopted one at a time so that the message carries each new pet as the account holds
    // it.
    for (const int kind : award.pets)
        fill(*given.add_pets(), account_->adopt({.kind = kind}));

    if (tell != Tell::BalancesOnly) {
        clientall envelope;
        // Works on a copy, so the fields cleared below remain in the returned message. The three
        // balances are cleared because pushBalances sends their new totals.
        auto& goods = *envelope.mutable_push_getaward()->mutable_award() = given;
        goods.clear_money();
        goods.clear_diamond();
        goods.clear_honour();
        if (tell == Tell::AllButExperience)
            goods.clear_exp();
        // The award itself is tested: with the push already created inside it, the envelope no
        // longer counts as empty.
        if (goods.ByteSizeLong() > 0)
            push(envelope);
    }
    pushBalances(award.gold, award.diamonds, award.honour);
    gainExperience(award.exp);
    for (const int kind : award.pets)
        announce({GameEvent::PetGained, 1, kind});
    return given;
}

// Returns a reference to the pet inside the account, so a caller can go on to change it. The kind
// is not looked up in the tables here, as grant does.
Pet& Player::grantPet(int kind, Tell tell) const
{
    Pet& pet = account_->adopt({.kind = kind});
    if (tell != Tell::BalancesOnly) {
        clientall envelope;
        fill(*envelope.mutable_push_getaward()->mutable_award()->add_pets(), pet);
        push(envelope);
    }
    announce({GameEvent::PetGained, 1, kind});
    return pet;
}

/// Enters the award's new badges, and leaves only those in it.
void Player::replaceOwnedBadges(Award& award) const
{
    Stacks materials;
    // The exchange empties the award's list while the loop walks the old one, so new badges can be
    // put back. A badge that comes twice in one award is entered once and turned into materials
    // the second time.
    for (const int badge : std::exchange(award.badges, {})) {
        // An owned badge keeps its level, since emplace does not overwrite.
        if (account_->badges.emplace(badge, 1).second) {
            award.badges.push_back(badge);
            continue;
        }
        for (const auto& material : tables().getBadgeData(badge, 1)->skill_info.expend)
            if (material.type == TableKinds::AwardItem && material.num > 0)
                materials[material.id] += material.num;
    }
    if (materials.empty())
        return;
    raise(account_->items, materials);
    clientall envelope;
    fillStacks(*envelope.mutable_push_badge_change()->mutable_replace_item(), materials);
    push(envelope);
}

// One gain can bring several levels. If levels 1 and 2 need 100 and 150, a gain of 260 at level 1
// leads to level 3 with 10 left, with a push and an event for each level.
void Player::gainExperience(int exp) const
{
    raise(account_->exp, exp);
    for (;;) {
        const int need = tables().getPlayerExp(account_->level);
        // A need of 0 or less ends the climb; without this test the loop would never stop at such
        // a level.
        if (need <= 0 || account_->exp < need)
            return;

        // The values from before must be written before the level and stamina change, as both
        // fills read the live account.
        clientall envelope;
        auto& levelUp = *envelope.mutable_push_player_levelup();
        levelUp.set_level_before(account_->level);
        levelUp.set_pet_max_level_before(tables().getPlayerlimitPetLv(account_->level));
        fill(*levelUp.mutable_livepoint_info_before(), *this);

        account_->exp -= need;
        ++account_->level;
        // Fills up towards the new level's limit by at most kLevelUpStamina. With 70 points and a
        // limit of 60 the room is -10, so nothing is added and nothing is lost.
        const int room = staminaLimit(account_->level) - account_->stamina.points;
        raise(account_->stamina.points, std::clamp(room, 0, kLevelUpStamina));

        levelUp.set_level_now(account_->level);
        levelUp.set_pet_max_level(tables().getPlayerlimitPetLv(account_->level));
        fill(*levelUp.mutable_livepoint_info(), *this);
        push(envelope);
        announce({GameEvent::LevelReached, 1, account_->level});
    }
}

// When several things are short, the first in this order is reported.
Shortage Player::shortageFor(const Cost& cost) const
{
    const std::pair<bool, Shortage> checks[] = {
        {covers(account_->gold, cost.gold), Shortage::Gold},
        {covers(account_->diamonds, cost.diamonds), Shortage::Diamonds},
        {covers(account_->honour, cost.honour), Shortage::Honour},
        {covers(account_->stamina.points, cost.stamina), Shortage::Stamina},
        {covers(account_->items, cost.items), Shortage::Items},
        {covers(account_->souls, cost.souls), Shortage::Souls},
        {covers(account_->pieces, cost.pieces), Shortage::Pieces},
    };
    for (const auto& [covered, shortage] : checks)
        if (!covered)
            return shortage;
    return Shortage::None;
}

// All or nothing: on any shortage the account stays untouched and nothing is pushed or announced.
Shortage Player::charge(const Cost& cost, Tell tell) const
{
    if (const Shortage shortage = shortageFor(cost); shortage != Shortage::None)
        return shortage;

    account_->gold -= cost.gold;
    account_->diamonds -= cost.diamonds;
    account_->honour -= cost.honour;
    account_->stamina.points -= cost.stamina;
    lower(account_->items, cost.items);
    lower(account_->souls, cost.souls);
    lower(account_->pieces, cost.pieces);

    pushBalances(cost.gold, cost.diamonds, cost.honour);
    if (tell != Tell::BalancesOnly) {
        // Reads the stacks left in the account, so it has to follow the subtraction.
        pushRemaining(cost);
        if (cost.stamina > 0)
            pushStamina();
    }
    for (const GameEvent spent : {GameEvent{GameEvent::GoldSpent, cost.gold},
                                  {GameEvent::DiamondsSpent, cost.diamonds},
                                  {GameEvent::StaminaSpent, cost.stamina}})
        if (spent.count > 0)
            announce(spent);
    return Shortage::None;
}

// The points may pass staminaLimit; only kLargestAmount caps them.
void Player::addStamina(int points, Tell tell) const
{
    raise(account_->stamina.points, points);
    if (tell != Tell::BalancesOnly)
        pushStamina();
}

/// The arguments are the amounts that moved; what goes out is the balance of each that did.
void Player::pushBalances(int gold, int diamonds, int honour) const
{
    clientall envelope;
    if (gold > 0)
        envelope.mutable_push_current_money()->set_info(account_->gold);
    if (diamonds > 0)
        envelope.mutable_push_current_diamond()->set_info(account_->diamonds);
    if (honour > 0) {
        // Honour has no push of its own, but the client applies an arena reply whenever one comes.
        envelope.mutable_ret_jjc_info()->set_isok(0);
        fill(*envelope.mutable_ret_jjc_info()->mutable_jjc_info(), *this);
    }
    // If nothing moved the envelope is empty, and World::push does not send it.
    push(envelope);
}

void Player::pushStamina() const
{
    clientall envelope;
    fill(*envelope.mutable_push_costlivepoint()->mutable_livepoint_info(), *this);
    push(envelope);
}

void Player::pushRemaining(const Cost& cost) const
{
    clientall envelope;
    for (const auto& [id, count] : cost.items)
        fillStack(*envelope.mutable_push_self_item_use()->add_used_item(), id, countOf(account_->items, id));
    for (const auto& [id, count] : cost.souls)
        fillStack(*envelope.mutable_push_self_chip_use()->add_used_chip(), id, countOf(account_->souls, id));
    push(envelope);
}

} // namespace devserver
