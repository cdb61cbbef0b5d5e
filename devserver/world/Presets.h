#pragma once

#include "devserver/world/Player.h"

#include <optional>

/// The accounts that the server makes itself.
namespace devserver {

/// A fresh role with its starter alone in the team; nothing for a choice that is not 0, 1 or 2.
std::optional<Account> newAccount(int starterChoice);

/// Creates the prepared account that a nickname asks for: a preset's name alone, or with a dash and any suffix for
/// another of its kind ("veteran-2"). Every other nickname, "new" among them, starts with no role.
std::optional<Player> createPreparedAccount(World& world, const std::string& nickname);

/// The strongest comes first.
std::vector<Account> computerPlayers();

/// A little under the cap, so that there is room to grow.
int usualPetLevel(int playerLevel);

} // namespace devserver
