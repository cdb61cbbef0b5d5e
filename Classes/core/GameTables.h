#pragma once

#include "core/tables/ChallengeTables.h"
#include "core/tables/EventTables.h"
#include "core/tables/GrowthTables.h"
#include "core/tables/ItemTables.h"
#include "core/tables/PetTables.h"
#include "core/tables/PlayerTables.h"
#include "core/tables/RewardTables.h"
#include "core/tables/SkillTables.h"
#include "core/tables/StageTables.h"
#include "core/tables/TableKinds.h"

/// The game's rule tables and their lookups, one base per family, with nothing that belongs to a player.
/// A lookup gives a pointer into its table, or null, 0 or an empty list when nothing matches.
class GameTables : public TableKinds,
                   public SkillTables,
                   public PetTables,
                   public GrowthTables,
                   public ItemTables,
                   public StageTables,
                   public ChallengeTables,
                   public PlayerTables,
                   public RewardTables,
                   public EventTables {
public:
    /// The tables as the pack has them, loaded on first use. It reads and writes no file of the player's.
    static const GameTables& packaged();

    GameTables() = default;
    // Pets point into the evolution and release tables.
    GameTables(const GameTables&) = delete;
    GameTables& operator=(const GameTables&) = delete;

    /// Fills the empty tables from the pack.
    void loadPackaged();

    /// The growth row at a position, or at that of the pet with this picture name.
    const S_Data_PetBoost* getBoostData(int position) const;
    const S_Data_PetBoost* getBoostData(const std::string& pid) const;

    /// The experience that a pet of this kind and level is worth; 0 for an unknown kind. A level above the highest
    /// that the tables name is worth what that highest level is.
    int getNewUpExpData(int petId, int level) const;
    /// The highest pet level that the experience, player and quality tables name.
    int getHighestPetLevel() const;

protected:
    /// Replaces each table that the server manages when its file yields at least one row.
    void loadManaged(TableSource source);
};
