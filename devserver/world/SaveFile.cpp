/*
 * Saves the world's state as JSON and reads it back, through a pair of templates that choose the
 * form by type at compile time. Records list their own fields, so write and read walk the same
 * names and need no code for a single record. SaveFile adds the file on disk, and savedForm and
 * restore use the same format for one account in memory.
 */
#include "devserver/world/SaveFile.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace devserver {
namespace {

template <class T>
concept Record = requires
{
    T::kSavedNames;
};
template <class T>
concept Map = requires
{
    typename T::mapped_type;
};
template <class T>
concept Optional = requires(T value)
{
    value.has_value();
};

// Visits the fields in step with their names, which are cut one by one from the comma-separated
// kSavedNames. From "a, b" the first call takes "a" and leaves ", b", whose comma and space the
// next call skips. Both lists must have the same length and order, or values land under the wrong
// names.
template <class T>
void forEachField(T& record, const auto& visit)
{
    std::string_view names = T::kSavedNames;
    const auto nextName = [&names] {
        names.remove_prefix(names.find_first_not_of(", "));
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(name.size());
        return name;
    };
    // The comma fold runs from left to right, which keeps the names and fields paired.
    std::apply([&](auto&... fields) { (visit(nextName(), fields), ...); }, T::savedFields(record));
}

/// Every element is written with a comma after it; the bracket takes the place of the last one.
void closeWith(std::string& out, char bracket)
{
    // An empty list ends in its opening bracket, so nothing is removed and "[" becomes "[]", while
    // "[1,2," becomes "[1,2]".
    if (out.back() == ',')
        out.pop_back();
    out += bracket;
}

template <class T>
void write(std::string& out, const T& value)
{
    [[maybe_unused]] const auto writeMember = [&out](const auto& key, const auto& member) {
        fmt::format_to(std::back_inserter(out), "\"{}\":", key);
        write(out, member);
        out += ',';
    };
    // The order of the branches matters: bool is also an integral type, and a string would also
    // pass as a list of characters in the last branch.
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        // An enum is saved as its number, so renumbering its values changes the meaning of
        // existing saves.
        out += std::to_string(static_cast<std::int64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        out += engine::jsonQuoted(value);
    } else if constexpr (Optional<T>) {
        value ? write(out, *value) : void(out += "null");
    } else if constexpr (Record<T>) {
        out += '{';
        forEachField(value, writeMember);
        closeWith(out, '}');
    } else if constexpr (Map<T>) {
        out += '{';
        for (const auto& [key, member] : value)
            writeMember(key, member);
        closeWith(out, '}');
    } else {
        out += '[';
        for (const auto& element : value) {
            write(out, element);
            out += ',';
        }
        closeWith(out, ']');
    }
}

template <class T>
void read(engine::Json json, T& value)
{
    // A member that the text lacks leaves the value untouched, so a field added to a record keeps
    // its default when an older save is read.
    if (!json)
        return;
    if constexpr (std::is_same_v<T, bool>) {
        value = json.asBool();
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(json.asInt64());
    } else if constexpr (std::is_same_v<T, std::string>) {
        value = json.asString();
    } else if constexpr (Optional<T>) {
        if (json.dump() != "null")
            read(json, value.emplace());
    } else if constexpr (Record<T>) {
        forEachField(value, [json](std::string_view name, auto& field) { read(json[name], field); });
    } else if constexpr (Map<T>) {
        value.clear();
        // JSON keys are text, so they are turned back into numbers; an entry whose key does not
        // begin with one is dropped.
        for (const auto& [text, member] : json.members())
            if (int key = 0; std::from_chars(text.data(), text.data() + text.size(), key).ec == std::errc{})
                read(member, value[key]);
    } else {
        value.clear();
        for (const engine::Json element : json.elements()) {
            typename T::value_type item{};
            read(element, item);
            // Inserting at the end works for vectors and for sets alike, where the position is
            // only a hint.
            value.insert(value.end(), std::move(item));
        }
    }
}

} // namespace

SaveFile::SaveFile(const std::string& folder)
{
    // Without a folder the path stays empty, which makes load answer a fresh state and save do
    // nothing.
    if (folder.empty())
        return;
    // Made absolute so that a later change of the working directory does not move the save.
    const std::filesystem::path absolute = std::filesystem::absolute(folder);
    if (!engine::files::createFolders(absolute.string()))
        throw std::runtime_error(fmt::format("cannot create the folder {}", absolute.string()));
    path_ = absolute / "accounts.json";
}

WorldState SaveFile::load()
{
    WorldState state;
    if (path_.empty() || !engine::files::exists(path_))
        return state;
    const auto document = engine::JsonDocument::load(path_);
    // A missing file means a new world, but a file without its accounts stops the load. Going on
    // with an empty state would let the next save write over it.
    if (!document.root()["accounts"].isObject())
        throw std::runtime_error(fmt::format("{} is damaged; move it away to start afresh", path_));
    read(document.root(), state);
    return state;
}

void SaveFile::save(const WorldState& state)
{
    if (path_.empty())
        return;
    std::string text;
    write(text, state);
    // The last text written is kept, so an unchanged state costs no disk access. It is updated
    // only after a successful write, so a failed save is tried again at the next call.
    if (text == saved_)
        return;
    if (engine::files::write(path_, text))
        saved_ = std::move(text);
    else
        engine::log("local server: cannot save {}", path_);
}

std::string savedForm(const Account& account)
{
    std::string text;
    write(text, account);
    return text;
}

void restore(Account& account, const std::string& savedText)
{
    // Fields that the text lacks keep what the account holds. The temporary document lives until
    // the end of this statement, long enough for the reading.
    read(engine::JsonDocument(savedText).root(), account);
}

} // namespace devserver
