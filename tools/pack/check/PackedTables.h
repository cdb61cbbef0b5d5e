#pragma once

#include "engine/base/Json.h"
#include "tools/pack/check/Checker.h"

#include <fmt/format.h>

namespace pack {

/// The static tables and texts of a built pack, read as the game reads them.
class PackedTables {
public:
    using Rows = std::vector<engine::Json>;

    explicit PackedTables(Checker& checker) : checker_(checker) {}

    Checker& checker() { return checker_; }

    /// By file name without ".json". A table that is missing or empty is reported, once.
    const Rows& rows(const std::string& table) { return load("data/" + table + ".json"); }

    /// The first row with that number in the column; absent when there is none.
    engine::Json find(const std::string& table, std::string_view column, int value);

    /// The numbers of a column in row order.
    std::vector<int> column(const std::string& table, std::string_view column);

    /// Absent when the category lacks the id.
    engine::Json text(const std::string& category, std::string_view id);

    /// Reports the fault in the table unless the condition holds.
    template <typename... Values>
    void require(bool condition, std::string_view table, fmt::format_string<Values...> fault, Values&&... values)
    {
        if (!condition)
            checker_.fail(fmt::format("data/{}.json", table), fmt::format(fault, std::forward<Values>(values)...));
    }

private:
    struct File {
        engine::JsonDocument document;
        Rows rows;
    };

    const Rows& load(const std::string& path);

    Checker& checker_;
    std::map<std::string, File> files_;
};

/// Every id that a row names is in its table, and every award names something that exists.
void checkTableReferences(Checker& checker);

/// The rows keep to what the screens and the guide take for granted.
void checkTableAssumptions(Checker& checker);

/// Every text that a row names exists, and a text that is used as a format takes the numbers it gets.
void checkTableTexts(Checker& checker);

/// Every picture and animation that a row names exists.
void checkTableArt(Checker& checker);

} // namespace pack
