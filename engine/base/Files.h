#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// File access. An absolute path is used as it stands; a relative one names a file of the resource pack.
namespace engine::files {

/// The pack's folder, ending in a separator. By default it is "pack" beside the folder that holds this code.
const std::string& packRoot();
void setPackRoot(const std::string& folder);

/// The folder for the game's own files, absolute and ending in a separator.
const std::string& writableRoot();

/// Creates the folder when needed; false when files cannot be written there.
bool setWritableRoot(const std::string& folder);

std::string fullPath(std::string_view path);

bool exists(std::string_view path);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> read(std::string_view path);

/// Hears the pack path of every file of the pack that is read; an empty one stops. Tests use it to learn what was
/// loaded.
using ReadObserver = std::function<void(std::string_view path)>;
void setReadObserver(ReadObserver observer);

/// Like `read`, for a file that the pack must have: its absence is reported.
std::optional<std::string> readResource(std::string_view path);

/// Replaces a file by renaming, so that a failure or a crash leaves the old one whole. Its folder must exist.
bool write(std::string_view path, std::string_view content);

bool remove(std::string_view path);

/// Creates a folder with its parents; true when it exists afterwards.
bool createFolders(std::string_view path);

} // namespace engine::files
