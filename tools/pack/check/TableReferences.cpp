/*
 * Checks that the packed data tables agree with one another: that ids lead to rows of the tables
 * they point into, that awards can be given, that named levels are there and that numbers are
 * whole. The rules are constant entries of names parted by spaces; checkTableReferences splits
 * them, widens their slot patterns and passes one table at a time to the check for that kind of
 * rule. One PackedTables serves the whole run: rows are read and looked up through it, and failed
 * requirements are reported through it.
 */
#include "tools/pack/Text.h"
#include "tools/pack/check/PackedTables.h"
#include "tools/pack/tables/AwardKind.h"

#include <algorithm>

namespace pack {

namespace {

// Slots are written as one digit, "1" to "7". More than 9 would need another way of writing them
// in slotColumns, which adds the slot to the character '1'.
constexpr int kSlots = 7;

constexpr const char* kFights = "level_list JY_level_list Daily_level_list Rift_raid Rift_town Map_raid";
constexpr const char* kEvents = "Event_LD Event_RC Event_LC Event_ZH Event_Buy Event_VIP Event_CZ";

// The tables that no other rule reads.
constexpr const char* kOtherTables = "Buy_Discovery Buy_Dungeon Buy_Plant Buy_Stamina Buy_normal_Dungeon Buy_town "
                                     "Game_shop_reload Get_stamina Player_name1 Player_name2 bug_text pet_for_exp";

/// Columns that name a row of another table. A "#" stands for each slot number; values below `least` name nothing.
struct Reference {
    const char* tables;
    const char* columns;
    const char* target;
    const char* key;
    // With 0, an id of 0 must have a row of its own and only negative ids are passed over; with 1,
    // an id of 0 also stands for "none". The fallback of -1 in checkColumn lies below both.
    int least = 0;
};

// Each entry applies all its columns to all its tables: "Illustrated_handbook F_Pet" with "pet_id
// up_pet0#" makes 2 tables by 8 columns, 16 checks. Entries that mirror each other, such as those
// of level_list and stage_list, ask that neither side has an id unknown to the other.
constexpr Reference kReferences[] = {
    {"data_pet", "skill_normal skill_critial skill_small skill_big skill_team skill_passive", "data_skill", "id"},
    {"data_pet", "up_pet", "data_pet", "id"},
    {"data_pet", "up_item0#", "data_item", "id"},
    {"data_pet", "soul_stone newup_soul", "clip_tiem", "pet", 1},
    {"data_pet", "evolution_type", "evolution_type", "id", 1},
    {"data_pet", "id", "pet_updata", "id"},
    {"data_pet", "id", "data_explode", "id", 1},
    {"data_pet", "id", "Illustrated_handbook", "pet_id", 1},
    {"data_explode", "soul_stone", "clip_tiem", "pet"},
    {"clip_tiem", "pet", "data_pet", "id"},
    {"Illustrated_handbook F_Pet", "pet_id up_pet0#", "data_pet", "id"},
    {"F_Pet", "f_skill0#", "F_Skill", "id"},
    {"F_Pet", "pet_0#", "F_id", "id"},
    {"F_id", "pid", "data_pet", "id"},
    {"evolution_type", "up_item_0#", "data_item", "id"},
    {"data_feed", "s1_at s1_df s1_hp s1_cri s1_doge", "data_item", "id"},
    {"egg_item", "fire water wood light dark", "data_item", "id"},
    {"item_piece build_item", "item", "data_item", "id"},
    {"Plant_setting", "Item01_id", "data_item", "id"},
    {"badge_skill", "id", "data_badge", "id"},
    {kFights, "boss pet# World_icon", "data_pet", "id"},
    {"level_list", "world", "stage_list", "ID"},
    {"stage_list", "ID", "level_list", "world"},
    {"JY_level_list", "world", "JY_stage_list", "ID"},
    {"JY_stage_list", "ID", "JY_level_list", "world"},
    {"Daily_level_list Daily_raid", "world Layer_1", "Daily_stage_list", "ID"},
    {"raid", "fire ice grass light dark", "Map_raid", "Layer_1", 1},
    {"mainmission", "PREPOSE FOLLOW-UP", "mainmission", "ID", 1},
    {"Event_VIP Event_Buy", "vip", "VIP_text", "VIP_lv"},
    {"Event_LD", "id", "LD_time", "award_id"},
    {"Event_RC", "id", "RC_time", "award_id"},
    {"Event_LC", "id", "LC_time", "award_id"},
    {"Event_ZH", "id", "ZH_time", "award_id"},
    {"Event_MS", "id", "MS_time", "award_id"},
    {"Event_Buy", "id", "Buy_time", "award_id"},
};

/// A pair of columns that holds an award's kind and id.
struct AwardColumns {
    const char* tables;
    const char* kind;
    // Must hold a "#" exactly when `kind` does. checkAwards walks both lists with the index of the
    // kinds, so a single id column beside seven kinds would be read past its end.
    const char* id;
};

constexpr AwardColumns kAwards[] = {
    {kFights, "Award_type_0#", "Id_0#"},
    {kFights, "Drop_type_0#", "Drop_id_0#"},
    {kEvents, "type_0#", "item_id_0#"},
    {"Event_MS", "type", "Pet_id"},
    {"badge_skill", "up_item0#_type", "up_item0#"},
    {"Rank_reward Daily_rank_reward First_Recharge New_player_login_reward", "Award_type", "Id"},
    {"PVP_shop Daily_check_04", "Item_type", "Id"},
    {"dailymission", "item_typ", "item_id"},
    {"mainmission", "ITEM_TYP", "ITEM_ID"},
};

// "up_pet0#" gives up_pet01 to up_pet07, and a pattern without the mark gives just itself. Only
// the first "#" is replaced, wherever it stands: "up_item0#_type" gives up_item01_type and so on.
std::vector<std::string> slotColumns(const std::string& pattern)
{
    const std::size_t mark = pattern.find('#');
    if (mark == std::string::npos)
        return {pattern};
    std::vector<std::string> columns(kSlots, pattern);
    for (std::size_t slot = 0; slot < columns.size(); ++slot)
        columns[slot][mark] = char('1' + slot);
    return columns;
}

void checkColumn(PackedTables& tables, const std::string& table, const std::string& column, const Reference& reference)
{
    for (const engine::Json row : tables.rows(table)) {
        const int id = row[column].asInt(-1);
        // The bound is tested first, so an id that names nothing is never looked up. A soul_stone
        // of 0 passes because its entry starts at 1, while an up_pet of 0 needs a row 0 in
        // data_pet.
        tables.require(id < reference.least || tables.find(reference.target, reference.key, id), table,
                       "{} {} has no row in {}", column, id, reference.target);
    }
}

// Pet 0 is the tile of an empty place, which nobody may come to own.
bool isAward(PackedTables& tables, int kind, int id)
{
    // Kinds in kCatalogues are looked up by id in their own table. Of the rest, Gold, Diamonds and
    // Honour pass whatever the id, and any other kind is refused.
    const auto* catalogue = std::ranges::find(kCatalogues, kind, &Catalogue::kind);
    if (catalogue == std::end(kCatalogues))
        return kind == Gold || kind == Diamonds || kind == Honour;
    // The bar on 0 holds for all catalogues, not just for pets, even where a row 0 exists.
    return id > 0 && tables.find(catalogue->table, catalogue->key, id);
}

void checkAwards(PackedTables& tables, const std::string& table, const AwardColumns& columns)
{
    const auto kinds = slotColumns(columns.kind);
    const auto ids = slotColumns(columns.id);
    for (const engine::Json row : tables.rows(table)) {
        for (std::size_t slot = 0; slot < kinds.size(); ++slot) {
            const int kind = row[kinds[slot]].asInt(-1);
            const int id = row[ids[slot]].asInt();
            // A negative kind or id marks an empty slot. A 0 does not: it goes on to isAward,
            // where id 0 fails for a catalogued kind.
            tables.require(kind < 0 || id < 0 || isAward(tables, kind, id), table, "{} {} is nothing of award kind {}",
                           ids[slot], id, kind);
        }
    }
}

void checkNamedLevels(PackedTables& tables, const std::string& table, std::string_view column)
{
    for (const int id : tables.column(table, column)) {
        // A 0 names no level and passes. Other ids may come from either level table; one match is
        // enough.
        tables.require(id == 0 || tables.find("level_list", "ID", id) || tables.find("JY_level_list", "ID", id), table,
                       "{} {} is no level", column, id);
    }
}

// The game cuts a fraction off in all but a few columns.
void checkWholeNumbers(PackedTables& tables)
{
    for (const std::string& path : tables.checker().files("data", ".json")) {
        // Cutting at both "/" and "." turns "data/raid.json" into "data", "raid" and "json", so
        // the table's name is the second piece.
        const std::string table = split(path, "/.")[1];
        for (const engine::Json row : tables.rows(table)) {
            for (const auto& [column, value] : row.members()) {
                // In pet_updata all columns are exempt; the three column names are exempt in any
                // table.
                const bool mayBeFraction =
                    table == "pet_updata" || column == "up_data" || column == "coefficient" || column == "size";
                // The two readings differ as soon as there is a fraction: 2.5 against 2 is
                // reported, 2.0 against 2 is not.
                tables.require(mayBeFraction || value.asDouble() == value.asInt(), table, "{} {} is no whole number",
                               column, value.asDouble());
            }
        }
    }
}

} // namespace

void checkTableReferences(Checker& checker)
{
    PackedTables tables(checker);
    // No rule is applied to these tables; their rows are asked for and dropped.
    for (const std::string& table : split(kOtherTables))
        tables.rows(table);
    for (const Reference& reference : kReferences) {
        for (const std::string& table : split(reference.tables)) {
            for (const std::string& pattern : split(reference.columns)) {
                for (const std::string& column : slotColumns(pattern))
                    checkColumn(tables, table, column, reference);
            }
        }
    }
    for (const AwardColumns& columns : kAwards) {
        for (const std::string& table : split(columns.tables))
            checkAwards(tables, table, columns);
    }
    checkNamedLevels(tables, "Normal_raid", "Raidid");
    checkNamedLevels(tables, "mainmission", "goal_id");
    checkWholeNumbers(tables);
}

} // namespace pack
