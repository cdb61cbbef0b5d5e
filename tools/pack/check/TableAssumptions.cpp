/*
 * Checks that the numbers in the tables fit together: ids without gaps, price steps that cover the
 * allowances, levels in order, and rewards that suit the guide. Each function takes one subject
 * and reports through require(), which goes on after a fault, so a single run shows them all. The
 * functions share one set of loaded tables and hand no results to one another. Most constants and
 * lists at the top state what a table must contain, so a change to the data may call for a change
 * here.
 */
#include "tools/pack/Text.h"
#include "tools/pack/check/PackedTables.h"
#include "tools/pack/tables/AwardKind.h"

#include <algorithm>

namespace pack {

namespace {

using engine::Json;

// Marks a series that may end at any number; its numbers must still follow on without gaps.
constexpr int kAnyLast = -1;
constexpr int kPuffType = 4;
constexpr int kStoryStamina = 6;
constexpr int kFirstEliteChapter = 501;
constexpr int kMissionsLevel = 4;
constexpr int kLastGuidedLevel = 12;
constexpr int kDrawPrice = 260;
constexpr int kLongestName = 6;

/// A column that holds each number from `first` to `last` once.
struct Series {
    // One or more table names separated by blanks, for tables that share the column and the range.
    const char* tables;
    const char* column;
    int first;
    int last = kAnyLast;
};

constexpr Series kSeries[] = {
    {"Illustrated_handbook data_item data_badge", "id", 1},
    {"dailymission mainmission stage_list", "ID", 1},
    {"JY_stage_list", "ID", kFirstEliteChapter},
    {"Daily_stage_list", "ID", 1, 2},
    {"data_evolution", "id", 1, 19},
    {"data_newup", "id", 1, 10},
    {"data_feed", "lv", 1, 15},
    {"egg_item", "tye", 1},
    {"item_pay pet_pay build_item", "star", 1, 6},
    {"data_vip", "Lv", 0, 10},
    {"VIP_text", "VIP_lv", 0, 10},
    {"Rift_VIP Daily_raid_VIP", "vip_lv", 0, 10},
    {"data_shop", "Commodity_id", 100, 109},
    {"Daily_check_04", "Day", 1, 31},
    {"New_player_login_reward", "Day", 1, 5},
    {"raid", "day", 1, 31},
    {"Buy_saodang", "Buy_num", 1, 10},
    {"data_version", "id", 1, 8},
};

/// A price ladder and the VIP allowance that it must reach.
struct Ladder {
    const char* prices;
    const char* vipTable;
    // A column of `vipTable`. Its highest number must have a price, so the ladder needs at least
    // that many steps.
    const char* allowance;
};

constexpr Ladder kLadders[] = {
    {"Buy_Stamina", "data_vip", "Buy_Stamina"}, {"Buy_normal_Dungeon", "data_vip", "Buy_normal_Dungeone_Num"},
    {"Buy_Plant", "data_vip", "Buy_Plant_Num"}, {"Buy_Discovery", "data_vip", "Buy_Discovery_Num"},
    {"Buy_town", "data_vip", "Buy_Town_Num"},   {"Buy_Dungeon", "Rift_VIP", "Buy_num"},
};

bool countsFrom(const std::vector<int>& numbers, int first)
{
    // `first` moves on with each number compared: from 1, the list 1, 2, 3 passes, while 1, 2, 2
    // fails at the last because 3 is due. An empty list passes, so callers that need rows must
    // test for them.
    return std::ranges::all_of(numbers, [&](int number) { return number == first++; });
}

/// The numbers of a column in the rows that have `value` in another.
std::vector<int> columnWhere(PackedTables& tables, const std::string& table, std::string_view column,
                             std::string_view where, int value)
{
    std::vector<int> numbers;
    for (const Json row : tables.rows(table)) {
        if (row[where].asInt() == value)
            numbers.push_back(row[column].asInt());
    }
    return numbers;
}

int petWithPid(PackedTables& tables, std::string_view pid)
{
    for (const Json pet : tables.rows("data_pet")) {
        if (pet["pid"].asView() == pid)
            return pet["id"].asInt();
    }
    // 0 is a valid id, that of the first row, so a missing pet is told by a negative number.
    return -1;
}

void checkSeries(PackedTables& tables)
{
    for (const auto& [names, column, first, last] : kSeries) {
        for (const std::string& table : split(names)) {
            std::vector<int> numbers = tables.column(table, column);
            // Sorting means that the rows of a series may stand in any order; a number that occurs
            // twice still fails.
            std::ranges::sort(numbers);
            tables.require(countsFrom(numbers, first), table, "{} must run from {} without gaps", column, first);
            // Once the numbers have no gaps, their count alone fixes the end: 100 to 109 takes ten
            // rows.
            tables.require(last == kAnyLast || std::ssize(numbers) == last - first + 1, table, "{} must end at {}",
                           column, last);
        }
    }
    for (const auto& [prices, vipTable, allowance] : kLadders) {
        const std::vector<int> steps = tables.column(prices, "Buy_num");
        // The steps are checked to run from 1, so their count is also the highest purchase with a
        // price. An allowance of 5 fails if there are four steps.
        const auto isPriced = [&](int purchases) { return purchases <= std::ssize(steps); };
        tables.require(countsFrom(steps, 1) && std::ranges::all_of(tables.column(vipTable, allowance), isPriced),
                       prices, "Buy_num must run from 1 to the highest {}", allowance);
    }
}

void checkPets(PackedTables& tables)
{
    // The ids are not sorted here, because the order of the rows is itself the rule.
    for (const char* table : {"data_pet", "pet_updata"})
        tables.require(countsFrom(tables.column(table, "id"), 0), table, "a pet's id must be its row's position");
    for (const char* pid : {"p001a", "p-001a", "p004a", "p054a"})
        tables.require(petWithPid(tables, pid) >= 0, "data_pet", "there is no pet {}", pid);
    for (const auto& [id, pid] : {std::pair{1, "p048a"}, {10, "p005a"}, {19, "p046a"}}) {
        const Json pet = tables.find("data_pet", "id", id);
        // Collects the quality steps of the pet's evolution type. The test for an empty list is
        // needed because countsFrom() accepts one.
        const auto steps = columnWhere(tables, "evolution_type", "class", "id", pet["evolution_type"].asInt());
        tables.require(pet["pid"].asView() == pid && pet["pet_type"].asInt() != kPuffType && !steps.empty() &&
                           countsFrom(steps, 1),
                       "data_pet", "row {} must be the starter {}, with quality steps", id, pid);
    }
    for (const Json pet : tables.rows("data_pet")) {
        // An absent up_pet reads as -1 and passes. A 0 would point at row 0, which the checks
        // below keep out of the game's sources of pets.
        tables.require(pet["up_pet"].asInt(-1) != 0, "data_pet", "{} evolves into row 0", pet["pid"].asView());
        // A rate of 15 has to stand as 1500; 15 or 1550 would be refused.
        tables.require(pet["cri"].asInt() % 100 == 0 && pet["eva"].asInt() % 100 == 0, "data_pet",
                       "cri and eva of {} must be written times 100", pet["pid"].asView());
    }
    const Json blank = tables.find("data_pet", "id", 0);
    tables.require(!blank["egg"].asInt() && !blank["hatch"].asInt() && !blank["map"].asInt(), "data_pet",
                   "row 0 must not come from eggs or the map");
    tables.require(columnWhere(tables, "clip_tiem", "id", "pet", 0).empty(), "clip_tiem",
                   "no soul stone may summon row 0");
}

void checkGrowth(PackedTables& tables)
{
    for (const char* table : {"data_skill", "F_Skill", "badge_skill"}) {
        // Zero and negative values are refused along with those that are no multiple of 100.
        for (const int value : tables.column(table, "value"))
            tables.require(value > 0 && value % 100 == 0, table, "the value {} must be written times 100", value);
    }
    for (const Json row : tables.rows("data_feed")) {
        // The rates grow in a straight line, so level 3 needs 1500 in all three columns.
        for (const char* rate : {"s1_at_v", "s1_df_v", "s1_hp_v"})
            tables.require(row[rate].asInt() == 500 * row["lv"].asInt(), "data_feed", "{} must be 500 a level", rate);
    }
    // The number of rows is taken as the highest pet level: a cap of 60 needs at least 60 rows.
    const auto petLevels = std::ssize(tables.rows("pet_need_exp"));
    for (const int cap : tables.column("data_evolution", "lv_max"))
        tables.require(cap <= petLevels, "pet_need_exp", "level {} has no row", cap);
    const std::vector<int> needs = tables.column("data_player", "Exp");
    // The -1 marks the level that has no next one. The test for an empty column must come first,
    // since back() needs an element.
    tables.require(!needs.empty() && needs.back() == -1, "data_player", "the last level's Exp must be -1");
}

void checkItems(PackedTables& tables)
{
    for (const auto& [id, icon] : {std::pair{21, "sweep_ticket"}, {81, "watering_can"}, {82, "horn"}}) {
        // Only the end of the icon's name is compared, so a folder or prefix before it is allowed.
        tables.require(tables.find("data_item", "id", id)["icon"].asView().ends_with(icon), "data_item",
                       "item {} must be the {}", id, icon);
    }
    for (const Json item : tables.rows("data_item")) {
        for (int slot = 1; slot <= 6; ++slot) {
            // A slot holds a source or -1; a 0 is taken for a slot that was left unfilled.
            tables.require(item[fmt::format("dungeon_{}", slot)].asInt() != 0, "data_item",
                           "an unused source of item {} must be -1", item["id"].asInt());
        }
    }
    for (const Json piece : tables.rows("item_piece"))
        tables.require(piece["id"].asInt() == piece["item"].asInt(), "item_piece", "a piece's id must be its item's");
    const std::vector<int> priced = tables.column("badge_gold", "lv");
    for (const int badge : tables.column("data_badge", "id")) {
        const std::vector<int> levels = columnWhere(tables, "badge_skill", "lv", "id", badge);
        // Each price pays for one step between two levels, so four prices go with five levels. The
        // levels must also stand in ascending row order.
        tables.require(countsFrom(levels, 1) && countsFrom(priced, 1) && levels.size() == priced.size() + 1,
                       "badge_skill", "badge {} must have the levels of badge_gold and one more", badge);
    }
}

void checkLevelIds(PackedTables& tables, const std::string& table, int firstChapter)
{
    // Starting at the chapter's round number makes the first row due at 1001, or at 501001 for the
    // elite levels.
    int previous = firstChapter * 1000;
    for (const Json level : tables.rows(table)) {
        const int id = level["ID"].asInt();
        // After 1003 may come 1004 or 2001, as 1003 / 1000 * 1000 + 1001 is 2001. The test for a
        // remainder above 0 bars that jump at the start, where 1000 would otherwise allow 2001 and
        // leave the first chapter out.
        const bool follows = id == previous + 1 || (previous % 1000 > 0 && id == previous / 1000 * 1000 + 1001);
        tables.require(follows && id % 1000 <= 9 && level["world"].asInt() == id / 1000, table,
                       "level {} must be its chapter times 1000 plus 1 to 9, and follow {}", id, previous);
        // Moving on even after a fault compares the next row with its real neighbour, so one wrong
        // id does not spoil all the rows below it.
        previous = id;
    }
}

void checkLevels(PackedTables& tables)
{
    checkLevelIds(tables, "level_list", 1);
    checkLevelIds(tables, "JY_level_list", kFirstEliteChapter);
    checkLevelIds(tables, "Daily_level_list", 1);
    for (const int cost : tables.column("level_list", "Nedd_point"))
        tables.require(cost == kStoryStamina, "level_list", "a story fight must cost {}, not {}", kStoryStamina, cost);
    for (const int id : {1, 2}) {
        // The count must be exactly three here, while the rift's second layer must also read 1, 2,
        // 3 in row order.
        tables.require(columnWhere(tables, "Daily_level_list", "ID", "world", id).size() == 3, "Daily_level_list",
                       "chapter {} must have three difficulties", id);
        tables.require(columnWhere(tables, "Rift_raid", "Layer_2", "Layer_1", id) == std::vector{1, 2, 3}, "Rift_raid",
                       "rift {} must have three difficulties", id);
    }
}

/// What the first clears of the levels up to `lastLevel` give of one thing; an id of -1 counts any.
int firstClearsGive(PackedTables& tables, int lastLevel, AwardKind kind, int id = -1)
{
    int total = 0;
    for (const Json level : tables.rows("level_list")) {
        for (int slot = 1; slot <= 3 && level["ID"].asInt() <= lastLevel; ++slot) {
            // Joins the column's name with the slot, so slot 2 of Num is read from Num_02.
            const auto cell = [&](const char* column) { return level[fmt::format("{}_0{}", column, slot)].asInt(); };
            if (cell("Award_type") == kind && (id < 0 || cell("Id") == id))
                total += cell("Num");
        }
    }
    return total;
}

void checkGuideSupplies(PackedTables& tables)
{
    // The sums run over all levels up to the one given, so what 1001 pays also counts towards what
    // 1002 has to cover.
    tables.require(firstClearsGive(tables, 1001, Diamonds) >= kDrawPrice, "level_list", "1001 must pay for a draw");
    tables.require(firstClearsGive(tables, 1002, Pet, petWithPid(tables, "p054a")) > 0, "level_list",
                   "1002 must give the guide's training food");
    tables.require(firstClearsGive(tables, 1003, Badge) > 0, "level_list", "1003 must give the guide's badge");
    for (const Json step : tables.rows("evolution_type")) {
        // Gold and the first item must both suffice, and the step must not ask for a second item;
        // an absent up_item_02 reads as -1, meaning none.
        const bool paid =
            firstClearsGive(tables, 1002, Gold) >= step["price"].asInt() &&
            firstClearsGive(tables, 1002, Item, step["up_item_01"].asInt()) >= step["up_item_01_num"].asInt() &&
            step["up_item_02"].asInt(-1) < 0;
        // Applies to the first step of every evolution type. Later steps pass whatever they cost.
        tables.require(step["class"].asInt() != 1 || paid, "level_list", "1002 must pay for the first quality step");
    }
}

void checkGuideAnchors(PackedTables& tables)
{
    const auto requireName = [&](const char* table, int id, const char* column, std::string_view name) {
        // A row that is missing has no name to match and so fails as well.
        tables.require(tables.find(table, "ID", id)[column].asView() == name, table, "{} must be named {}", id, name);
    };
    requireName("stage_list", 1, "world_namme", "world_1_name");
    requireName("JY_stage_list", kFirstEliteChapter, "world_namme", "world_501_name");
    requireName("JY_level_list", 501001, "level_name", "level5001_name");
    // The number is padded to three digits: level 1001 must carry level001_name.
    for (int number = 1; number <= 3; ++number)
        requireName("level_list", 1000 + number, "level_name", fmt::format("level{:03}_name", number));
}

// A guide starts when a level's dialog closes, so one reward must never carry the player across two of those levels.
void checkGuidePace(PackedTables& tables)
{
    std::vector<int> needs = tables.column("data_player", "Exp");
    // Entry 0 is what level 1 needs to reach level 2. Cutting or filling to twelve entries keeps
    // the indexing below in range; levels that the table lacks become 0, so a reward that could
    // reach them is reported.
    needs.resize(kLastGuidedLevel);
    for (int level = 1; level <= 3; ++level) {
        // The match must be exact: the three fights end at levels 2, 3 and 4 with no experience
        // left over.
        tables.require(tables.find("level_list", "ID", 1000 + level)["exp"].asInt() == needs[std::size_t(level - 1)],
                       "level_list", "{} must bring the player exactly to level {}", 1000 + level, level + 1);
    }
    const auto requireSmall = [&](const char* table, int exp, int fromLevel) {
        // A player who is one point short of the next level must not pass that one too.
        for (int passed = fromLevel + 1; passed <= kLastGuidedLevel; ++passed) {
            // If level 5 needs 100, a player one point short of it who gets 100 arrives with 99
            // and stays, but 101 would carry on to level 6. Later levels are tried too, since the
            // reward can also be taken then; the first that fails ends the search.
            if (exp > needs[std::size_t(passed - 1)])
                return tables.require(false, table, "a reward of {} experience can skip level {}", exp, passed);
        }
    };
    for (const auto& [table, exp] : {std::pair{"dailymission", "exp_num"}, {"mainmission", "EXP_NUM"}}) {
        // A mission counts from the level that shows it, but not from below level 4.
        for (const Json row : tables.rows(table))
            requireSmall(table, row[exp].asInt(), std::max(kMissionsLevel, row["SHOW_LV"].asInt()));
    }
    for (const char* table : {"Daily_level_list", "Rift_raid", "Map_raid"}) {
        for (const Json row : tables.rows(table))
            requireSmall(table, row["exp"].asInt(), std::max(1, row["LV_LIMIT"].asInt()));
    }
    // A story level can be fought from the level that opens its chapter.
    for (const auto& [levels, chapters] : {std::pair{"level_list", "stage_list"}, {"JY_level_list", "JY_stage_list"}}) {
        for (const Json row : tables.rows(levels)) {
            // A chapter without a limit, or one that is not found, counts as open from level 1,
            // the strictest case.
            const Json chapter = tables.find(chapters, "ID", row["world"].asInt());
            requireSmall(levels, row["exp"].asInt(), chapter["LV_LIMIT"].asInt(1));
        }
    }
}

// A dialogue ends at the first number that is missing.
void checkStory(PackedTables& tables)
{
    std::map<std::pair<int, int>, int> lastStep;
    for (const Json line : tables.rows("data_story")) {
        const int level = line["raid_id"].asInt();
        // Each pair of level and start_and_end has its own counter, which begins at 0, so the
        // first line must be 1. Lines of different dialogues may be mixed as long as each keeps
        // its order. The counter moves on at a fault too: after 1, 3, 4 both the 3 and the 4 are
        // reported.
        tables.require(line["steps"].asInt() == ++lastStep[{level, line["start_and_end"].asInt()}], "data_story",
                       "the lines of {} must be numbered from 1", level);
        // The pet is compared with 0 and not tested for truth, because id 0 is a found pet.
        tables.require(tables.find("level_list", "ID", level) && petWithPid(tables, line["pid"].asView()) >= 0,
                       "data_story", "a line names the level {} and the pet {}", level, line["pid"].asView());
    }
}

void checkRandomNames(PackedTables& tables)
{
    for (const Json first : tables.rows("Player_name1")) {
        for (const Json second : tables.rows("Player_name2")) {
            const std::string name = first["text"].asString() + second["text"].asString();
            const auto occurs = [&](Json word) { return name.find(word["text"].asView()) != std::string::npos; };
            // The joined name is searched, not its halves, since a refused word can arise across
            // the seam. The length is counted in bytes, so characters outside ASCII take up more
            // than one of the six.
            tables.require(std::ssize(name) <= kLongestName && std::ranges::none_of(tables.rows("bug_text"), occurs),
                           "Player_name1", "the name {} would be refused", name);
        }
    }
}

} // namespace

void checkTableAssumptions(Checker& checker)
{
    // Sharing the tables among the rules means each file is parsed once and a missing one is
    // reported once, however many rules ask for it.
    PackedTables tables(checker);
    for (const auto rule : {checkSeries, checkPets, checkGrowth, checkItems, checkLevels, checkGuideSupplies,
                            checkGuideAnchors, checkGuidePace, checkStory, checkRandomNames})
        rule(tables);
}

} // namespace pack
