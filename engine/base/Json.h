#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A read-only view of a value in a `JsonDocument`, valid while that lives.
/// Every access is safe: an absent value, or one of another type, reads as the fallback.
class Json {
public:
    struct Member;

    Json() = default;

    bool exists() const { return value_ != nullptr; }
    explicit operator bool() const { return exists(); }

    bool isBool() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    /// A fraction is cut towards zero; a number that does not fit reads as the fallback.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string_view asView(std::string_view fallback = {}) const;
    std::string asString(std::string_view fallback = {}) const { return std::string(asView(fallback)); }

    Json operator[](std::string_view key) const;
    Json at(std::size_t index) const;

    /// The number of an array's elements or an object's members; 0 for anything else.
    std::size_t size() const;

    std::vector<Json> elements() const;

    /// An object's members in the file's order.
    std::vector<Member> members() const;

    /// The value as compact JSON text.
    std::string dump() const;

private:
    friend class JsonDocument;

    explicit Json(const void* value) : value_(value) {}

    const void* value_ = nullptr;
};

struct Json::Member {
    std::string_view key;
    Json value;
};

/// A parsed JSON text.
class JsonDocument {
public:
    /// Hand-written sources may have comments and trailing commas.
    enum class Syntax { Strict, HandWritten };

    explicit JsonDocument(std::string text = {}, Syntax syntax = Syntax::Strict);
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;
    ~JsonDocument();

    /// A file that cannot be read counts as an empty text, which does not parse.
    static JsonDocument load(std::string_view path, Syntax syntax = Syntax::Strict);

    bool ok() const { return error().empty(); }

    /// Absent when the text did not parse.
    Json root() const;

    const std::string& error() const;
    int errorLine() const;

    /// The line of a value's first key or string, for messages about a source; 0 when it holds neither.
    int lineOf(Json value) const;

    /// The line of a key or string that a view of this document answered.
    int lineOf(std::string_view text) const;

private:
    struct Parsed;
    std::unique_ptr<Parsed> parsed_;
};

/// A text as a JSON string, quotes included.
std::string jsonQuoted(std::string_view text);

} // namespace engine
