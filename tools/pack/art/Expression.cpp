/*
 * Evaluates the small expressions written in braces inside a text. Values are text throughout:
 * operators convert to numbers when they need them and return text again. The parser works
 * straight from the characters without building a tree, descending from field through choice and
 * binary to operand. substitute() finds the braces and calls evaluate() for what they hold, and
 * variables are looked up through the chain of scopes.
 */
#include "tools/pack/art/Expression.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"
#include "tools/pack/art/Functions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

namespace pack {

namespace {

using Operand = const std::string&;

std::string truth(bool value)
{
    return value ? "1" : "0";
}

bool equal(Operand a, Operand b)
{
    // Numbers match by value, so "1" equals "1.0". Testing asNumber(a) by itself keeps two
    // different texts from matching just because neither is a number.
    return a == b || (asNumber(a) && asNumber(a) == asNumber(b));
}

double divisor(Operand text)
{
    const double value = toNumber(text);
    if (value == 0)
        throw BadValue("division by zero");
    return value;
}

struct Operator {
    std::string_view symbol;
    int precedence;
    std::string (*apply)(Operand, Operand);
};

// acceptOperator() takes the first symbol that fits, so "<=" must stand before "<". A higher
// precedence binds tighter. Both sides are evaluated before apply is called, so && and || do not
// skip their right side.
constexpr Operator kOperators[] = {
    {"||", 1, [](Operand a, Operand b) { return truth(isTrue(a) || isTrue(b)); }},
    {"&&", 2, [](Operand a, Operand b) { return truth(isTrue(a) && isTrue(b)); }},
    {"==", 3, [](Operand a, Operand b) { return truth(equal(a, b)); }},
    {"!=", 3, [](Operand a, Operand b) { return truth(!equal(a, b)); }},
    {"<=", 4, [](Operand a, Operand b) { return truth(toNumber(a) <= toNumber(b)); }},
    {">=", 4, [](Operand a, Operand b) { return truth(toNumber(a) >= toNumber(b)); }},
    {"<", 4, [](Operand a, Operand b) { return truth(toNumber(a) < toNumber(b)); }},
    {">", 4, [](Operand a, Operand b) { return truth(toNumber(a) > toNumber(b)); }},
    {"+", 5, [](Operand a, Operand b) { return numberText(toNumber(a) + toNumber(b)); }},
    {"-", 5, [](Operand a, Operand b) { return numberText(toNumber(a) - toNumber(b)); }},
    {"*", 6, [](Operand a, Operand b) { return numberText(toNumber(a) * toNumber(b)); }},
    {"/", 6, [](Operand a, Operand b) { return numberText(toNumber(a) / divisor(b)); }},
    {"%", 6, [](Operand a, Operand b) { return numberText(std::fmod(toNumber(a), divisor(b))); }},
};

/// Evaluates an expression while reading it.
class Parser {
public:
    Parser(std::string_view text, const Scope& scope) : rest_(text), scope_(scope) {}

    /// A whole expression with its optional width, as in "n:02".
    std::string field()
    {
        std::string value = choice();
        // A colon left over here starts the width, as a choice has already taken its own. With n =
        // 7, "n:02" reads the width 2 and gives "07".
        if (accept(":"))
            value = fmt::format("{:0>{}}", value, unsigned(std::abs(toNumber(word()))));
        if (!trimmed(rest_).empty())
            throw BadValue(fmt::format("unexpected \"{}\" in an expression", rest_));
        return value;
    }

private:
    bool accept(std::string_view symbol)
    {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(symbol))
            return false;
        rest_.remove_prefix(symbol.size());
        return true;
    }

    void expect(std::string_view symbol)
    {
        if (!accept(symbol))
            throw BadValue(fmt::format("\"{}\" is missing in an expression", symbol));
    }

    std::string consume(std::size_t length)
    {
        std::string text(rest_.substr(0, length));
        rest_.remove_prefix(text.size());
        return text;
    }

    // Does not skip blanks itself; in operand() the failed accept() calls before it have done so.
    // The result may be empty.
    std::string word()
    {
        const auto isWordPart = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.' || c == '#'; };
        return consume(std::size_t(std::find_if_not(rest_.begin(), rest_.end(), isWordPart) - rest_.begin()));
    }

