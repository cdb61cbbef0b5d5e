/*
 * Collects rewards into one Award, from single table entries or from other awards, and describes
 * the result in a message for display. Nothing here touches an account.
 */
#include "devserver/account/Award.h"

#include "core/tables/TableKinds.h"
#include "devserver/account/WireLists.h"
#include "pb/client.pb.h"

namespace devserver {
namespace {

void addStacks(Stacks& to, const Stacks& from)
{
    for (const auto& [id, count] : from)
        to[id] += count;
}

} // namespace

Award& Award::add(int kind, int id, int count)
{
    // Rejecting such counts here also matters for the vector inserts below, where a negative count
    // would turn into a huge size.
    if (count < 1)
        return *this;
    // The id is ignored for gold, diamonds and honour, which are plain balances.
    switch (kind) {
    case TableKinds::AwardGold: gold += count; break;
    case TableKinds::AwardDiamond: diamonds += count; break;
    case TableKinds::AwardHonour: honour += count; break;
    case TableKinds::AwardItem: items[id] += count; break;
    case TableKinds::AwardSoul: souls[id] += count; break;
    case TableKinds::AwardPiece: pieces[id] += count; break;
    // Pets and badges do not stack: a count of 3 with id 12 appends 12, 12, 12.
    case TableKinds::AwardPet: pets.insert(pets.end(), count, id); break;
    case TableKinds::AwardBadge: badges.insert(badges.end(), count, id); break;
    default: break;
    }
    return *this;
}

Award& Award::add(const Award& other)
{
    exp += other.exp;
    gold += other.gold;
    diamonds += other.diamonds;
    honour += other.honour;
    addStacks(items, other.items);
    addStacks(souls, other.souls);
    addStacks(pieces, other.pieces);
    pets.insert(pets.end(), other.pets.begin(), other.pets.end());
    badges.insert(badges.end(), other.badges.begin(), other.badges.end());
    return *this;
}

void fill(clientpackage::award_ungiven& out, const Award& award)
{
    fillAmountsAndStacks(out, award);
    for (const int kind : award.pets) {
        auto& pet = *out.add_pets();
        // An award knows only the kind, so the pet is shown with the level and quality that a new
        // Pet starts with.
        pet.set_petid(kind);
        pet.set_level(1);
        pet.set_quality(1);
    }
}

} // namespace devserver
