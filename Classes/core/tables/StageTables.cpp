/*
 * Reads the campaign files into the lists that the stage lookups search. Chapters are kept as
 * plain lists in file order, but levels are spread over a table of ten slots per chapter, with
 * marked records in the gaps, so that a level's place follows from its chapter and number. Map
 * raids share the level record, filled from other columns. The column sets say which key fills
 * which field, and small readers collect the numbered award and drop keys.
 */
#include "core/tables/StageTables.h"

#include "core/tables/Columns.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

using Stage = StageTables::S_Data_Stage;
using Level = StageTables::S_Data_Level;
using Award = Level::Level_Award;
using Limit = StageTables::S_Data_LevelNormal;
using DayLevel = StageTables::S_Data_DayLevel;

/// The file's last row sizes a level table, so a wrong number must not take all memory.
constexpr int kHighestChapter = 1000;

std::vector<Award> awards(const table::Row& row)
{
    std::vector<Award> list;
    for (int n = 1; n <= 3; ++n) {
        const Award award{row.integer(table::numbered("Award_type_", n), -1),
                          row.integer(table::numbered("Id_", n), -1), row.integer(table::numbered("Num_", n), -1)};
        // An award counts only if type, id and number are all present and not negative. Incomplete
        // ones leave no gap: if the second is missing, the third moves up to index 1.
        if (award.type >= 0 && award.id >= 0 && award.num >= 0)
            list.push_back(award);
    }
    return list;
}

// `Counted` is set for map raids alone. For other tables the number keys are not even read.
template <bool Counted>
std::vector<Award> drops(const table::Row& row)
{
    std::vector<Award> list;
    for (int n = 1; n <= 7; ++n) {
        if (const auto drop = table::drop(row, n))
            list.push_back({drop->type, drop->id, Counted ? row.integer(table::numbered("Drop_Num_", n)) : 0});
    }
    return list;
}

std::vector<Stage> readStages(const char* fileName, bool daily)
{
    table::Columns<Stage> columns = {
        {"ID", &Stage::ID}, {"world_namme", &Stage::world_namme}, {"Background", &Stage::Background}};
    // Daily chapters keep a level limit of 0 here; for the daily campaign the limit is read with
    // each level instead.
    if (!daily)
        columns.push_back({"LV_LIMIT", &Stage::LV_LIMIT});
    return table::readList(fileName, columns);
}

table::Columns<Level> levelColumns(bool daily)
{
    table::Columns<Level> columns = {
        {"ID", &Level::ID},
        {"world", &Level::world},
        {"Background", &Level::Background},
        {"level_name", &Level::level_name},
        {"pet1", &Level::pet1, -1},
        {"pet2", &Level::pet2, -1},
        {"pet3", &Level::pet3, -1},
        {"pet4", &Level::pet4, -1},
        {"boss", &Level::boss, -1},
        {"lv", &Level::lv},
        {"Nedd_point", &Level::Nedd_point},
    };
    // Daily levels get no awards or drops from their file, so both lists stay empty.
    if (daily)
        columns.push_back({"LV_LIMIT", &Level::LV_LIMIT});
    else
        columns.insert(columns.end(), {{&Level::award, awards}, {&Level::drop, drops<false>}});
    return columns;
}

/// Of two rows in one slot the one nearer the start of the file wins, and its rewards follow the other's.
void putInSlot(Level& slot, Level level)
{
    // This must come before the move, which overwrites the slot's lists. An empty slot adds
    // nothing, so a lone row arrives unchanged.
    level.award.insert(level.award.begin(), slot.award.begin(), slot.award.end());
    level.drop.insert(level.drop.begin(), slot.drop.begin(), slot.drop.end());
    slot = std::move(level);
}

std::vector<Level> readLevelSlots(const char* fileName, bool daily)
{
    const std::vector<Level> rows = table::readList(fileName, levelColumns(daily));
    if (rows.empty())
        return {};
    // The last row must belong to the highest chapter, because it alone sets the size: chapter 12
    // gives 120 slots. Rows of later chapters fall outside and are dropped below. A negative
    // chapter becomes 0 and leaves no slots at all.
    const int chapters = std::clamp(rows.back().world, 0, kHighestChapter);
    if (chapters != rows.back().world)
        engine::log("{}: chapter {} is out of range", fileName, rows.back().world);

    Level empty;
    // The chapter is marked along with the ID, so that searches and counts by chapter pass over
    // the gap.
    empty.ID = empty.world = StageTables::kEmptySlot;
    std::vector<Level> slots(static_cast<size_t>(chapters * StageTables::kSlotsPerChapter), empty);
    // Going backwards puts the earlier of two rival rows in last, which is what lets it win in
    // putInSlot.
    for (auto level = rows.rbegin(); level != rows.rend(); ++level) {
        // The chapter comes from `world`, and only the number from the ID. getLevelData takes both
        // from the ID, so a row's ID must agree with its `world` for it to be found there.
        const long long slot = StageTables::slotOf(level->world, StageTables::numberOf(level->ID));
        if (slot >= 0 && slot < std::ssize(slots))
            putInSlot(slots[static_cast<size_t>(slot)], *level);
    }
    return slots;
}

} // namespace

void StageTables::loadStages()
{
    // Without the key, a raid's limit stays -1, which tells it apart from a limit of 0.
    const table::Columns<Limit> limit = {
        {"Layer_1", &Limit::Layer_1}, {"Raidid", &Limit::Raidid}, {"Limit_num", &Limit::Limit_num, -1}};
    const table::Columns<DayLevel> dayLevel = {
        {"Layer_1", &DayLevel::Layer_1},
        {"Layer_2", &DayLevel::Layer_2},
        {"Nedd_point", &DayLevel::Nedd_point},
        {&DayLevel::day, table::weekdays},
    };
    const table::Columns<Level> mapRaid = {
        {"World_icon", &Level::ID},         {"Layer_1", &Level::world},         {"LV_LIMIT", &Level::LV_LIMIT},
        {"Nedd_point", &Level::Nedd_point}, {"World_name", &Level::level_name}, {&Level::award, awards},
        {&Level::drop, drops<true>},
    };

    // None of these files is looked up while another is read, so their order is free. Each
    // assignment replaces a whole list or map, so pointers from the getters must not be kept
    // across a load.
    dailyStageList = readStages("Daily_stage_list.json", true);
    stageList = readStages("stage_list.json", false);
    eliteStageList = readStages("JY_stage_list.json", false);
    dailyLevelList = readLevelSlots("Daily_level_list.json", true);
    normalRaidMap = table::readMap("Normal_raid.json", &Limit::Raidid, limit);
    levelList = readLevelSlots("level_list.json", false);
    eliteLevelList = readLevelSlots("JY_level_list.json", false);
    dayLevelList = table::readList("Daily_raid.json", dayLevel);
    mapRaidList = table::readList("Map_raid.json", mapRaid);
}
