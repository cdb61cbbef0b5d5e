#pragma once

#include "engine/base/Json.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Which "data/" folder a table is read from.
enum class TableSource { Packaged, Writable };

/// Table files: a JSON array of flat objects.
namespace table {

/// A key that is absent reads as its default. So does, with a log line, a value that its column cannot hold.
class Row {
public:
    Row(engine::Json values, std::string_view fileName) : values_(values), fileName_(fileName) {}

    int integer(std::string_view key, int fallback = 0) const;
    /// For times in epoch seconds.
    std::int64_t wideInteger(std::string_view key, std::int64_t fallback = 0) const;
    float real(std::string_view key) const;
    std::string text(std::string_view key, std::string_view fallback = {}) const;

    /// Logs that the key's value was not used.
    void reject(std::string_view key) const;

private:
    void rejectValue(const engine::Json& value, std::string_view key) const;

    engine::Json values_;
    std::string_view fileName_;
};

using RowHandler = std::function<void(const Row&)>;

// These give the number of rows: 0 for a file that is missing, damaged or no array.
int loadDataFile(const std::string& fileName, const RowHandler& handle);
int loadWritableDataFile(const std::string& fileName, const RowHandler& handle);
int forEachRow(const std::string& fileName, TableSource source, const RowHandler& handle);
/// For a file of that form outside the "data/" folders.
int forEachRowAt(const std::string& path, const RowHandler& handle);

bool exists(const std::string& fileName, TableSource source);

/// Two integer columns of a packaged file as a map; a later row replaces an earlier one.
std::map<int, int> readPairs(const std::string& fileName, std::string_view key, std::string_view value);

// Groups of columns that several tables have.

/// A key with a two-digit number in it, such as "up_item01_num".
std::string numbered(std::string_view prefix, int number, std::string_view suffix = {});

/// The six places where something can be found.
template <int Unused>
std::vector<int> sources(const Row& row)
{
    std::vector<int> list;
    for (const char* key : {"dungeon_1", "dungeon_2", "dungeon_3", "dungeon_4", "dungeon_5", "dungeon_6"})
        list.push_back(row.integer(key, Unused));
    return list;
}

/// The opening flags, from Sunday.
std::array<int, 7> weekdays(const Row& row);

struct Drop {
    int type = 0;
    int id = 0;
};

/// The row's drop of that number, when it has both a kind and an id.
std::optional<Drop> drop(const Row& row, int number);

struct DateKeys {
    std::string_view year, month, day, hour;
};

/// The time of a full hour of a local date. Fields run over into each other: month 13 is next January.
std::time_t localHour(const Row& row, const DateKeys& keys);

} // namespace table
