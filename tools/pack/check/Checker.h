#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// A built pack as the checking rules see it, and the faults they have found. Paths are relative to the pack's root.
class Checker {
public:
    explicit Checker(std::string folder);

    const std::string& folder() const { return folder_; }

    /// The files at any depth below `folder` that end in `suffix`, sorted.
    std::vector<std::string> files(std::string_view folder, std::string_view suffix) const;
    bool hasFile(const std::string& path) const;
    bool hasFrame(const std::string& name) const { return sheetOfFrame_.contains(name); }

    /// A frame or a picture file, under any name that the engine finds it by.
    bool hasPicture(const std::string& name) const;
    const std::map<std::string, std::string>& sheetOfFrame() const { return sheetOfFrame_; }

    /// Empty for a missing file.
    std::string read(const std::string& path) const;

    /// For the engine's format readers, which want nothing for a missing file.
    std::function<std::optional<std::string>(const std::string& path)> reader() const;

    /// Reports a missing or malformed file itself and then gives null.
    rapidjson::Document json(const std::string& path);

    void fail(std::string_view file, std::string_view reason);
    const std::vector<std::string>& faults() const { return faults_; }

private:
    std::string folder_;
    std::vector<std::string> files_;
    std::map<std::string, std::string> sheetOfFrame_;
    std::vector<std::string> faults_;
};

/// Applies every rule to the pack in `folder` and gives one line for each fault.
std::vector<std::string> checkPack(const std::string& folder);

} // namespace pack
