/*
 * Turns parsed statements into tables in two passes. The first parses all sources and gathers
 * constants and row labels into one scope, so a row may use a label from a later source. The
 * second runs a Reader over each source in order, with all of them adding to the same tables; a
 * loop over a table can therefore reach only what was read before it. Loops and rows open scopes
 * that point to the enclosing one, and words become cells through makeCell.
 */
#include "tools/pack/tables/TableSource.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"
#include "tools/pack/art/Expression.h"
#include "tools/pack/tables/Statements.h"

#include <algorithm>
#include <optional>
#include <span>

namespace pack {

namespace {

// Limits the distance from first to last, so 0..10000 is still accepted and runs 10001 times.
constexpr double kLongestLoop = 10000;

using Words = std::span<const std::string>;

/// A word of the form name=value.
struct Assignment {
    std::string name;
    std::string value;
};

// The first of the listed characters must be a single equals sign with a name before it. So
// level=3 is an assignment, while a==b, a<=b and "a=b" are not, and remain values for a cell.
// Reading one past the sign is fine at the end of the word, where std::string yields a null
// character.
std::optional<Assignment> asAssignment(const std::string& word)
{
    const std::size_t sign = word.find_first_of("=\"(<>!");
    if (sign == 0 || sign == std::string::npos || word[sign] != '=' || word[sign + 1] == '=')
        return std::nullopt;
    return Assignment{word.substr(0, sign), word.substr(sign + 1)};
}

Assignment toAssignment(const std::string& word)
{
    if (auto assignment = asAssignment(word))
        return *assignment;
    throw BadValue(fmt::format("{} is not of the form name=value", word));
}

// Quotes decide the type: "7" stays text, while a bare 7 becomes a number. An unquoted word whose
// result is no number also becomes text. Numbers go through numberText, so that tableJson can
// write them unquoted.
Cell makeCell(const std::string& column, std::string_view word, const Scope& scope)
{
    if (word.size() > 1 && word.starts_with('"') && word.ends_with('"'))
        return {column, substitute(word.substr(1, word.size() - 2), scope), true};
    std::string value = evaluate(word, scope);
    const auto number = asNumber(value);
    return {column, number ? numberText(*number) : value, !number};
}

// The value is converted directly, without a scope, so one constant cannot be defined by another.
// Names are shared by all sources, and a second definition fails wherever it stands.
void defineConstant(Scope& constants, const std::string& name, const std::string& value)
{
    if (!constants.variables.emplace(name, numberText(toNumber(value))).second)
        throw BadValue(fmt::format("the name {} is taken", name));
}

// Called for top-level statements only, not for those in loop bodies. A row that starts with
// sword: 12 defines sword as 12, its first cell after the label.
void collectConstants(Words words, Scope& constants)
{
    if (words[0] == "const") {
        for (const std::string& word : words.subspan(1)) {
            const auto [name, value] = toAssignment(word);
            defineConstant(constants, name, value);
        }
    } else if (words[0].ends_with(':') && words.size() > 1) {
        defineConstant(constants, words[0].substr(0, words[0].size() - 1), words[1]);
    }
}

/// Runs the statements of one source, adding its tables.
class Reader {
public:
    Reader(std::string_view file, Tables& tables) : file_(file), tables_(tables) {}

    // The scope is taken by value, so what a let adds lasts to the end of this list of statements
    // and does not leak into the next round of a loop or the enclosing body.
    void run(const std::vector<Statement>& statements, Scope scope)
    {
        for (const Statement& statement : statements)
            atLine(file_, statement.line, [&] { run(statement, scope); });
    }

private:
    void run(const Statement& statement, Scope& scope)
    {
        const std::string& keyword = statement.words.front();
        const Words rest = Words(statement.words).subspan(1);
        // Whatever is not a keyword is a row. A label is dropped here and const is skipped, as
        // readTables has dealt with both beforehand.
        if (keyword == "table")
            startTable(rest, scope);
        else if (keyword == "columns")
            columns_.assign(rest.begin(), rest.end());
        else if (keyword == "with")
            addDefaults(rest);
        else if (keyword == "let")
            addVariables(rest, scope);
        else if (keyword == "for")
            countThrough(rest, statement.body, scope);
        else if (keyword == "each")
            walkTable(rest, statement.body, scope);
        else if (keyword != "const")
            addRow(keyword.ends_with(':') ? rest : Words(statement.words), scope);
    }

    void startTable(Words words, const Scope& scope)
    {
        if (words.size() != 1)
            throw BadValue("expected: table NAME");
        // A quoted name is substituted, which lets a loop create a differently named table in each
        // round.
        const std::string name = words[0].starts_with('"') ? makeCell({}, words[0], scope).value : words[0];
        const auto [entry, isNew] = tables_.try_emplace(name);
        if (!isNew)
            throw BadValue(fmt::format("there is a table {} already", name));
        // Map entries stay where they are when others are added, so this pointer remains valid.
        // Columns and defaults belong to one table and start afresh.
        table_ = &entry->second;
        columns_.clear();
        defaults_.clear();
    }

