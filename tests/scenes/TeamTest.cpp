#include "scenes/pets/Team.h"
#include "model/records/UserPet.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

PetPtr petWithId(int innerId)
{
    const PetPtr pet = UserPet::create(1);
    pet->inner_id = innerId;
    return pet;
}

std::vector<int> innerIds(const std::vector<PetPtr>& entries)
{
    std::vector<int> ids;
    ids.reserve(entries.size());
    for (const PetPtr& pet : entries)
        ids.push_back(pet ? pet->inner_id : 0);
    return ids;
}

} // namespace

TEST(Team, ARemovedMemberLeavesTheFreeSiteWhereItWas)
{
    // The fifth member stands on site 5, so the spare entry holds the free site 4.
    UserPlayer player;
    player.team_pos = {0, 1, 2, 3, 5, 4};
    std::vector<PetPtr> entries{petWithId(1), petWithId(2), petWithId(3), petWithId(4),
                                petWithId(UserPet::kPlaceholderId)};

    team::commit(player, entries);
    EXPECT_THAT(innerIds(player.team), ElementsAre(1, 2, 3, 4, 0, 0));
    EXPECT_THAT(player.team_pos, ElementsAre(0, 1, 2, 3, 5, 4));

    // A new member takes the emptied entry, and with it the site that its last holder had.
    entries = player.team;
    entries[4] = petWithId(5);
    team::commit(player, entries);
    EXPECT_THAT(player.team_pos, ElementsAre(0, 1, 2, 3, 5, 4));
}

TEST(Team, TheMembersBehindARemovedLeaderMoveUpAndKeepTheSitesOfTheirEntries)
{
    UserPlayer player;
    player.team_pos = {2, 0, 1, 3, 4, 5};
    team::commit(player, {petWithId(UserPet::kPlaceholderId), petWithId(2), petWithId(3), nullptr, nullptr});
    EXPECT_THAT(innerIds(player.team), ElementsAre(2, 3, 0, 0, 0, 0));
    // The emptied entries give their sites up and take the smallest free ones again; the spare keeps its own.
    EXPECT_THAT(player.team_pos, ElementsAre(2, 0, 1, 3, 4, 5));
}
