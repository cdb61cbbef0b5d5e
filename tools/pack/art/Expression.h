#pragma once

#include <map>
#include <string>
#include <string_view>

namespace pack {

/// Variables, falling back on those of an enclosing scope. Every value is text; arithmetic reads it as a number.
struct Scope {
    const Scope* outer = nullptr;
    std::map<std::string, std::string, std::less<>> variables;

    const std::string* find(std::string_view name) const;
};

/// Throws `BadValue`, as does `substitute`.
std::string evaluate(std::string_view expression, const Scope& scope);

/// Replaces each {expression} in the text by its value.
std::string substitute(std::string_view text, const Scope& scope);

/// False for zero and for empty text.
bool isTrue(std::string_view value);

} // namespace pack
