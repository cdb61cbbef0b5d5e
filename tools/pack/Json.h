#pragma once

#include <rapidjson/document.h>

#include <string>
#include <string_view>

namespace pack {

/// Parses hand-written JSON, which may have comments and trailing commas. Throws `SourceError` naming `file`.
rapidjson::Document parseJson(std::string_view file, std::string_view text);

/// The text as a JSON string, quotes included.
std::string jsonString(std::string_view text);

} // namespace pack