    std::string choice()
    {
        std::string condition = binary(1);
        if (!accept("?"))
            return condition;
        const bool first = isTrue(condition);
        const std::string whenTrue = branch(first);
        expect(":");
        const std::string whenFalse = branch(!first);
        return first ? whenTrue : whenFalse;
    }

    // The branch not taken is only read, so it may hold what would be an error.
    std::string branch(bool taken)
    {
        // Once evaluation is off, an inner choice cannot switch it on again; the old state returns
        // afterwards.
        const bool wasLive = std::exchange(live_, live_ && taken);
        std::string value = choice();
        live_ = wasLive;
        return value;
    }

    const Operator* acceptOperator(int leastPrecedence)
    {
        for (const Operator& candidate : kOperators) {
            if (candidate.precedence >= leastPrecedence && accept(candidate.symbol))
                return &candidate;
        }
        return nullptr;
    }

    std::string binary(int leastPrecedence)
    {
        std::string left = operand();
        while (const Operator* next = acceptOperator(leastPrecedence)) {
            // Asking for a higher precedence on the right makes equal operators group to the left:
            // 8 - 3 - 2 reads 3 alone, gives 5, then 3.
            const std::string right = binary(next->precedence + 1);
            // In a skipped branch a placeholder 0 replaces the result, so apply cannot throw.
            left = live_ ? next->apply(left, right) : "0";
        }
        return left;
    }

    std::string operand()
    {
        if (accept("-"))
            return numberText(-toNumber(operand()));
        if (accept("!"))
            return truth(!isTrue(operand()));
        if (accept("(")) {
            std::string value = choice();
            expect(")");
            return value;
        }
        if (accept("'")) {
            std::string text = consume(rest_.find('\''));
            expect("'");
            return text;
        }
        std::string name = word();
        if (name.empty())
            throw BadValue("a value is missing in an expression");
        // Words that begin with a digit, a dot or # are literals and are returned as written, such
        // as 12, .5 or #ff0000.
        if (!std::isalpha(static_cast<unsigned char>(name[0])) && name[0] != '_')
            return name;
        return accept("(") ? call(name) : variable(name);
    }

    std::string call(const std::string& name)
    {
        std::vector<std::string> arguments;
        do
            arguments.push_back(choice());
        while (accept(","));
        expect(")");
        return live_ ? callFunction(name, arguments) : "0";
    }

    std::string variable(const std::string& name) const
    {
        if (!live_)
            return "0";
        if (const std::string* value = scope_.find(name))
            return *value;
        throw BadValue(fmt::format("there is no variable \"{}\"", name));
    }

    std::string_view rest_;
    const Scope& scope_;
    bool live_ = true;
};

} // namespace

const std::string* Scope::find(std::string_view name) const
{
    // The innermost scope wins, so a local variable hides an outer one of the same name.
    for (const Scope* scope = this; scope; scope = scope->outer) {
        if (const auto found = scope->variables.find(name); found != scope->variables.end())
            return &found->second;
    }
    return nullptr;
}

std::string evaluate(std::string_view expression, const Scope& scope)
{
    return Parser(expression, scope).field();
}

std::string substitute(std::string_view text, const Scope& scope)
{
    std::string result;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        result += text.substr(0, open);
        text.remove_prefix(open + 1);
        const bool literal = text.starts_with('{');
        // A doubled brace stands for one literal brace: "a{{b}" becomes "a{b}". With close at 0,
        // only the second brace is removed below. Otherwise the first } ends the expression, even
        // inside quotes.
        const std::size_t close = literal ? 0 : text.find('}');
        if (close == std::string_view::npos)
            throw BadValue("a { is not closed");
        result += literal ? "{" : evaluate(text.substr(0, close), scope);
        text.remove_prefix(close + 1);
    }
    return result += text;
}

bool isTrue(std::string_view value)
{
    // Text that is no number counts as true, since an empty optional differs from 0.0.
    return !value.empty() && asNumber(value) != 0.0;
}

} // namespace pack
