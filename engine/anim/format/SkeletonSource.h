#pragma once

#include "engine/anim/format/JsonStack.h"

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>

namespace engine {

/// A fault in an animation file, or in one that it includes.
struct SkeletonError : std::runtime_error {
    SkeletonError(std::string where, int atLine, const std::string& reason)
        : std::runtime_error(reason), file(std::move(where)), line(atLine)
    {
    }

    std::string file;
    int line;
};

/// Answers a file's text by its path from the pack's root, or nothing when there is no such file.
using FileReader = std::function<std::optional<std::string>(const std::string& path)>;

/// An animation file laid over its includes. Whatever is wrong with it is thrown as a `SkeletonError`.
class SkeletonSource {
public:
    using Params = std::map<std::string, std::string, std::less<>>;

    SkeletonSource(const std::string& file, const FileReader& read);

    const JsonStack& root() const { return root_; }

    /// `near` is a key or a text of the source, which gives the error its file and line.
    [[noreturn]] void fail(std::string_view near, const std::string& reason) const;

    /// Refuses the keys of `object` that are neither listed nor accepted by `alsoKnown`.
    void checkKeys(const JsonStack& object, std::span<const std::string_view> known,
                   bool (*alsoKnown)(std::string_view) = nullptr) const;

    /// The text with every `$word` replaced.
    std::string expand(std::string_view text, const Params& params) const;
    /// A string, expanded, or a number as text. `key` is the key that holds it.
    std::string text(Json value, std::string_view key, const Params& params) const;
    /// Adds an object's members to the parameters; a value may use those that are there already.
    void bind(const JsonStack& values, Params& params) const;

    /// The object laid over the entry of `catalogue` that its `link` key names, and that over the one it names.
    JsonStack inherit(const JsonStack& object, std::string_view link, const JsonStack& catalogue,
                      const Params& params) const;

private:
    JsonStack load(const std::string& file, std::string_view includedAt, const FileReader& read);

    std::vector<std::pair<std::string, JsonDocument>> documents_;
    std::string file_;
    JsonStack root_;
};

} // namespace engine
