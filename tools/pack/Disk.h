#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

/// The files below `root`, relative to it and sorted, without hidden ones. Empty when there is no such folder.
std::vector<std::string> listFiles(const std::string& root);

/// The paths that lie below `folder` ("" for anywhere) and end in `suffix`.
std::vector<std::string> selectPaths(const std::vector<std::string>& paths, std::string_view folder,
                                     std::string_view suffix);

std::optional<std::string> loadFile(const std::string& path);

/// Makes the folders and swaps the file in whole, even while another process stores the same one. Throws on failure.
void storeFile(const std::string& path, std::string_view bytes);

/// A hash of the bytes in hexadecimal, fit for a file name.
std::string digest(std::string_view bytes);

} // namespace pack
