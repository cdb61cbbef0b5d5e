/*
 * Splits one script line into a verb and words, and remembers where each word began so that rest
 * can give back the raw text. words_ and starts_ must stay the same length, as an index into one
 * is used for the other.
 */
#include "tests/drive/Script.h"

#include <cstdlib>

namespace drive {
namespace {

constexpr const char* kBlanks = " \t\r";

} // namespace

// Also drops the carriage return of a Windows line ending. For a blank line npos + 1 is 0, which
// leaves nothing.
Command::Command(const std::string& line) : line_(line.substr(0, line.find_last_not_of(kBlanks) + 1))
{
    std::size_t at = line_.find_first_not_of(kBlanks);
    if (at == std::string::npos || line_[at] == '#')
        return;
    for (; at != std::string::npos; at = line_.find_first_not_of(kBlanks, at)) {
        starts_.push_back(at);
        std::string& word = words_.emplace_back();
        // Quotes may open in the middle of a word: a"b c"d becomes ab cd.
        for (bool quoted = false; at < line_.size() && (quoted || line_[at] != ' '); ++at) {
            if (line_[at] == '"')
                quoted = !quoted;
            else
                word += line_[at];
        }
    }
    verb_ = words_.front();
    words_.erase(words_.begin());
    starts_.erase(starts_.begin());
}

bool Command::isNumber(std::size_t index) const
{
    // A quoted number is text, so "7" can name a node.
    if (index >= size() || words_[index].empty() || line_[starts_[index]] == '"')
        return false;
    char* end = nullptr;
    std::strtod(words_[index].c_str(), &end);
    return *end == '\0';
}

const std::string& Command::word(std::size_t index) const
{
    if (index >= size())
        throw Failure("'{}' needs more words", verb_);
    return words_[index];
}

double Command::number(std::size_t index) const
{
    // For a missing word, word() throws its own message first.
    if (!isNumber(index))
        throw Failure("'{}' is not a number", word(index));
    return std::strtod(words_[index].c_str(), nullptr);
}

std::string Command::rest(std::size_t index) const
{
    const std::string& first = word(index);
    // With several words left the quotes stay, so a nested command can be split again.
    return index + 1 == size() ? first : line_.substr(starts_[index]);
}

} // namespace drive
