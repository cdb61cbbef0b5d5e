/*
 * Loads an animation file and everything it includes into one stack of layers, and gives the
 * reader its means of taking values from it: checking keys, filling in parameters and following
 * inheritance. The documents are kept after loading, so an error can search them for the place
 * that a piece of text came from.
 */
#include "engine/anim/format/SkeletonSource.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

constexpr int kLongestInheritance = 16;

} // namespace

SkeletonSource::SkeletonSource(const std::string& file, const FileReader& read) : file_(file)
{
    // The file's name must be set by now, since an error while loading already uses it.
    root_ = load(file, {}, read);
}

JsonStack SkeletonSource::load(const std::string& file, std::string_view includedAt, const FileReader& read)
{
    // A file counts once, however often it is included, and files that include each other come to
    // an end.
    if (std::ranges::any_of(documents_, [&](const auto& loaded) { return loaded.first == file; }))
        return {};
    std::optional<std::string> content = read(file);
    if (!content)
        fail(includedAt, fmt::format("there is no file {}", file));
    JsonDocument document(std::move(*content), JsonDocument::Syntax::HandWritten);
    const Json root = document.root();
    // The document is not in the list yet, where `fail` would look, so the error is thrown with
    // its own line.
    if (!root.isObject())
        throw SkeletonError(file, document.errorLine(), document.ok() ? "not an object" : document.error());
    // Added before the includes are followed, or a circle would not be noticed. `root` is still
    // read afterwards, so a Json must stay valid when its document moves.
    documents_.emplace_back(file, std::move(document));

    JsonStack included;
    const Json include = root["include"];
    for (const Json name : include.isString() ? std::vector{include} : include.elements())
        included = load("bones/" + name.asString(), name.asView(), read).over(included);
    return JsonStack(root).over(included);
}

void SkeletonSource::fail(std::string_view near, const std::string& reason) const
{
    for (const auto& [file, document] : documents_)
        if (const int line = document.lineOf(near))
            throw SkeletonError(file, line, file == file_ ? reason : fmt::format("{} (for {})", reason, file_));
    throw SkeletonError(file_, 1, reason);
}

void SkeletonSource::checkKeys(const JsonStack& object, std::span<const std::string_view> known,
                               bool (*alsoKnown)(std::string_view)) const
{
    for (const std::string_view key : object.keys())
        if (std::ranges::find(known, key) == known.end() && !(alsoKnown && alsoKnown(key)))
            fail(key, fmt::format("unknown key '{}'", key));
}

std::string SkeletonSource::expand(std::string_view text, const Params& params) const
{
    std::string result;
    // Filled-in values are not searched for further parameters. With i as 2, "leg${i}b" gives
    // "leg2b"; without the braces the word would be "ib".
    for (std::size_t sign; (sign = text.find('$')) != text.npos;) {
        result += text.substr(0, sign);
        const bool braced = text.substr(sign).starts_with("${");
        text.remove_prefix(sign + (braced ? 2 : 1));
        const auto end = std::ranges::find_if_not(text, [](unsigned char c) { return std::isalnum(c) || c == '_'; });
        const std::string_view word(text.begin(), end);
        const auto param = params.find(word);
        if (param == params.end() || (braced && !text.substr(word.size()).starts_with('}')))
            fail(word, fmt::format("unknown parameter '${}'", word));
        result += param->second;
        text.remove_prefix(word.size() + (braced ? 1 : 0));
    }
    return result += text;
}

std::string SkeletonSource::text(Json value, std::string_view key, const Params& params) const
{
    // A plain number becomes text, so it takes the same way as a formula.
    if (value.isNumber() || value.isBool())
        return value.dump();
    if (!value.isString())
        fail(key, fmt::format("'{}' takes a number or a text", key));
    return expand(value.asView(), params);
}

void SkeletonSource::bind(const JsonStack& values, Params& params) const
{
    // Parameters bound earlier can be used by later ones. The value is worked out before it is
    // stored, so it can use the outer one of its own name: with x as 3, "$x*2" becomes "3*2".
    for (const std::string_view key : values.keys())
        params[std::string(key)] = text(values[key].top(), key, params);
}

JsonStack SkeletonSource::inherit(const JsonStack& object, std::string_view link, const JsonStack& catalogue,
                                  const Params& params) const
{
    JsonStack merged = object;
    int steps = 0;
    for (JsonStack last = object; last[link];) {
        const std::string_view name = last[link].top().asView();
        // The name is tried as written before its parameters are filled in.
        last = catalogue[name] ? catalogue[name] : catalogue[expand(name, params)];
        if (!last)
            fail(name, fmt::format("'{}' names nothing: {}", link, name));
        // Sixteen links are followed, and the next one is an error.
        if (++steps > kLongestInheritance)
            fail(name, fmt::format("'{}' goes round in a circle", link));
        // Each ancestor goes beneath what has been gathered, so the nearer object wins. The next
        // link is read from the ancestor alone, since the merged stack would give the first link
        // again.
        merged = merged.over(last);
    }
    return merged;
}

} // namespace engine
