/*
 * Holds the file list and frame index of a built pack and answers the rules' questions about them.
 * Rules read through it and add their faults to one list, which keeps the order of the reports.
 * The constructor lists the files before it loads the index, since json() looks the path up in
 * that list.
 */
#include "tools/pack/check/Checker.h"

#include "tools/pack/Disk.h"
#include "tools/pack/Json.h"
#include "tools/pack/SourceError.h"

#include <algorithm>

namespace pack {

Checker::Checker(std::string folder) : folder_(std::move(folder)), files_(listFiles(folder_))
{
    const rapidjson::Document index = json("images/index.json");
    if (!index.IsObject())
        return;
    // A frame whose value is not a string keeps an empty sheet name and still counts as a known
    // frame.
    for (const auto& frame : index.GetObject())
        sheetOfFrame_[frame.name.GetString()] = frame.value.IsString() ? frame.value.GetString() : "";
}

std::vector<std::string> Checker::files(std::string_view folder, std::string_view suffix) const
{
    return selectPaths(files_, folder, suffix);
}

bool Checker::hasFile(const std::string& path) const
{
    // The binary search needs files_ to stay sorted.
    return std::binary_search(files_.begin(), files_.end(), path);
}

bool Checker::hasPicture(const std::string& name) const
{
    return hasFrame(name) || hasFile(name) || hasFile("images/" + name);
}

std::function<std::optional<std::string>(const std::string& path)> Checker::reader() const
{
    // The function keeps a pointer to this checker and must not outlive it.
    return [this](const std::string& path) { return hasFile(path) ? std::optional(read(path)) : std::nullopt; };
}

std::string Checker::read(const std::string& path) const
{
    return loadFile(folder_ + '/' + path).value_or("");
}

rapidjson::Document Checker::json(const std::string& path)
{
    if (!hasFile(path)) {
        fail(path, "the file is missing");
        return {};
    }
    try {
        return parseJson(path, read(path));
    } catch (const SourceError& error) {
        faults_.emplace_back(error.what());
        return {};
    }
}

void Checker::fail(std::string_view file, std::string_view reason)
{
    faults_.push_back(fmt::format("{}: {}", file, reason));
}

} // namespace pack
