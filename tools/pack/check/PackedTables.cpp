/*
 * Loads tables and texts on first use and keeps them parsed for later lookups. Searches go through
 * the rows from the top and give the first match or an absent value.
 */
#include "tools/pack/check/PackedTables.h"

namespace pack {

const PackedTables::Rows& PackedTables::load(const std::string& path)
{
    if (const auto known = files_.find(path); known != files_.end())
        return known->second.rows;
    // The document goes into the map before its rows are taken, and map entries stay in place, so
    // rows handed out earlier remain valid while further tables load.
    File& file = files_.emplace(path, File{engine::JsonDocument(checker_.read(path)), {}}).first->second;
    file.rows = file.document.root().elements();
    if (file.rows.empty())
        checker_.fail(path, "the table is missing or has no rows");
    return file.rows;
}

engine::Json PackedTables::find(const std::string& table, std::string_view column, int value)
{
    for (const engine::Json row : rows(table)) {
        // The type test keeps a cell that is no number from matching by its converted value.
        if (row[column].isNumber() && row[column].asInt() == value)
            return row;
    }
    return {};
}

std::vector<int> PackedTables::column(const std::string& table, std::string_view column)
{
    std::vector<int> numbers;
    for (const engine::Json row : rows(table))
        numbers.push_back(row[column].asInt());
    return numbers;
}

engine::Json PackedTables::text(const std::string& category, std::string_view id)
{
    for (const engine::Json row : load("string/" + category + ".json")) {
        if (row["id"].asView() == id)
            return row["text"];
    }
    return {};
}

} // namespace pack
