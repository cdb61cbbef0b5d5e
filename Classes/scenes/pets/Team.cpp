/*
 * Keeps the player's line-up in two parallel lists: `team` holds the pets and `team_pos` the site
 * of the entry with the same index. `commit` changes both together, and `report` sends them.
 */
#include "scenes/pets/Team.h"

#include "ui/Screen.h"

namespace team {
namespace {

constexpr int kNoSite = -1;

} // namespace

std::vector<PetPtr> members()
{
    const PlayerPtr& player = GameUser::getInstance()->self_player;
    std::vector<PetPtr> entries = player ? player->team : std::vector<PetPtr>{};
    entries.resize(UserPlayer::kSiteCount);
    return entries;
}

void commit(UserPlayer& player, std::vector<PetPtr> entries)
{
    std::erase_if(entries, [](const PetPtr& pet) { return !pet || pet->inner_id == UserPet::kPlaceholderId; });
    auto& sites = player.team_pos;
    // The spare entry keeps its site: that is the formation's free one.
    for (std::size_t entry = entries.size(); entry < UserPlayer::kTeamSize; ++entry)
        sites[entry] = kNoSite;
    // Each freed entry takes the lowest site not in use. Three members with sites 2, 0, 1, 5, 4, 3
    // lose the 5 and the 4, and the result is 2, 0, 1, 4, 5, 3.
    for (int& site : sites) {
        for (int free = 0; site == kNoSite; ++free)
            if (std::ranges::count(sites, free) == 0)
                site = free;
    }
    entries.resize(sites.size());
    player.team = std::move(entries);
}

void report()
{
    const GameUser* user = GameUser::current();
    if (!user || !user->self_player)
        return;
    const std::vector<PetPtr> entries = members();
    const auto& sites = user->self_player->team_pos;

    clientall request;
    auto& lineUp = *request.mutable_req_set_petteam();
    lineUp.set_teamindex(0);
    lineUp.set_leaderpos(sites[0]);
    for (std::size_t entry = 0; entry < entries.size(); ++entry) {
        // Empty entries are left out, so each member carries its site explicitly instead of
        // relying on its place in the list.
        if (!entries[entry])
            continue;
        auto& member = *lineUp.add_member();
        member.set_innerpetid(entries[entry]->inner_id);
        member.set_pos(sites[entry]);
    }
    send(clientall::MSG_REQ_SET_PETTEAM, request);
}

} // namespace team
