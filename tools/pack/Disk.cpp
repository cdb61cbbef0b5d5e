/*
 * Wraps the file system for the pack builder: listing, loading, storing and hashing. Listed paths
 * are relative and sorted, so callers can search and compare them directly, and buffers allocated
 * by GLib are freed as soon as they are copied into strings.
 */
#include "tools/pack/Disk.h"

#include <fmt/format.h>
#include <glib.h>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace pack {

namespace {
using GlibText = std::unique_ptr<char, decltype(&g_free)>;
}

std::vector<std::string> listFiles(const std::string& root)
{
    std::vector<std::string> files;
    if (!fs::is_directory(root))
        return files;
    // Appending "" ends the path with one slash, so "out" and "out/" both cut 4 characters.
    const std::size_t rootLength = (fs::path(root) / "").native().size();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && !entry.path().filename().native().starts_with('.'))
            files.push_back(entry.path().native().substr(rootLength));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<std::string> selectPaths(const std::vector<std::string>& paths, std::string_view folder,
                                     std::string_view suffix)
{
    // "art" becomes "art/", which keeps "artist/x" out; an empty folder stays empty and matches
    // every path.
    const std::string prefix = (fs::path(folder) / "").string();
    std::vector<std::string> selected;
    for (const std::string& path : paths) {
        if (path.starts_with(prefix) && path.ends_with(suffix))
            selected.push_back(path);
    }
    return selected;
}

std::optional<std::string> loadFile(const std::string& path)
{
    char* bytes = nullptr;
    gsize size = 0;
    if (!g_file_get_contents(path.c_str(), &bytes, &size, nullptr))
        return std::nullopt;
    // The size is passed on so that zero bytes in the file do not cut it short.
    return std::string(GlibText(bytes, g_free).get(), size);
}

void storeFile(const std::string& path, std::string_view bytes)
{
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    // An existing file is replaced whole by a rename. A new one is spared the cost of syncing, so
    // a power cut may leave it empty.
    const auto flags = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), gssize(bytes.size()), flags, 0666, nullptr))
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

std::string digest(std::string_view bytes)
{
    const auto* data = reinterpret_cast<const guchar*>(bytes.data());
    return GlibText(g_compute_checksum_for_data(G_CHECKSUM_SHA1, data, bytes.size()), g_free).get();
}

} // namespace pack
