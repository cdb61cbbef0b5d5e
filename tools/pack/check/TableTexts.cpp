/*
 * Checks that text ids in the packed tables lead to texts, and that texts used as formats take as
 * many numbers as they are given. checkTableTexts first follows the ids that stand in columns,
 * then those built from the numbers of rifts and lands, all through requireText. Formats come last
 * and are counted by numbersTaken. Prompts are read straight from their own file, so their faults
 * go to the Checker and not through PackedTables.
 */
#include "tools/pack/Text.h"
#include "tools/pack/check/PackedTables.h"

#include <algorithm>

namespace pack {

namespace {

constexpr int kLargestRiftId = 9;

struct TextColumns {
    const char* tables;
    const char* columns;
    const char* category;
};

constexpr TextColumns kTextColumns[] = {
    {"data_pet data_item data_skill clip_tiem item_piece", "name text info", "ch_text"},
    {"stage_list JY_stage_list Daily_stage_list", "world_namme", "level_text"},
    {"level_list JY_level_list Daily_level_list Map_raid", "level_name World_name", "level_text"},
    {"data_lvup", "name text", "tips"},
    {"VIP_text",
     "text_01 text_02 text_03 text_04 text_05 text_06 text_07 text_08 text_09 text_10 text_11 text_12 text_13 text_14 "
     "text_15",
     "ch_VIP"},
};

// The prompts that are filled with one number. Every other prompt is shown as it stands.
constexpr std::string_view kPromptsWithNumber[] = {"tips_102", "tips_118", "tips_127"};

/// How many numbers a format takes; -1 when it holds anything but "%d" and "%%".
int numbersTaken(std::string_view format)
{
    int count = 0;
    // Each step drops the sign and the character after it, so the second half of "%%" is not taken
    // for a new sign: "%d of %%" counts 1. A lone "%" at the end returns -1 before the view could
    // be cut past its end.
    for (std::size_t sign; (sign = format.find('%')) != std::string_view::npos; format.remove_prefix(sign + 2)) {
        const std::string_view conversion = format.substr(sign, 2);
        if (conversion != "%d" && conversion != "%%")
            return -1;
        count += conversion == "%d";
    }
    return count;
}

void requireText(PackedTables& tables, const std::string& table, const std::string& category, std::string_view id)
{
    tables.require(tables.text(category, id).exists(), table, "{} has no text \"{}\"", category, id);
}

void checkColumns(PackedTables& tables, const std::string& table, const TextColumns& named)
{
    for (const std::string& column : split(named.columns)) {
        for (const engine::Json row : tables.rows(table)) {
            // Columns without a value are passed over, which lets one entry serve tables that do
            // not share all its columns.
            if (row[column])
                requireText(tables, table, named.category, row[column].asView());
        }
    }
}

// A skill's description gets its value, then its rounds.
void checkSkillFormats(PackedTables& tables)
{
    for (const engine::Json skill : tables.rows("data_skill")) {
        const engine::Json info = tables.text("ch_text", skill["info"].asView());
        const int numbers = skill["turn"].asInt() > 0 ? 2 : 1;
        // A missing text is let through here because checkColumns already reports it for the info
        // column of data_skill. A count of -1 matches neither 1 nor 2, so a foreign conversion
        // fails as well.
        tables.require(!info || numbersTaken(info.asView()) == numbers, "data_skill", "{} must take {} numbers",
                       skill["info"].asView(), numbers);
    }
}

void checkPromptFormats(Checker& checker)
{
    const std::string path = "string/tips.json";
    const engine::JsonDocument prompts(checker.read(path));
    for (const engine::Json prompt : prompts.root().elements()) {
        const std::string_view id = prompt["id"].asView();
        // The list holds no id twice, so this is 1 for a listed prompt and 0 for the others, which
        // is also how many numbers the prompt must take.
        const auto numbers = std::ranges::count(kPromptsWithNumber, id);
        if (id.starts_with("tips_") && numbersTaken(prompt["text"].asView()) != numbers)
            checker.fail(path, fmt::format("{} must take {} numbers", id, numbers));
    }
}

} // namespace

void checkTableTexts(Checker& checker)
{
    PackedTables tables(checker);
    for (const TextColumns& named : kTextColumns) {
        for (const std::string& table : split(named.tables))
            checkColumns(tables, table, named);
    }
    for (const int rift : tables.column("Rift_raid", "Layer_1")) {
        tables.require(rift <= kLargestRiftId, "Rift_raid", "as a source, rift {} would be taken for a level", rift);
        requireText(tables, "Rift_raid", "ch_text", fmt::format("{}_text", rift));
    }
    for (const int land : tables.column("Plant_setting", "Map_type")) {
        // Lands count from 1 but the text ids from 0: land 3 needs patch_02 and patch_12.
        for (const int gatherKind : {0, 1})
            requireText(tables, "Plant_setting", "patch_name", fmt::format("patch_{}{}", gatherKind, land - 1));
    }
    checkSkillFormats(tables);
    checkPromptFormats(checker);
}

} // namespace pack
