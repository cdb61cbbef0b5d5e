// Gift codes, as the game's operators hand them out: some for everyone once, some for the first to type them.

#include "devserver/features/Feature.h"

#include <algorithm>
#include <cctype>

namespace devserver {
namespace {

enum Result { kAccepted = 0, kNoSuchCode = 1, kUsedByAnother = 2, kExpired = 3, kAlreadyHad = 4 };

enum class Kind {
    /// Every player may redeem it once.
    Everyone,
    /// Only the first player to type it gets the gift.
    Single,
    Expired,
};

// One entry of the fixed table below. The code is a view of a string literal, which lives as long
// as the program.
struct GiftCode {
    std::string_view code;
    Kind kind;
    Award award;
};

// Returns null for an unknown code. The table is static, so the pointer stays valid after the
// call. Codes are compared exactly, so they must be listed in upper case and without spaces to
// match what normalised produces.
const GiftCode* codeNamed(const std::string& code)
{
    static const GiftCode kCodes[] = {
        {"ROAMLINGS", Kind::Everyone, {.gold = 20000, .diamonds = 100, .items = {{21, 2}}}},
        {"GOLDENPAW", Kind::Single, {.diamonds = 500, .items = {{41, 1}}}},
        {"SPRING2024", Kind::Expired, {.gold = 5000}},
    };
    const auto* found = std::ranges::find(kCodes, code, &GiftCode::code);
    return found == std::end(kCodes) ? nullptr : found;
}

// Drops white space anywhere and raises letters, so " ab c1" becomes "ABC1".
std::string normalised(std::string code)
{
    // The parameter is unsigned because isspace and toupper are undefined for negative values,
    // which a plain char may hold.
    std::erase_if(code, [](unsigned char c) { return std::isspace(c); });
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

// Nothing records who used a code except the players' own sets, so this searches everyone else's.
// The player is left out, as their own use has a different answer.
bool redeemedByAnother(World& world, const Player& player, const std::string& code)
{
    return std::ranges::any_of(world.players(), [&](const Player& other) {
        return other->id != player->id && other->rewards.giftCodes.contains(code);
    });
}

// The checks run from the code itself to the player and then to other players, so someone who
// redeemed a single-use code is told they already had it, not that another used it.
void redeem(Request& request)
{
    const Player player = request.player();
    const std::string code = normalised(request.message.req_get_cdkeyaward().cdkey());
    const GiftCode* gift = codeNamed(code);
    if (!gift)
        return request.refuse(kNoSuchCode);
    if (gift->kind == Kind::Expired)
        return request.refuse(kExpired);
    if (player->rewards.giftCodes.contains(code))
        return request.refuse(kAlreadyHad);
    if (gift->kind == Kind::Single && redeemedByAnother(request.world, player, code))
        return request.refuse(kUsedByAnother);
    // Stored in its normalised form, which is what both checks above look for; another spelling of
    // the same code is recognised.
    player->rewards.giftCodes.insert(code);
    player.grant(gift->award);
    fill(*request.reply.mutable_ret_getcdkeyaward()->mutable_award(), gift->award);
}

} // namespace

void addGiftCodes(Features& features)
{
    features.on(clientall::MSG_REQ_GET_CDKEYAWARD, redeem);
}

} // namespace devserver
