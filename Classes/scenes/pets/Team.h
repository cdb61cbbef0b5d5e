#pragma once

#include "model/records/UserPlayer.h"

/// The player's own team: six entries, of which the first leads and the last stays empty, each on a site of its own.
namespace team {

/// All six entries, null where empty, also before the login.
std::vector<PetPtr> members();

/// Makes these the player's members. The placeholder pet leaves its entry empty and those behind it move up; the sites
/// stay with the entries.
void commit(UserPlayer& player, std::vector<PetPtr> entries);

/// Tells the server, whose answer nobody awaits. Does nothing once the model is gone.
void report();

} // namespace team
