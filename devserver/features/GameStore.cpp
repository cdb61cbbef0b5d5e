// The game store: six offers for gold or diamonds, restocked every six hours or early for a rising price.

#include "devserver/features/Feature.h"

#include <vector>

namespace devserver {
namespace {

constexpr int kTooLittle = 2;
constexpr int kSoldOut = 3;
// The same number as kSoldOut, which is no clash: one answers an early refresh, the other a
// purchase.
constexpr int kNoRefreshesLeft = 3;

constexpr std::time_t kStockPeriod = 6 * std::time_t{engine::kSecondsPerHour};
/// The client counts the time left in whole seconds, so its question may come a little early.
constexpr std::time_t kEarlyQuestion = 2;
enum PriceKind { kGold = 0, kDiamonds = 1 };

// Picks a key with equal chances for every row. An empty map gives 0, and the early return also
// spares roll a range that ends at -1.
template <class Map>
int anyKey(World& world, const Map& map)
{
    if (map.empty())
        return 0;
    auto row = map.begin();
    std::advance(row, world.roll(0, static_cast<int>(map.size()) - 1));
    return row->first;
}

// Builds a fresh list from the tables: two items, two kinds of souls, one piece and one pet.
// Entries that find no table row to draw on can be left out, so the list may be shorter than six.
std::vector<StoreOffer> newStock(World& world)
{
    const GameTables& all = tables();
    std::vector<StoreOffer> offers;
    const auto add = [&offers](Award goods, PriceKind kind, int price) {
        // Ids follow the position, starting at 1, and begin anew with every stock. They identify
        // an offer only within the current list.
        offers.push_back(
            {.id = static_cast<int>(offers.size()) + 1, .goods = std::move(goods), .priceType = kind, .price = price});
    };
    for (int n = 0; n < 2; ++n) {
        const int item = anyKey(world, all.itemMap);
        const int count = world.roll(1, 5);
        // The price is three times the item's gold value, taken as at least 10: five of an item
        // worth 4 cost 10 * 5 * 3 = 150 gold.
        if (const auto* row = all.getItemData(item))
            add(Award{}.add(GameTables::AwardItem, item, count), kGold, std::max(row->gold, 10) * count * 3);
    }
    for (int n = 0; n < 2; ++n) {
        const int pet = anyKey(world, all.soulMap);
        // Souls come in 5, 10 or 15, for 30, 60 or 90 diamonds.
        const int count = 5 * world.roll(1, 3);
        add(Award{}.add(GameTables::AwardSoul, pet, count), kDiamonds, 6 * count);
    }
    // Key 0 is anyKey's sign for an empty table, and then there is no piece on offer.
    if (const int piece = anyKey(world, all.itemPieceMap))
        add(Award{}.add(GameTables::AwardPiece, piece, 3), kGold, 1500);
    if (!all.petList.empty()) {
        const auto& pet = all.petList[world.roll(0, static_cast<int>(all.petList.size()) - 1)];
        const int count = world.roll(1, 2);
        // Two pets with 3 stars cost 90 * 2 * 3 = 540 diamonds. A pet with 0 stars is priced as if
        // it had 1, or it would be free.
        add(Award{}.add(GameTables::AwardPet, pet.id, count), kDiamonds, 90 * count * std::max(pet.star, 1));
    }
    return offers;
}

/// The next six-hour mark of the local day.
std::time_t nextRestock(const World& world)
{
    const std::time_t start = midnight(world.clock());
    // The division drops the part of the period already gone. At 13:00, 46800 / 21600 gives 2, so
    // the next mark is 3 periods after midnight, 18:00. Exactly on a mark, the result is the
    // following one.
    return start + ((world.now() - start) / kStockPeriod + 1) * kStockPeriod;
}

// Replaces the stock when its time has come, and an empty list whatever the time. Called on
// entering and on every look at the store, so no timer is needed.
void restockWhenDue(Player player)
{
    StoreState& store = player->store;
    if (player.world().now() + kEarlyQuestion < store.refreshAt && !store.offers.empty())
        return;
    store.offers = newStock(player.world());
    store.refreshAt = nextRestock(player.world());
}

void describeStore(Request& request)
{
    restockWhenDue(request.player());
    fill(*request.reply.mutable_ret_get_gameshop_info()->mutable_info(), request.player());
}

// Replaces the stock for diamonds but leaves refreshAt alone, so the regular restock still comes
// at its usual time.
void refreshEarly(Request& request)
{
    const Player player = request.player();
    int& made = player->today.storeRefreshes;
    // The count of today's refreshes is also the index of the next price, so this limit keeps it
    // within the price list.
    if (made >= tables().getBuyStoreSize())
        return request.refuse(kNoRefreshesLeft);
    if (player.charge({.diamonds = tables().getBuyStorePrice(made)}) != Shortage::None)
        return request.refuse(kTooLittle);
    ++made;
    player->store.offers = newStock(player.world());
    auto& reply = *request.reply.mutable_ret_refresh_gameshop();
    fill(*reply.mutable_info(), player);
    fill(*reply.mutable_treasure_info(), player);
}

void buy(Request& request)
{
    const Player player = request.player();
    const int id = request.message.req_buy_gameshop().shopid();
    // A reference to the stored list, since the sold mark must outlast this request.
    auto& offers = player->store.offers;
    const auto offer = std::ranges::find(offers, id, &StoreOffer::id);
    if (offer == offers.end())
        return request.refuse(kInvalid);
    if (offer->sold)
        return request.refuse(kSoldOut);
    const Cost price = offer->priceType == kGold ? Cost{.gold = offer->price} : Cost{.diamonds = offer->price};
    if (player.charge(price) != Shortage::None)
        return request.refuse(kTooLittle);
    // A sold offer stays in the list with its mark until the next stock replaces it, so the ids of
    // the others hold.
    offer->sold = true;
    player.grant(offer->goods);

    auto& reply = *request.reply.mutable_ret_buy_gameshop();
    reply.set_shop_id(id);
    fill(*reply.mutable_buy_content(), offer->goods);
    fill(*reply.mutable_info(), player);
    fill(*reply.mutable_treasure_info(), player);
}

} // namespace

void addGameStore(Features& features)
{
    features.on(clientall::MSG_REQ_GET_GAMESHOP_INFO, describeStore);
    features.on(clientall::MSG_REQ_REFRESH_GAMESHOP, refreshEarly);
    features.on(clientall::MSG_REQ_BUY_GAMESHOP, buy);
    // Login announces this event before it fills the snapshot, so the player enters with a stock
    // that is up to date.
    features.when(GameEvent::EnteringGame, [](Player player, const GameEvent&) { restockWhenDue(player); });
}

} // namespace devserver
