#pragma once

#include "tools/pack/SourceError.h"

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// Where a build reads, where it writes, and where it keeps costly results for any later build.
struct Folders {
    std::string source;
    std::string output;
    std::string cache;
};

/// One run of the pack builder as its steps see it. Paths are relative to the source folder or to the pack's root.
/// Every method may be called from any thread.
class Build {
public:
    explicit Build(Folders folders);

    /// The sources at any depth below `folder` that end in `suffix`, sorted.
    std::vector<std::string> sources(std::string_view folder, std::string_view suffix) const;
    bool has(const std::string& source) const;

    /// A source that some step has read is not copied into the pack.
    std::string read(const std::string& source);
    std::vector<std::string> unreadSources() const;

    /// Adds a generated source for the later steps.
    void addSource(const std::string& source, std::string text);

    /// Touches the file only when its content differs. An output may be written once.
    void write(const std::string& output, std::string_view bytes);

    /// What `make` gave for this key in any earlier build, or else gives now. The key must hold all that the result
    /// depends on.
    std::string cached(std::string_view key, const std::function<std::string()>& make);
    bool isCached(std::string_view key) const;

    /// Deletes the files of the pack that this run did not write.
    void removeStaleOutputs() const;

private:
    std::string cachePath(std::string_view key) const;

    const Folders folders_;
    mutable std::mutex mutex_;
    std::vector<std::string> sources_;
    std::map<std::string, std::string> generated_;
    std::set<std::string> read_;
    std::set<std::string> written_;
};

} // namespace pack
