/*
 * Parses JSON text with RapidJSON and reads it through light views. A document owns the text and
 * the parsed tree; a view is only a pointer into that tree, typed as void so that the header needs
 * no RapidJSON. Accessors go through one helper that turns a null pointer into a JSON null, so
 * lookups can be chained without checks. Strings point into the parsed buffer, which also lets a
 * document find the line a string came from.
 */
#include "engine/base/Json.h"

#include "engine/base/Files.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

using Value = rapidjson::Value;

// The shared null value answers false to every type test, which sends the accessors to their
// fallbacks. An absent value therefore dumps as "null".
const Value& valueAt(const void* value)
{
    static const Value absent;
    return value ? *static_cast<const Value*>(value) : absent;
}

// The length is passed along because a JSON string may contain a zero character.
std::string_view viewOf(const Value& text)
{
    return {text.GetString(), text.GetStringLength()};
}

std::string written(const Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    value.Accept(writer);
    return {buffer.GetString(), buffer.GetSize()};
}

} // namespace

bool Json::isBool() const
{
    return valueAt(value_).IsBool();
}
bool Json::isNumber() const
{
    return valueAt(value_).IsNumber();
}
bool Json::isString() const
{
    return valueAt(value_).IsString();
}
bool Json::isArray() const
{
    return valueAt(value_).IsArray();
}
bool Json::isObject() const
{
    return valueAt(value_).IsObject();
}

int Json::asInt(int fallback) const
{
    const std::int64_t wide = asInt64(fallback);
    // The round trip through `int` detects overflow: 3000000000 comes back as a different number,
    // so the fallback is returned.
    return wide == static_cast<int>(wide) ? static_cast<int>(wide) : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const
{
    const Value& value = valueAt(value_);
    // Whole numbers are read directly, because a double cannot hold every integer above 2^53.
    if (value.IsInt64())
        return value.GetInt64();
    // The bound must be tested before the cast, which is undefined for a double outside the range
    // of the integer. 2.9 gives 2 and -2.9 gives -2.
    if (value.IsNumber() && std::abs(value.GetDouble()) < 0x1p63)
        return static_cast<std::int64_t>(value.GetDouble());
    return fallback;
}

float Json::asFloat(float fallback) const
{
    const double wide = asDouble(fallback);
    // Values such as 1e39, which a float cannot hold, give the fallback.
    return std::abs(wide) <= std::numeric_limits<float>::max() ? static_cast<float>(wide) : fallback;
}

double Json::asDouble(double fallback) const
{
    return isNumber() ? valueAt(value_).GetDouble() : fallback;
}

bool Json::asBool(bool fallback) const
{
    return isBool() ? valueAt(value_).GetBool() : fallback;
}

std::string_view Json::asView(std::string_view fallback) const
{
    return isString() ? viewOf(valueAt(value_)) : fallback;
}

// Searches from the front, so the first of several equal keys wins and the cost grows with the
// number of members.
Json Json::operator[](std::string_view key) const
{
    if (isObject())
        for (const auto& member : valueAt(value_).GetObject())
            if (viewOf(member.name) == key)
                return Json(&member.value);
    return {};
}

Json Json::at(std::size_t index) const
{
    return isArray() && index < size() ? Json(valueAt(value_).Begin() + index) : Json();
}

std::size_t Json::size() const
{
    if (isArray())
        return valueAt(value_).Size();
    return isObject() ? valueAt(value_).MemberCount() : 0;
}

std::vector<Json> Json::elements() const
{
    std::vector<Json> all;
    if (isArray()) {
        all.reserve(size());
        for (const Value& element : valueAt(value_).GetArray())
            all.push_back(Json(&element));
    }
    return all;
}

std::vector<Json::Member> Json::members() const
{
    std::vector<Member> all;
    if (isObject()) {
        all.reserve(size());
        for (const auto& member : valueAt(value_).GetObject())
            all.push_back({viewOf(member.name), Json(&member.value)});
    }
    return all;
}

std::string Json::dump() const
{
    return written(valueAt(value_));
}

// Parsing happens in place, so a string's address in `buffer` is its offset in `text`.
struct JsonDocument::Parsed {
    // Stays as it was given. Parsing overwrites `buffer`, where an escaped "\n" becomes a real
    // line break, so lines can only be counted here.
    std::string text;
    // Strings in `document` point into this, so it must be neither changed nor moved after
    // parsing. Holding `Parsed` by pointer keeps the addresses valid when a `JsonDocument` is
    // moved.
    std::string buffer;
    rapidjson::Document document;
    std::string error;

    int lineAt(std::size_t offset) const
    {
        const std::string_view before = std::string_view(text).substr(0, offset);
        return 1 + static_cast<int>(std::ranges::count(before, '\n'));
    }
};

JsonDocument::JsonDocument(std::string text, Syntax syntax) : parsed_(std::make_unique<Parsed>())
{
    // Outside texts are parsed without recursion, so that deep nesting cannot overflow the stack.
    constexpr unsigned kStrict = rapidjson::kParseIterativeFlag;
    constexpr unsigned kHandWritten = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;

    // The copy has to be made before `text` is moved from.
    parsed_->buffer = text;
    parsed_->text = std::move(text);
    rapidjson::Document& document = parsed_->document;
    if (syntax == Syntax::Strict)
        document.ParseInsitu<kStrict>(parsed_->buffer.data());
    else
        document.ParseInsitu<kHandWritten>(parsed_->buffer.data());
    // The message also serves as the failure flag, since `ok` tests whether it is empty.
    if (document.HasParseError())
        parsed_->error = rapidjson::GetParseError_En(document.GetParseError());
}

JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;
JsonDocument::~JsonDocument() = default;

JsonDocument JsonDocument::load(std::string_view path, Syntax syntax)
{
    return JsonDocument(files::read(path).value_or(""), syntax);
}

Json JsonDocument::root() const
{
    // The cast to `Value` comes before the pointer loses its type, because `valueAt` casts back to
    // exactly that type.
    return ok() ? Json(static_cast<const Value*>(&parsed_->document)) : Json();
}

const std::string& JsonDocument::error() const
{
    return parsed_->error;
}

int JsonDocument::errorLine() const
{
    return ok() ? 0 : parsed_->lineAt(parsed_->document.GetErrorOffset());
}

// Searches depth first, as numbers, booleans and nulls have no address in the text. For [1, ["a"]]
// the 1 gives 0, and the nested array then gives the line of "a".
int JsonDocument::lineOf(Json value) const
{
    if (value.isString())
        return lineOf(value.asView());
    if (value.isObject() && value.size() > 0)
        return lineOf(value.members().front().key);
    for (const Json element : value.elements())
        if (const int line = lineOf(element))
            return line;
    return 0;
}

int JsonDocument::lineOf(std::string_view text) const
{
    // The subtraction is unsigned, so an address before the buffer wraps to a huge offset. One
    // check below thus rejects strings from either side of it.
    const std::size_t offset =
        reinterpret_cast<std::uintptr_t>(text.data()) - reinterpret_cast<std::uintptr_t>(parsed_->buffer.data());
    return offset < parsed_->buffer.size() ? parsed_->lineAt(offset) : 0;
}

std::string jsonQuoted(std::string_view text)
{
    // An empty view may hold a null pointer, so a literal takes its place.
    return written(Value(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size())));
}

} // namespace engine
