#pragma once

#include "core/tables/TableFile.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace table {

/// Marks a column that the file gives in hundredths and the record keeps in whole units.
struct Hundredths {};
constexpr Hundredths kHundredths;

/// How one key of a row reaches its field. A field that takes several keys has a function in its place.
template <class Record>
class Column {
public:
    Column(const char* key, int Record::*field, int fallback = 0)
        : read_([=](const Row& row, Record& record) { record.*field = row.integer(key, fallback); })
    {
    }
    Column(const char* key, int Record::*field, Hundredths)
        : read_([=](const Row& row, Record& record) { record.*field = row.integer(key) / 100; })
    {
    }
    Column(const char* key, bool Record::*field)
        : read_([=](const Row& row, Record& record) { record.*field = row.integer(key) != 0; })
    {
    }
    Column(const char* key, float Record::*field)
        : read_([=](const Row& row, Record& record) { record.*field = row.real(key); })
    {
    }
    Column(const char* key, std::string Record::*field, const char* fallback = "", const char* suffix = "")
        : read_([=](const Row& row, Record& record) { record.*field = row.text(key, fallback) + suffix; })
    {
    }
    template <class Field>
    Column(Field Record::*field, Field (*value)(const Row&))
        : read_([=](const Row& row, Record& record) { record.*field = value(row); })
    {
    }

    void read(const Row& row, Record& record) const { read_(row, record); }

private:
    std::function<void(const Row&, Record&)> read_;
};

template <class Record>
using Columns = std::vector<Column<Record>>;

template <class Record>
Record readRow(const Row& row, const Columns<Record>& columns)
{
    Record record{};
    for (const auto& column : columns)
        column.read(row, record);
    return record;
}

/// The records of a file in row order.
template <class Record>
std::vector<Record> readList(const std::string& fileName, const Columns<Record>& columns,
                             TableSource source = TableSource::Packaged)
{
    std::vector<Record> list;
    forEachRow(fileName, source, [&](const Row& row) { list.push_back(readRow(row, columns)); });
    return list;
}

/// The records of a file by one of their fields; a later row replaces an earlier one.
template <class Record>
std::map<int, Record> readMap(const std::string& fileName, int Record::*key, const Columns<Record>& columns,
                              TableSource source = TableSource::Packaged)
{
    std::map<int, Record> map;
    for (Record& record : readList(fileName, columns, source)) {
        const int id = record.*key;
        map[id] = std::move(record);
    }
    return map;
}

/// The rule of the server's copies: a file without rows leaves the table as it was.
template <class Table>
void replaceUnlessEmpty(Table& table, Table fresh)
{
    if (!fresh.empty())
        table = std::move(fresh);
}

} // namespace table
