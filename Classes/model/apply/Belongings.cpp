#include "model/GameUser.h"
#include "model/Helpers.h"
#include "model/ModelDialogs.h"
#include "model/apply/Rules.h"
#include "pb/client.pb.h"

using namespace clientpackage;

namespace model {
namespace {

// Gives the first slots the positions that the server sent. The other slots, those whose position does not exist
// and those whose position an earlier slot holds, get the free positions in rising order: one place, one slot.
template <std::size_t Count>
void assignPositions(std::array<int, Count>& positions, const std::vector<int>& sent)
{
    std::array<bool, Count> taken{};
    std::array<bool, Count> placed{};
    for (std::size_t slot = 0; slot < std::min(Count, sent.size()); ++slot) {
        if (inRange(positions, sent[slot]) && !taken[sent[slot]]) {
            positions[slot] = sent[slot];
            taken[sent[slot]] = placed[slot] = true;
        }
    }
    std::size_t nextFree = 0;
    for (std::size_t slot = 0; slot < Count; ++slot) {
        if (placed[slot])
            continue;
        while (taken[nextFree])
            ++nextFree;
        positions[slot] = static_cast<int>(nextFree);
        taken[nextFree] = true;
    }
}

} // namespace

// Gold, diamonds and honour are not added here: the server sends the new balances by themselves.
void applyAward(GameUser& user, const award_given& award)
{
    user.addExp(award.exp());
    for (const auto& piece : award.pieces())
        user.addPiece(piece.id(), piece.num());
    for (const auto& item : award.items())
        user.addItem(item.id(), item.num());
    for (const auto& soul : award.chips())
        user.addSoul(soul.id(), soul.num());
    for (const auto& pet : award.pets())
        user.addPet(pet);
    for (const auto& badge : award.badges())
        user.addBadge(badge.id(), badge.level(), 1);
}

// This and the next two carry the counts that are left, not those used up.
void applyItemUse(GameUser& user, const _push_self_item_use& push)
{
    for (const auto& left : push.used_item())
        if (const ItemPtr item = user.getItemData(left.id()))
            item->num = left.num();
}

void applySoulUse(GameUser& user, const _push_self_chip_use& push)
{
    for (const auto& left : push.used_chip())
        if (const SoulPtr soul = user.getSoulData(left.id()))
            soul->num = left.num();
}

void applyQualityCost(GameUser& user, const _ret_upquality_pet& reply)
{
    for (const auto& entry : reply.cost_item()) {
        const single_item_info& left = entry.item_info();
        if (!entry.has_item_info() || !inRange(user.items, left.id()))
            continue;
        ItemPtr& item = user.items[left.id()];
        if (!item) {
            const auto* row = GameData::getInstance()->getItemData(left.id());
            item = std::make_shared<UserItem>(UserItem{left.id(), left.num(), row});
            continue;
        }
        item->num = left.num();
        if (item->num < 1)
            item = nullptr;
    }
}

void applyBadgeChange(GameUser& user, const _push_badge_change& push)
{
    std::vector<ModelDialogs::Item> received;
    for (const auto& item : push.replace_item()) {
        user.addItem(item.id(), item.num());
        received.push_back({item.id(), item.num()});
    }
    if (const auto& show = ModelDialogs::installed().itemReward)
        show(received);
}

void applyTeam(GameUser& user, UserPlayer& player, const self_pets_team_info_single& team)
{
    std::vector<int> sites;
    for (int slot = 0; slot < std::min(team.team_member_size(), UserPlayer::kSiteCount); ++slot) {
        const auto& member = team.team_member(slot);
        sites.push_back(member.pos());
        if (!inRange(player.team, slot))
            continue;
        const single_pet_detail& detail = member.petinfo().pet_info();
        if (&player == user.self_player.get()) {
            // A pet stands in one slot at most: a second mention leaves its slot empty.
            const PetPtr pet = user.addPet(member.petinfo());
            const auto earlier = player.team.begin() + slot;
            player.team[slot] = std::find(player.team.begin(), earlier, pet) == earlier ? pet : nullptr;
        } else
            player.setTeamPet(slot, detail.petid(), detail.level(), detail.quality());
    }
    assignPositions(player.team_pos, sites);
}

void applyWornBadges(GameUser& user, UserPlayer& player, const self_badgeequipment_info& info)
{
    std::vector<int> positions;
    for (int slot = 0; slot < std::min(info.badges_size(), UserPlayer::kBadgeSlots); ++slot) {
        player.team_badges[slot] = user.getBadgeData(info.badges(slot).badge_id().id());
        positions.push_back(info.badges(slot).pos());
    }
    assignPositions(player.badge_pos, positions);
}

} // namespace model
