#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Cell {
    std::string column;
    std::string value;
    bool isText = false;
};

/// One row of a static table. A column whose name starts with "_" helps the source and stays out of the pack.
struct Row {
    std::vector<Cell> cells;

    const Cell* find(std::string_view column) const;

    /// -1 for a column that is absent or holds no number.
    int number(std::string_view column) const;
};

using Table = std::vector<Row>;

/// By file name without ".json".
using Tables = std::map<std::string, Table, std::less<>>;

/// The table as the game reads it: an array of flat objects, one to a line.
std::string tableJson(const Table& table);

} // namespace pack
