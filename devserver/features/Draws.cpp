/*
 * Hands out random prizes, either items and pieces or pets and souls, one or ten at a time. A
 * request is validated first, then settled by a free timer or a charge, and then drawn prize by
 * prize, so a refused request draws nothing. Each prize comes from a pool that is filled from the
 * game tables and rolled once. Pet draws also depend on a per-player count of opened eggs, which
 * singles out the very first one.
 */
#include "devserver/features/Feature.h"

namespace devserver {
namespace {

constexpr int kTooPoor = 1;
constexpr int kNotFreeYet = 2;

constexpr int kItemDraw = 0;
constexpr int kPetDraw = 1;
constexpr int kTenDraw = 10;
constexpr int kHour = 3600;

// The member pointers let one code path serve both lotteries: they name which currency is charged
// and which free timer is checked and set.
struct Offer {
    int Cost::*currency;
    int single;
    int tenfold;
    std::time_t DrawState::*freeAt;
    int coolDown;
};

/// By lottery_type.
constexpr Offer kOffers[] = {
    {&Cost::gold, 80, 720, &DrawState::freeGoldAt, kHour},
    {&Cost::diamonds, 260, 2340, &DrawState::freeDiamondAt, 24 * kHour},
};

/// How likely one kind of pet is, by its stars.
constexpr int kStarWeights[] = {0, 40, 60, 50, 14, 5, 2};
constexpr int kRareStars = 4;
constexpr int kSoulPercent = 25;

/// The guide has the player draw this pet and put it in the team.
constexpr const char* kFirstPet = "p004a";
constexpr int kDrawGuide = 20;
constexpr int kTeamGuide = 21;

/// Prizes with their weights.
class Pool {
public:
    // The key is the running total, so each prize owns the numbers up to its key. Weights 40 and
    // 60 give keys 40 and 100: rolls 1 to 40 take the first prize, 41 to 100 the second. A weight
    // of 0 adds nothing that can be drawn, as its key is either 0 or already in use.
    void add(int weight, Award prize)
    {
        total_ += weight;
        prizes_.emplace(total_, std::move(prize));
    }

    // The first key not below the roll owns it. An empty pool, or one with only zero weights,
    // yields an empty award instead of reading past the end.
    Award draw(World& world) const { return total_ > 0 ? prizes_.lower_bound(world.roll(1, total_))->second : Award{}; }

private:
    std::map<int, Award> prizes_;
    int total_ = 0;
};

// Stars outside the table weigh 0, which keeps such a pet out of the pool.
int starWeight(const GameTables::S_DataPet& kind)
{
    return kind.star >= 0 && kind.star < std::ssize(kStarWeights) ? kStarWeights[kind.star] : 0;
}

/// The dearer an item is, the rarer.
Award drawItem(World& world)
{
    Pool pool;
    // An item worth 20 gold weighs 1 + 4000 / 50 = 81 and comes in twos; one worth 370 weighs 1 +
    // 4000 / 400 = 11 and comes singly. The leading 1 keeps very dear items drawable after the
    // integer division.
    for (const auto& [id, item] : tables().itemMap)
        if (item.egg)
            pool.add(1 + 4000 / (30 + item.gold), {.items = {{id, item.gold < 40 ? 2 : 1}}});
    for (const auto& [id, piece] : tables().itemPieceMap)
        if (piece.egg)
            pool.add(1 + 6000 / (30 + piece.price), {.pieces = {{id, 1}}});
    return pool.draw(world);
}

Award drawPet(World& world, int leastStars)
{
    Pool pool;
    for (const auto& kind : tables().petList)
        if (kind.egg && kind.star >= leastStars)
            pool.add(starWeight(kind), {.pets = {kind.id}});
    return pool.draw(world);
}

// Here the star count itself is the weight, so souls of pets with more stars turn up more often,
// the reverse of the trend among rarer pets. Souls whose pet has no table row are skipped.
Award drawSouls(World& world)
{
    Pool pool;
    for (const auto& [id, soul] : tables().soulMap)
        if (const auto* kind = tables().getPetData(soul.pet); kind && soul.egg)
            pool.add(kind->star, {.souls = {{id, 5}}});
    return pool.draw(world);
}

/// A player who quits after this draw must not be led to it again, and the client reports the guide's end later.
Award drawFirstPet(Player player)
{
    player->reachGuideStep(kDrawGuide, kGuideFinished);
    player->reachGuideStep(kTeamGuide, 0);
    const auto* kind = tables().getPetData(kFirstPet);
    return kind ? Award{.pets = {kind->id}} : drawPet(player.world(), 1);
}

// The first egg wins over every other rule. If a player's first draw is a tenfold one, egg 1 is
// the guide's pet and egg 10 still keeps the promise of a rare one.
Award openEgg(Player player, bool promisedRare)
{
    World& world = player.world();
    // The count rises with every egg, whichever branch follows, so the guide's pet is given once.
    // Item draws don't touch it.
    if (player->draws.draws++ == 0)
        return drawFirstPet(player);
    if (promisedRare)
        return drawPet(world, kRareStars);
    return world.roll(1, 100) <= kSoulPercent ? drawSouls(world) : drawPet(world, 1);
}

void draw(Request& request)
{
    const auto& asked = request.message.req_lottery();
    const int kind = asked.lottery_type();
    const int times = asked.lottery_times();
    // This check also guards the index into kOffers below. A free draw must be a single one, so
    // ten with use_free is invalid.
    if ((kind != kItemDraw && kind != kPetDraw) || (times != 1 && (times != kTenDraw || asked.use_free())))
        return request.refuse(kInvalid);

    const Player player = request.player();
    const Offer& offer = kOffers[kind];
    if (asked.use_free()) {
        // A reference, because the new time is written back through it. A draw is allowed in the
        // very second the timer runs out, and the next wait counts from now, not from the old
        // time.
        std::time_t& freeAt = player->draws.*offer.freeAt;
        if (freeAt > request.world.now())
            return request.refuse(kNotFreeYet);
        freeAt = request.world.now() + offer.coolDown;
    } else {
        Cost cost;
        // Ten item draws cost 720 gold instead of 10 times 80.
        cost.*offer.currency = times == 1 ? offer.single : offer.tenfold;
        if (player.charge(cost) != Shortage::None)
            return request.refuse(kTooPoor);
    }

    // Each prize is granted before the next is drawn, and the reply shows what grant returns. A
    // single draw ends at n = 1 and so never reaches the promised rare egg.
    for (int n = 1; n <= times; ++n)
        *request.reply.mutable_ret_lottery()->add_result() =
            player.grant(kind == kItemDraw ? drawItem(request.world) : openEgg(player, n == kTenDraw));
    // One event stands for the whole batch with its size as the count, so a tenfold draw advances
    // the draw event by 10.
    player.announce({GameEvent::EggsDrawn, times, kind});
}

void tellFreeDraws(Request& request)
{
    fill(*request.reply.mutable_ret_lottery_free_info()->mutable_info(), request.player());
}

} // namespace

void addDraws(Features& features)
{
    features.on(clientall::MSG_REQ_LOTTERY, draw);
    features.on(clientall::MSG_REQ_LOTTERY_FREE_INFO, tellFreeDraws);
}

} // namespace devserver
