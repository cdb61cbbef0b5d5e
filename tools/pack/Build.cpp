/*
 * Holds what the steps of one build share: the sorted source names, the generated texts, and the
 * names read and written so far. One mutex guards these, while file contents are loaded and stored
 * outside it so that threads do not wait for each other's disk work. unreadSources() and
 * removeStaleOutputs() judge by what was recorded before, so they belong after the steps that read
 * and write.
 */
#include "tools/pack/Build.h"

#include "tools/pack/Disk.h"

#include <algorithm>
#include <filesystem>

namespace pack {

Build::Build(Folders folders) : folders_(std::move(folders)), sources_(listFiles(folders_.source))
{
    // listFiles() gives an empty list for a missing folder, which would otherwise pass for a build
    // without sources.
    if (!std::filesystem::is_directory(folders_.source))
        throw std::runtime_error(fmt::format("there is no source folder {}", folders_.source));
}

std::vector<std::string> Build::sources(std::string_view folder, std::string_view suffix) const
{
    const std::lock_guard lock(mutex_);
    return selectPaths(sources_, folder, suffix);
}

bool Build::has(const std::string& source) const
{
    const std::lock_guard lock(mutex_);
    // The search relies on sources_ staying sorted, which addSource() keeps up.
    return std::binary_search(sources_.begin(), sources_.end(), source);
}

std::string Build::read(const std::string& source)
{
    {
        const std::lock_guard lock(mutex_);
        read_.insert(source);
        // Generated sources exist only in memory, so they are looked up before the disk.
        if (const auto found = generated_.find(source); found != generated_.end())
            return found->second;
    }
    if (auto bytes = loadFile(folders_.source + '/' + source))
        return std::move(*bytes);
    throw SourceError(source, 1, "the file cannot be read");
}

std::vector<std::string> Build::unreadSources() const
{
    const std::lock_guard lock(mutex_);
    std::vector<std::string> unread;
    // Both ranges must be sorted; read_ is so by being a set.
    std::set_difference(sources_.begin(), sources_.end(), read_.begin(), read_.end(), std::back_inserter(unread));
    return unread;
}

void Build::addSource(const std::string& source, std::string text)
{
    const std::lock_guard lock(mutex_);
    const auto place = std::lower_bound(sources_.begin(), sources_.end(), source);
    if (place != sources_.end() && *place == source)
        throw SourceError(source, 1, "a source of this name is also generated");
    sources_.insert(place, source);
    generated_[source] = std::move(text);
}

void Build::write(const std::string& output, std::string_view bytes)
{
    // The name is claimed under the lock before anything is stored, so two threads cannot both
    // write one output.
    if (const std::lock_guard lock(mutex_); !written_.insert(output).second)
        throw std::runtime_error(fmt::format("two sources make {}", output));
    const std::string path = folders_.output + '/' + output;
    // A missing file never equals the bytes, not even empty ones.
    if (loadFile(path) == bytes)
        return;
    storeFile(path, bytes);
}

std::string Build::cachePath(std::string_view key) const
{
    // The first two digits become a folder: "ab12..." is kept as "ab/12...".
    return folders_.cache + '/' + digest(key).insert(2, "/");
}

bool Build::isCached(std::string_view key) const
{
    return std::filesystem::exists(cachePath(key));
}

std::string Build::cached(std::string_view key, const std::function<std::string()>& make)
{
    // A power cut can leave an entry empty; no real result is.
    const std::string path = cachePath(key);
    if (auto bytes = loadFile(path); bytes && !bytes->empty())
        return std::move(*bytes);
    // No lock is held here, so make may call this Build; two threads with the same key may both do
    // the work.
    std::string bytes = make();
    storeFile(path, bytes);
    return bytes;
}

void Build::removeStaleOutputs() const
{
    const std::lock_guard lock(mutex_);
    // listFiles() leaves out names that start with a dot, so such files survive.
    for (const std::string& file : listFiles(folders_.output)) {
        if (!written_.contains(file))
            std::filesystem::remove(folders_.output + '/' + file);
    }
}

} // namespace pack
