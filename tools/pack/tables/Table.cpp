/*
 * Finds the cells of a row by linear search and writes whole tables as JSON text.
 */
#include "tools/pack/tables/Table.h"

#include "tools/pack/Json.h"
#include "tools/pack/Text.h"

#include <fmt/format.h>

#include <algorithm>

namespace pack {

// The pointer holds only until the row's cells are next changed.
const Cell* Row::find(std::string_view column) const
{
    const auto found = std::ranges::find(cells, column, &Cell::column);
    return found == cells.end() ? nullptr : &*found;
}

int Row::number(std::string_view column) const
{
    const Cell* cell = find(column);
    return cell ? int(asNumber(cell->value).value_or(-1)) : -1;
}

std::string tableJson(const Table& table)
{
    std::vector<std::string> objects;
    for (const Row& row : table) {
        std::vector<std::string> members;
        for (const Cell& cell : row.cells) {
            // A value that is not text is written without quotes or escapes, so whoever fills the
            // cell must supply a valid JSON number, such as 12 or -1.
            if (!cell.column.starts_with('_'))
                members.push_back(jsonString(cell.column) + ':' + (cell.isText ? jsonString(cell.value) : cell.value));
        }
        objects.push_back(fmt::format("{{{}}}", fmt::join(members, ",")));
    }
    return fmt::format("[\n{}\n]\n", fmt::join(objects, ",\n"));
}

} // namespace pack
