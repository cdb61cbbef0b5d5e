// What is done with the goods in the bag: using and selling items, summoning pets from soul stones and putting
// pieces together.

#include "core/PetRaising.h"
#include "core/tables/Lookup.h"
#include "core/tables/TableFile.h"
#include "devserver/account/WireLists.h"
#include "devserver/features/Feature.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kTooFew = 1;

// Values of use_type in the item table; they decide what useItem does with the amount.
enum UseType { GivesStamina = 1, GivesExplores = 2, GivesGathers = 3, GivesPet = 4, GivesFruit = 5 };

/// The amount that an item gives, which only the server reads.
int useValue(int itemId)
{
    // The file is read once, at the first call, and kept until the server stops, so later changes
    // to it need a restart.
    static const std::map<int, int> values = [] {
        std::map<int, int> read;
        table::loadDataFile("data_item.json",
                            [&](const table::Row& row) { read[row.integer("id")] = row.integer("use_value"); });
        return read;
    }();
    return table::orZero(table::find(values, itemId));
}

// Takes the items first and applies their effect afterwards, so a player with too few gets
// nothing. The reply field that is filled depends on the kind of use.
void useItem(Request& request)
{
    const auto& asked = request.message.req_useitem().item_info();
    const auto* item = tables().getItemData(asked.id());
    // The client must ask for exactly one use's worth. With a cost_num of 5 only 5 is accepted;
    // with a cost_num of 0 only 1 is.
    if (!item || item->use_type < 1 || asked.num() != std::max(item->cost_num, 1))
        return request.refuse(kInvalid);
    const Player player = request.player();
    if (player.charge({.items = {{item->id, asked.num()}}}) != Shortage::None)
        return request.refuse(kTooFew);

    auto& reply = *request.reply.mutable_ret_useitem();
    // The value counts per item, not per use: a value of 10 with 3 items used gives 30.
    const int amount = useValue(item->id) * asked.num();
    switch (item->use_type) {
    case GivesStamina:
        // The screen counts the gain from the reply, so the balance must not move before it.
        player.addStamina(amount, Tell::BalancesOnly);
        fill(*reply.mutable_get_lp(), player);
        break;
    case GivesExplores:
        player->map.visits.points += amount;
        fill(*reply.mutable_get_visit_times(), player);
        break;
    case GivesGathers:
        player->map.gathers.points += amount;
        fill(*reply.mutable_get_gathering_times(), player);
        break;
    case GivesPet:
        // For pets the use value is no amount: it goes to randomKind in the place where
        // compounding passes a star count. Each item used makes one draw among the kinds marked as
        // egg pets, and a draw of 0 adds no pet.
        for (int n = 0; n < asked.num(); ++n)
            if (const int kind =
                    randomKind(request.world.random(), useValue(item->id), [](const auto& row) { return row.egg; }))
                fill(*reply.mutable_pets()->add_pets(), player.grantPet(kind));
        break;
    // Gives the full amount for each element from fire to dark, so a value of 2 for one item means
    // two fruits per element. An element without a fruit is skipped, and elements that share a
    // fruit add up.
    case GivesFruit: {
        Award fruits;
        for (int element = GameTables::ElementFire; element <= GameTables::ElementDark; ++element)
            if (const int fruit = raising::hatchingFruit(tables(), 0, element))
                fruits.items[fruit] += amount;
        fillStacks(*reply.mutable_items()->mutable_items(), fruits.items);
        player.grant(fruits);
        break;
    }
    default: break;
    }
}

// Sells part or all of a stack for the table's price per item. Items not marked for sale are
// refused, as is a count below 1, which would otherwise turn the charge round.
void sellItem(Request& request)
{
    const auto& asked = request.message.req_sellitem().sell_item();
    const auto* item = tables().getItemData(asked.id());
    if (!item || !item->sale || asked.num() < 1)
        return request.refuse(kInvalid);
    const Player player = request.player();
    // The dialog takes the sold count away itself.
    if (player.charge({.items = {{item->id, asked.num()}}}, Tell::BalancesOnly) != Shortage::None)
        return request.refuse(kTooFew);
    // Multiplied as long long because the product can exceed an int: 50,000 gold times 100,000
    // items is 5,000,000,000. The cap is applied before the cast back to int.
    player.grant({.gold = static_cast<int>(std::min<long long>(1LL * item->gold * asked.num(), kLargestAmount))});
    auto& reply = *request.reply.mutable_ret_sellitem();
    // This is the count left after the sale, not the count sold, so it has to be read after the
    // charge.
    fillStack(*reply.mutable_sell_item(), item->id, countOf(player->items, item->id));
    fill(*reply.mutable_treasure_info(), player);
}

// Turns the needed number of soul stones into one pet. The pet's own row is checked before the
// charge, so no stones are spent on a pet that the tables lack.
void summon(Request& request)
{
    const int kind = request.message.req_use_chip().chipid();
    const auto* soul = tables().getSoulClip(kind);
    if (!soul || soul->need < 1 || !tables().getPetData(soul->pet))
        return request.refuse(kInvalid);
    const Player player = request.player();
    // The bag sets the stack's count and adds the pet from the reply.
    if (player.charge({.souls = {{kind, soul->need}}}, Tell::BalancesOnly) != Shortage::None)
        return request.refuse(kTooFew);
    auto& reply = *request.reply.mutable_ret_use_chip();
    fillStack(*reply.mutable_cost_chip(), kind, countOf(player->souls, kind));
    fill(*reply.mutable_output_pet(), player.grantPet(soul->pet, Tell::BalancesOnly));
}

// Works like summon, but for pieces and a single item. The item must exist in the tables before
// the pieces are taken.
void assemble(Request& request)
{
    const int id = request.message.req_use_piece().pieceid();
    const auto* piece = tables().getPieceData(id);
    if (!piece || piece->need < 1 || !tables().getItemData(piece->item))
        return request.refuse(kInvalid);
    const Player player = request.player();
    if (player.charge({.pieces = {{id, piece->need}}}, Tell::BalancesOnly) != Shortage::None)
        return request.refuse(kTooFew);
    player.grant({.items = {{piece->item, 1}}}, Tell::BalancesOnly);
    auto& reply = *request.reply.mutable_ret_use_piece();
    // The first stack tells how many pieces remain, while the second tells what was gained, which
    // is always one item.
    fillStack(*reply.mutable_cost_chip(), id, countOf(player->pieces, id));
    fillStack(*reply.mutable_output_item()->mutable_item_info(), piece->item, 1);
}

} // namespace

void addBag(Features& features)
{
    features.on(clientall::MSG_REQ_USEITEM, useItem);
    features.on(clientall::MSG_REQ_SELLITEM, sellItem);
    features.on(clientall::MSG_REQ_USE_CHIP, summon);
    features.on(clientall::MSG_REQ_USE_PIECE, assemble);
}

} // namespace devserver
