#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// One line of a table source, with the lines that continue it and, for a loop, its body.
struct Statement {
    int line = 0;
    std::vector<std::string> words;
    std::vector<Statement> body;
};

/// Blanks separate words except inside quotes and parentheses. Throws `SourceError` naming `file`.
std::vector<Statement> parseStatements(std::string_view file, std::string_view text);

} // namespace pack
