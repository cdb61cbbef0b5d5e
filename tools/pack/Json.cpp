/*
 * Parses JSON with RapidJSON, turning an error's offset into a line number, and escapes single
 * strings for output.
 */
#include "tools/pack/Json.h"

#include "tools/pack/SourceError.h"

#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>

namespace pack {

rapidjson::Document parseJson(std::string_view file, std::string_view text)
{
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        const std::string_view before = text.substr(0, document.GetErrorOffset());
        throw SourceError(file, 1 + int(std::count(before.begin(), before.end(), '\n')),
                          rapidjson::GetParseError_En(document.GetParseError()));
    }
    return document;
}

std::string jsonString(std::string_view text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer>(buffer).String(text.data(), rapidjson::SizeType(text.size()));
    // A zero byte in the text is written as an escape, so the C string returned here is not cut
    // short.
    return buffer.GetString();
}

} // namespace pack
