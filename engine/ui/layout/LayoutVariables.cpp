/*
 * Expands the {name} placeholders of layout strings and works out the variables for each copy of a
 * repeated entry. repetitions() first substitutes the outer variables into "repeat" itself, then
 * gives each copy its own map built on the outer one. substitute() takes such a map to fill in a
 * value and everything below it.
 */
#include "engine/ui/layout/LayoutVariables.h"

#include <fmt/format.h>

#include <cstdio>

namespace engine {
namespace {

using Type = LayoutValue::Type;

constexpr int kMostCopies = 400;

LayoutValue plain(const LayoutValue& source, Type type, double number, std::string string = {})
{
    return {type, number, std::move(string), source.key, {}, source.origin};
}

const LayoutValue& lookUp(const LayoutValue& user, std::string_view name, const LayoutVariables& variables)
{
    const auto found = variables.find(name);
    if (found == variables.end())
        user.fail(fmt::format("unknown variable {{{}}}", name));
    return found->second;
}

std::vector<LayoutValue> countedItems(const LayoutValue& repeat)
{
    int first = 1;
    int last = static_cast<int>(repeat.number);
    // A number counts from 1, so 3 gives 1, 2, 3, while "3..1" runs downwards. The two ends must
    // differ by less than 400, which allows at most 400 copies; a list has no such limit.
    const bool valid =
        repeat.type == Type::Number ? last >= 1 : std::sscanf(repeat.string.c_str(), "%4d..%4d", &first, &last) == 2;
    if (!valid || std::abs(last - first) >= kMostCopies)
        repeat.fail("\"repeat\" takes a count, a range such as \"0..3\" or a list");

    std::vector<LayoutValue> numbers;
    const int step = first <= last ? 1 : -1;
    for (int number = first; number != last + step; number += step)
        numbers.push_back(plain(repeat, Type::Number, number));
    return numbers;
}

} // namespace

LayoutValue substitute(LayoutValue value, const LayoutVariables& variables)
{
    for (LayoutValue& item : value.items)
        item = substitute(std::move(item), variables);

    std::string& text = value.string;
    for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const std::size_t close = text.find('}', open);
        if (close == std::string::npos)
            value.fail("a variable lacks its closing brace");
        const LayoutValue& variable = lookUp(value, text.substr(open + 1, close - open - 1), variables);
        // A string that is nothing but one variable takes over the variable's type too, so "{n}"
        // can fill a key that wants a number. The key stays that of the string.
        if (open == 0 && close + 1 == text.size()) {
            LayoutValue whole = variable;
            whole.key = value.key;
            return whole;
        }
        const std::string replacement = variable.asText();
        text.replace(open, close - open + 1, replacement);
        // Skipping the inserted text keeps braces in a replacement from being expanded again,
        // which might never end.
        open += replacement.size();
    }
    return value;
}

std::vector<LayoutVariables> repetitions(const LayoutValue& entry, const LayoutVariables& outer)
{
    const LayoutValue* source = entry.find("repeat");
    if (!source)
        return {outer};
    const LayoutValue repeat = substitute(*source, outer);
    const std::string name = entry.find("as") ? entry.find("as")->asString() : "n";

    std::vector<LayoutVariables> copies;
    for (const LayoutValue& item : repeat.type == Type::List ? repeat.items : countedItems(repeat)) {
        // Taken before the copy is added, so it runs from 0: for "5..7", i is 0, 1, 2 while n is
        // 5, 6, 7.
        const auto index = static_cast<double>(copies.size());
        LayoutVariables& variables = copies.emplace_back(outer);
        variables["i"] = plain(item, Type::Number, index);
        // An object cannot be spelled out in a string, so the name holds its position from 1; its
        // fields become variables below and replace others of the same name.
        variables[name] = item.type == Type::Object ? plain(item, Type::Number, index + 1) : item;
        if (const LayoutValue& counter = variables[name]; counter.type == Type::Number)
            variables[name + name] = plain(item, Type::String, 0, fmt::format("{:02}", counter.number));
        if (item.type == Type::Object)
            for (const LayoutValue& field : item.items)
                variables[field.key] = field;
    }
    return copies;
}

} // namespace engine
