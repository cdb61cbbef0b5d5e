// Compounding: one pet for an item, or five pets for a new one, by the arithmetic that the screen previews with.

#include "core/Compounding.h"
#include "core/GameEphemeral.h"
#include "devserver/account/WireLists.h"
#include "devserver/features/Feature.h"

#include <algorithm>
#include <set>

namespace devserver {
namespace {

constexpr int kItemGoldShort = 5;
constexpr int kPetGoldShort = 6;
constexpr int kTopQuality = 19;

// Gathers three price files in one holder, loaded at the first call and shared by both kinds of
// compounding.
const GameEphemeral& prices()
{
    static const GameEphemeral holder = [] {
        GameEphemeral tables("item_pay.json");
        tables.getGameEphemeralData("pet_pay.json");
        tables.getGameEphemeralData("build_item.json");
        return tables;
    }();
    return holder;
}

// The pet's star picks the item and the gold, while its quality, breakthrough and colour decide
// how many items come out. The result is checked before the charge, so a pet that would yield
// nothing is kept.
void compoundItem(Request& request)
{
    const int innerId = request.message.req_item_compound().pet_innerid();
    const Player player = request.player();
    if (!player->canSpare({innerId}))
        return request.refuse(kInvalid);
    // Refers to the player's own pet, so whatever is needed from it must be read before removePet.
    const Pet& pet = *player->pet(innerId);
    const auto& kind = kindOf(pet);
    const int item = prices().getHchengItemMaterial(GameEphemeral::CompoundItem, kind.star);
    const int count = compounding::itemYield(pet.quality, pet.breakthrough, kind.change_lv);
    if (!tables().getItemData(item) || count < 1)
        return request.refuse(kInvalid);
    if (player.charge({.gold = prices().getHchengItemGold(GameEphemeral::CompoundItem, kind.star)}) != Shortage::None)
        return request.refuse(kItemGoldShort);
    // The screen takes the pet away itself.
    player->removePet(innerId);
    player.grant({.items = {{item, count}}});
    fillStack(*request.reply.mutable_ret_item_compound()->mutable_item_result(), item, count);
}

void compoundPets(Request& request)
{
    const auto& asked = request.message.req_pet_compound().pet_innerids();
    const std::vector<int> innerIds(asked.begin(), asked.end());
    const Player player = request.player();
    // The count is checked first, so the loop below finds an id for every slot.
    if (std::ssize(innerIds) != compounding::kPetSlots || !player->canSpare(innerIds))
        return request.refuse(kInvalid);

    std::array<std::optional<compounding::Offer>, compounding::kPetSlots> slots;
    compounding::Offer last{};
    for (std::size_t n = 0; n < slots.size(); ++n) {
        const Pet& pet = *player->pet(innerIds[n]);
        // After the loop this holds the fifth pet's offer, whose star goes into the preview, so
        // the order of the ids matters.
        last = compounding::Offer{kindOf(pet).star, pet.quality, kindOf(pet).change_lv};
        slots[n] = last;
    }
    const compounding::Preview result = compounding::previewPets(slots, last.star, prices());
    // Draws among kinds with the previewed stars and colour. A result of 0 means that none fits,
    // and the request is refused before gold or pets are taken.
    const int kind = randomKind(request.world.random(), result.shownStars(),
                                [&](const auto& row) { return row.change_lv == result.colour; });
    if (!kind)
        return request.refuse(kInvalid);
    if (player.charge({.gold = result.gold}) != Shortage::None)
        return request.refuse(kPetGoldShort);

    // The screen takes the five away itself.
    for (const int innerId : innerIds)
        player->removePet(innerId);
    // The new pet's quality is set after the grant, so the message that shows the pet is built by
    // hand below, once the quality is final.
    Pet& pet = player.grantPet(kind, Tell::BalancesOnly);
    // Keeps the quality in the range 1 to 19: a preview of 0 becomes 1, and 23 becomes 19.
    pet.quality = std::clamp(result.quality, 1, kTopQuality);
    clientall envelope;
    fill(*envelope.mutable_push_getaward()->mutable_award()->add_pets(), pet);
    player.push(envelope);
    fill(*request.reply.mutable_ret_pet_compound()->mutable_pet_results(), pet);
}

} // namespace

void addCompounding(Features& features)
{
    features.on(clientall::MSG_REQ_ITEM_COMPOUND, compoundItem);
    features.on(clientall::MSG_REQ_PET_COMPOUND, compoundPets);
}

} // namespace devserver
