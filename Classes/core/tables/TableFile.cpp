/*
 * Finds table files, parses them and passes their rows one by one to a handler. Packaged and
 * writable files are located and read differently, then meet in one function that checks for an
 * array and walks it. Row guards the values: a number that would be cut or rounded to fit is
 * logged and replaced by the default, so one bad value does not cost the whole table. The helpers
 * at the end read groups of columns through the same checks.
 */
#include "core/tables/TableFile.h"

#include "core/GameSys.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <cmath>
#include <limits>

namespace table {
namespace {

std::string pathOf(const std::string& fileName, TableSource source)
{
    const std::string path = GameSys::getDataResDir(fileName);
    // The writable path is built from the packaged one.
    return source == TableSource::Packaged ? path : GameSys::getWriteResDir(path);
}

int forEachRowOf(std::optional<std::string> text, const std::string& fileName, const RowHandler& handle)
{
    // A file that cannot be read counts as no rows, without a log line from here.
    if (!text)
        return 0;
    const engine::JsonDocument document(std::move(*text));
    if (!document.root().isArray()) {
        engine::log("{} is not a table: {}", fileName, document.ok() ? "no array" : document.error());
        return 0;
    }
    for (const engine::Json& values : document.root().elements())
        handle(Row(values, fileName));
    return static_cast<int>(document.root().size());
}

int dateField(const Row& row, std::string_view key, int fallback)
{
    // The bound leaves ample room for localHour to subtract 1900 or 1 without overflow. Small
    // overruns such as month 13 pass; 20240 is logged and gives way to the default.
    constexpr int kLargestField = 9999;
    const int value = row.integer(key, fallback);
    if (value >= -kLargestField && value <= kLargestField)
        return value;
    row.reject(key);
    return fallback;
}

} // namespace

int Row::integer(std::string_view key, int fallback) const
{
    const engine::Json value = values_[key];
    // The comparison lets 3.0 through as 3 but refuses 3.5, and also 3000000000, which no int can
    // equal.
    if (value.isNumber() && value.asDouble() == value.asInt())
        return value.asInt();
    rejectValue(value, key);
    return fallback;
}

std::int64_t Row::wideInteger(std::string_view key, std::int64_t fallback) const
{
    const engine::Json value = values_[key];
    // Compared as doubles, which hold whole numbers exactly up to 2 to the power of 53, far more
    // than epoch seconds need.
    if (value.isNumber() && value.asDouble() == static_cast<double>(value.asInt64()))
        return value.asInt64();
    rejectValue(value, key);
    return fallback;
}

float Row::real(std::string_view key) const
{
    const engine::Json value = values_[key];
    // A finite double may still be too large for a float, so the range is checked before it is
    // narrowed.
    if (value.isNumber() && std::abs(value.asDouble()) <= std::numeric_limits<float>::max())
        return value.asFloat();
    rejectValue(value, key);
    return 0;
}

std::string Row::text(std::string_view key, std::string_view fallback) const
{
    const engine::Json value = values_[key];
    if (!value.isString())
        rejectValue(value, key);
    return value.asString(fallback);
}

void Row::reject(std::string_view key) const
{
    rejectValue(values_[key], key);
}

// An absent key is no fault, and the most common case, so it costs no second look.
void Row::rejectValue(const engine::Json& value, std::string_view key) const
{
    if (value.exists())
        engine::log("{}: the value of \"{}\" does not fit its column", fileName_, key);
}

int loadDataFile(const std::string& fileName, const RowHandler& handle)
{
    // Log lines name a packaged table by its bare file name, but a writable one by its full path.
    return forEachRowOf(engine::files::readResource(pathOf(fileName, TableSource::Packaged)), fileName, handle);
}

int loadWritableDataFile(const std::string& fileName, const RowHandler& handle)
{
    return forEachRowAt(pathOf(fileName, TableSource::Writable), handle);
}

int forEachRow(const std::string& fileName, TableSource source, const RowHandler& handle)
{
    return source == TableSource::Packaged ? loadDataFile(fileName, handle) : loadWritableDataFile(fileName, handle);
}

int forEachRowAt(const std::string& path, const RowHandler& handle)
{
    return forEachRowOf(engine::files::read(path), path, handle);
}

bool exists(const std::string& fileName, TableSource source)
{
    return engine::files::exists(pathOf(fileName, source));
}

std::map<int, int> readPairs(const std::string& fileName, std::string_view key, std::string_view value)
{
    std::map<int, int> pairs;
    // A row without the key column is stored under 0, and several such rows replace one another.
    loadDataFile(fileName, [&](const Row& row) { pairs[row.integer(key)] = row.integer(value); });
    return pairs;
}

// Tables ask for these keys in every row, which makes formatting them stand out when the tables load.
std::string numbered(std::string_view prefix, int number, std::string_view suffix)
{
    std::string key(prefix);
    // One-digit numbers are padded: "Id_" with 1 gives "Id_01", and with 12 it gives "Id_12".
    if (number >= 0 && number < 10)
        key += '0';
    key += std::to_string(number);
    key += suffix;
    return key;
}

std::array<int, 7> weekdays(const Row& row)
{
    // The files count from Monday as day_1, while tm_wday starts at Sunday as 0, so day_7 has to
    // come first.
    return {row.integer("day_7"), row.integer("day_1"), row.integer("day_2"), row.integer("day_3"),
            row.integer("day_4"), row.integer("day_5"), row.integer("day_6")};
}

std::optional<Drop> drop(const Row& row, int number)
{
    // With -1 as the default, an absent key can be told from a real 0, which is accepted for both
    // kind and id.
    const Drop read{row.integer(numbered("Drop_type_", number), -1), row.integer(numbered("Drop_id_", number), -1)};
    return read.type >= 0 && read.id >= 0 ? std::optional(read) : std::nullopt;
}

std::time_t localHour(const Row& row, const DateKeys& keys)
{
    std::tm date{};
    // std::tm counts years from 1900 and months from 0, so year 2000, month 3 is stored as 100 and
    // 2. Absent months and days read as 1, an absent hour as midnight.
    date.tm_year = dateField(row, keys.year, 0) - 1900;
    date.tm_mon = dateField(row, keys.month, 1) - 1;
    date.tm_mday = dateField(row, keys.day, 1);
    date.tm_hour = dateField(row, keys.hour, 0);
    return engine::wallClock().fromLocalTime(date);
}

} // namespace table
