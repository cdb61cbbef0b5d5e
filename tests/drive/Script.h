#pragma once

#include <fmt/core.h>

#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace drive {

/// Ends the script at the current line.
struct Failure : std::runtime_error {
    template <class... Values>
    explicit Failure(fmt::format_string<Values...> format, Values&&... values)
        : std::runtime_error(fmt::format(format, std::forward<Values>(values)...))
    {
    }
};

/// One line of a script: a verb and its words. Double quotes keep blanks in a word.
class Command {
public:
    explicit Command(const std::string& line);

    /// Empty for a blank line or a comment.
    const std::string& verb() const { return verb_; }

    std::size_t size() const { return words_.size(); }
    bool isNumber(std::size_t index) const;

    // These fail the script when the word is missing or of the wrong kind.
    const std::string& word(std::size_t index) const;
    double number(std::size_t index) const;
    double number(std::size_t index, double fallback) const { return index < size() ? number(index) : fallback; }

    /// The line from that word on, as written; a single quoted word loses its quotes.
    std::string rest(std::size_t index) const;

private:
    std::string line_;
    std::string verb_;
    std::vector<std::string> words_;
    std::vector<std::size_t> starts_;
};

} // namespace drive
