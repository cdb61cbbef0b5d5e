/*
 * Goes through a list of table columns and checks that the frame or file each cell leads to is in
 * the pack. A new kind of art needs only a new entry in the list.
 */
#include "tools/pack/check/PackedTables.h"

namespace pack {

namespace {

enum class Art { Frame, File };

/// A column whose text, put into a pattern, names a sheet frame or a file. An empty text names nothing.
struct ArtColumn {
    const char* table;
    const char* column;
    Art art;
    // Takes the cell's text at its one pair of braces; a second pair would make the formatting
    // throw.
    const char* pattern;
};

constexpr ArtColumn kArtColumns[] = {
    {"data_pet", "pid", Art::File, "bones/pets/{}.ExportJson"},
    {"data_pet", "pid", Art::File, "bones/pets/{}.plist"},
    {"data_pet", "pid", Art::Frame, "Face/{}.png"},
    {"data_pet", "pid", Art::Frame, "Body/{}.png"},
    {"data_pet", "pid", Art::Frame, "texie/{}.png"},
    {"data_item", "icon", Art::Frame, "{}.png"},
    {"data_badge", "icon", Art::Frame, "{}.png"},
    {"data_lvup", "icon", Art::Frame, "{}.png"},
    {"data_skill", "icon", Art::Frame, "skill_icon/{}.png"},
    {"data_skill", "skill_name_icon", Art::Frame, "skill_name/{}.png"},
    {"data_skill", "view", Art::File, "bones/effect/{}.ExportJson"},
    {"data_skill", "hurt", Art::File, "bones/effect/{}.ExportJson"},
};

} // namespace

void checkTableArt(Checker& checker)
{
    PackedTables tables(checker);
    for (const auto& [table, column, art, pattern] : kArtColumns) {
        for (const engine::Json row : tables.rows(table)) {
            // The pid p001a becomes bones/pets/p001a.ExportJson. The pattern comes from the list
            // at run time, so fmt::runtime is needed to skip the compile-time check.
            const std::string name = fmt::format(fmt::runtime(pattern), row[column].asView());
            // A frame must be in the sheet index; a loose picture file does not count.
            const bool exists = art == Art::Frame ? checker.hasFrame(name) : checker.hasFile(name);
            tables.require(exists || row[column].asView().empty(), table, "{} is missing", name);
        }
    }
}

} // namespace pack