    void addDefaults(Words words)
    {
        for (const std::string& word : words) {
            const Assignment assignment = toAssignment(word);
            // Defaults are kept unevaluated until a row needs them. Redefining one keeps its
            // place, which matters because addRow evaluates them in order.
            const auto earlier = std::ranges::find(defaults_, assignment.name, &Assignment::name);
            if (earlier != defaults_.end())
                *earlier = assignment;
            else
                defaults_.push_back(assignment);
        }
    }

    static void addVariables(Words words, Scope& scope)
    {
        // Assignments take effect one by one, so a later one on the line can use an earlier one.
        for (const std::string& word : words) {
            const auto [name, value] = toAssignment(word);
            scope.variables.insert_or_assign(name, makeCell(name, value, scope).value);
        }
    }

    void countThrough(Words words, const std::vector<Statement>& body, const Scope& scope)
    {
        const std::size_t dots = words.size() == 3 && words[1] == "in" ? words[2].find("..") : std::string::npos;
        if (dots == std::string::npos)
            throw BadValue("expected: for NAME in FIRST..LAST");
        const double first = toNumber(evaluate(words[2].substr(0, dots), scope));
        const double last = toNumber(evaluate(words[2].substr(dots + 2), scope));
        if (last - first > kLongestLoop)
            throw BadValue("the loop is too long");
        // Both ends are included: 1..3 runs for 1, 2 and 3. If last is below first, the body does
        // not run.
        for (int step = 0; step <= last - first; ++step)
            run(body, {&scope, {{words[0], numberText(first + step)}}});
    }

    void walkTable(Words words, const std::vector<Statement>& body, const Scope& scope)
    {
        if (words.empty() || (words.size() > 1 && words[1] != "if"))
            throw BadValue("expected: each TABLE, or each TABLE if CONDITION");
        const auto source = tables_.find(words[0]);
        // The table being filled is refused as well, so a loop cannot walk rows that its own body
        // adds.
        if (source == tables_.end() || &source->second == table_)
            throw BadValue(fmt::format("there is no earlier table {}", words[0]));
        const std::string condition = words.size() > 1 ? fmt::format("{}", fmt::join(words.subspan(2), " ")) : "1";
        for (const Row& row : Table(source->second)) {
            Scope inner{&scope, {}};
            // The row's columns become variables, for the condition as well as the body, and hide
            // outer variables of the same name.
            for (const Cell& cell : row.cells)
                inner.variables.emplace(cell.column, cell.value);
            if (isTrue(evaluate(condition, inner)))
                run(body, std::move(inner));
        }
    }

    void addRow(Words words, const Scope& scope)
    {
        if (!table_)
            throw BadValue("a row stands before the first table");
        Row row;
        // Holds the row's cells as variables, which serves both to detect a repeated column and to
        // let defaults refer to them.
        Scope own{&scope, {}};
        const auto add = [&](Cell cell) {
            if (!own.variables.emplace(cell.column, cell.value).second)
                throw BadValue(fmt::format("the row gives {} twice", cell.column));
            row.cells.push_back(std::move(cell));
        };
        std::size_t position = 0;
        for (const std::string& word : words) {
            // Named cells do not use up a position. With the columns id and name, the row 1
            // level=3 "Ann" gives id 1, level 3 and name Ann. These words are evaluated in the
            // outer scope and cannot see each other.
            if (const auto named = asAssignment(word))
                add(makeCell(named->name, named->value, scope));
            else if (position < columns_.size())
                add(makeCell(columns_[position++], word, scope));
            else
                throw BadValue(fmt::format("the row has more than {} cells", columns_.size()));
        }
        // Defaults come last and are evaluated in the row's own scope, so they can use its cells
        // and the defaults added before them. A column the row already has is left alone.
        for (const auto& [name, value] : defaults_) {
            if (!row.find(name))
                add(makeCell(name, value, own));
        }
        table_->push_back(std::move(row));
    }

    std::string_view file_;
    Tables& tables_;
    Table* table_ = nullptr;
    std::vector<std::string> columns_;
    std::vector<Assignment> defaults_;
};

} // namespace

Tables readTables(const std::vector<TableSource>& sources)
{
    Scope constants;
    std::vector<std::vector<Statement>> programs;
    for (const TableSource& source : sources) {
        programs.push_back(parseStatements(source.file, source.text));
        for (const Statement& statement : programs.back())
            atLine(source.file, statement.line, [&] { collectConstants(statement.words, constants); });
    }
    Tables tables;
    // A fresh Reader for each source means that the current table, columns, defaults and variables
    // do not carry over to the next.
    for (std::size_t i = 0; i < sources.size(); ++i)
        Reader(sources[i].file, tables).run(programs[i], {&constants, {}});
    return tables;
}

} // namespace pack
