/*
 * Connects the build to the table code: it reads sources, builds tables in memory and writes each
 * as JSON. Static tables come from one joint reading of all .table files, followed by the
 * where-to-get columns. Texts are instead grouped by category, with addTexts appending each file
 * to its category before anything is written.
 */
#include "tools/pack/tables/TablesStep.h"

#include "engine/base/Json.h"
#include "tools/pack/tables/TableSource.h"
#include "tools/pack/tables/WhereToGet.h"

namespace pack {

namespace {

/// The texts of one category, and the source that gave each id.
struct Category {
    Table texts;
    // Kept per category, so two categories may use the same id, but two files of one category may
    // not.
    std::map<std::string, std::string> sourceOfId;
};

// "string/tips.json" and "string/tips/pets.json" both belong to "tips".
std::string categoryOf(const std::string& source)
{
    const std::size_t start = source.find('/') + 1;
    return source.substr(start, source.find_first_of("/.", start) - start);
}

void addTexts(const std::string& source, std::string text, Category& category)
{
    const engine::JsonDocument document(std::move(text), engine::JsonDocument::Syntax::HandWritten);
    if (!document.ok())
        throw SourceError(source, document.errorLine(), document.error());
    if (!document.root().isObject())
        throw SourceError(source, 1, "expected an object of ids and their texts");
    for (const auto& [id, value] : document.root().members()) {
        if (!value.isString())
            throw SourceError(source, document.lineOf(id), fmt::format("the text of {} is not a string", id));
        const auto [first, isNew] = category.sourceOfId.emplace(id, source);
        if (!isNew)
            throw SourceError(source, document.lineOf(id), fmt::format("{} is in {} already", id, first->second));
        // Both cells are marked as text, so an id such as 12 is written as "12" in quotes.
        category.texts.push_back({{{"id", std::string(id), true}, {"text", value.asString(), true}}});
    }
}

} // namespace

void buildTables(Build& build)
{
    std::vector<TableSource> sources;
    for (const std::string& file : build.sources("data", ".table"))
        sources.push_back({file, build.read(file)});
    // All sources must be read together, since they share constants and the drops of one table
    // refer to things in another. The added columns have to be in place before writing starts.
    Tables tables = readTables(sources);
    addWhereToGet(tables);
    for (const auto& [name, table] : tables)
        build.write("data/" + name + ".json", tableJson(table));
}

void buildTexts(Build& build)
{
    std::map<std::string, Category> categories;
    // Several files can feed one category; the lookup creates it on first use.
    for (const std::string& source : build.sources("string", ".json"))
        addTexts(source, build.read(source), categories[categoryOf(source)]);
    for (const auto& [name, category] : categories)
        build.write("string/" + name + ".json", tableJson(category.texts));
}

} // namespace pack
