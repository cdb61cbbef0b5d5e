/*
 * Cuts table source text into words and nests the statements of a loop inside it. joinLines takes
 * the text line by line and gathers words through appendWords, which leaves quotes and parentheses
 * to wordLength. The result is a flat list of statements, in which a continued line has already
 * been merged with its successor. parseStatements then walks that list with a stack of open loops,
 * looking only at the keywords that open or close one; all other words pass through unchecked.
 */
#include "tools/pack/tables/Statements.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"

#include <algorithm>
#include <utility>

namespace pack {

namespace {

// Expects text without leading blanks. For max(a, b) 3 the result is 9, because the blank at depth
// 1 does not end the word. A surplus closing parenthesis makes depth negative, which is reported
// after the loop.
std::size_t wordLength(std::string_view text)
{
    bool quoted = false;
    int depth = 0;
    std::size_t length = 0;
    for (; length < text.size() && (quoted || depth > 0 || text[length] != ' '); ++length) {
        if (text[length] == '"')
            quoted = !quoted;
        else if (!quoted)
            depth += (text[length] == '(') - (text[length] == ')');
    }
    if (quoted || depth != 0)
        throw BadValue(quoted ? "a quote is not closed" : "the parentheses do not match");
    return length;
}

void appendWords(std::string_view line, std::vector<std::string>& words)
{
    // A # starts a comment only where a word would start, so a#b is one word.
    for (line = trimmed(line); !line.empty() && line.front() != '#'; line = trimmed(line)) {
        words.emplace_back(line.substr(0, wordLength(line)));
        line.remove_prefix(words.back().size());
    }
}

std::vector<Statement> joinLines(std::string_view file, std::string_view text)
{
    std::vector<Statement> statements;
    Statement current;
    for (int number = 1; !text.empty(); ++number) {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        // Errors in a continued statement are reported at its first line.
        if (current.words.empty())
            current.line = number;
        atLine(file, number, [&] { appendWords(line, current.words); });
        if (current.words.empty())
            continue;
        if (current.words.back() == "\\")
            current.words.pop_back();
        else
            statements.push_back(std::exchange(current, {}));
    }
    if (!current.words.empty())
        throw SourceError(file, current.line, "the last line is continued");
    return statements;
}

} // namespace

std::vector<Statement> parseStatements(std::string_view file, std::string_view text)
{
    // The file itself, then the loops that are open.
    std::vector<Statement> open(1);
    for (Statement& statement : joinLines(file, text)) {
        const std::string keyword = statement.words.front();
        if (keyword == "for" || keyword == "each") {
            open.push_back(std::move(statement));
            continue;
        }
        if (keyword == "end") {
            if (open.size() == 1)
                throw SourceError(file, statement.line, "there is no loop to end");
            // The finished loop replaces its end statement and, once popped, lands in the body of
            // whatever encloses it.
            statement = std::move(open.back());
            open.pop_back();
        }
        open.back().body.push_back(std::move(statement));
    }
    if (open.size() > 1)
        throw SourceError(file, open.back().line, "the loop has no end");
    return std::move(open.front().body);
}

} // namespace pack
