/*
 * Parses layout JSON into a tree of LayoutValue nodes that remember file and line, and reads those
 * nodes back with type checks. RapidJSON pulls characters from LineStream, which counts lines, and
 * sends events to TreeBuilder, which stamps each new node with the current line. The builder holds
 * the stream by reference, so the stream must outlive it. Syntax errors, repeated keys and reads
 * of the wrong type all end in a LayoutError with an origin.
 */
#include "engine/ui/layout/LayoutValue.h"

#include <fmt/format.h>
#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>

namespace engine {
namespace {

using Type = LayoutValue::Type;

// RapidJSON works on a copy of its own string stream, which would hide the position from the handler.
struct LineStream {
    using Ch = char;

    Ch Peek() const { return text[offset]; }
    // At the end of the text the offset stays put and the reader gets a null character, which
    // RapidJSON takes as the end of input. The newline has to be tested before the offset moves
    // on.
    Ch Take()
    {
        line += text[offset] == '\n';
        return offset < text.size() ? text[offset++] : '\0';
    }
    std::size_t Tell() const { return offset; }
    Ch* PutBegin() { return nullptr; }
    void Put(Ch) {}
    std::size_t PutEnd(Ch*) { return 0; }

    const std::string& text;
    std::size_t offset = 0;
    int line = 1;
};

// Builds the tree from the parser's events.
class TreeBuilder : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TreeBuilder> {
public:
    // open_ starts with one nameless placeholder that is never closed. The finished root lands in
    // its items, so add() needs no special case for the top level.
    TreeBuilder(const std::string& file, const LineStream& stream)
        : file_(std::make_shared<const std::string>(file)), stream_(stream), open_(1)
    {
    }

    bool Null() { return add(make(Type::Null)); }
    bool Bool(bool flag) { return add(make(Type::Flag, flag)); }
    bool Int(int number) { return Double(number); }
    bool Uint(unsigned number) { return Double(number); }
    bool Int64(std::int64_t number) { return Double(static_cast<double>(number)); }
    bool Uint64(std::uint64_t number) { return Double(static_cast<double>(number)); }
    bool Double(double number) { return add(make(Type::Number, number)); }
    bool String(const char* text, rapidjson::SizeType length, bool)
    {
        LayoutValue value = make(Type::String);
        value.string.assign(text, length);
        return add(std::move(value));
    }
    bool Key(const char* text, rapidjson::SizeType length, bool)
    {
        key_.assign(text, length);
        // RapidJSON itself lets repeated keys through. A sibling that is a container is already in
        // items here, since the next key comes only after it closes.
        if (open_.back().find(key_))
            throw LayoutError(here(), "\"" + key_ + "\" is given twice");
        return true;
    }
    bool StartObject() { return open(Type::Object); }
    bool StartArray() { return open(Type::List); }
    bool EndObject(rapidjson::SizeType) { return close(); }
    bool EndArray(rapidjson::SizeType) { return close(); }

    LayoutOrigin here() const { return {file_, stream_.line}; }
    LayoutValue takeRoot() { return std::move(open_.front().items.front()); }

private:
    LayoutValue make(Type type, double number = 0)
    {
        LayoutValue value;
        value.type = type;
        value.number = number;
        // List items take over the key of their list, so an error inside "anchor": [0, "x"] can
        // still name "anchor". A container gets its key when it opens, because its members
        // overwrite key_.
        value.key = open_.back().type == Type::Object ? key_ : open_.back().key;
        value.origin = here();
        return value;
    }
    bool add(LayoutValue value)
    {
        open_.back().items.push_back(std::move(value));
        return true;
    }
    bool open(Type type)
    {
        open_.push_back(make(type));
        return true;
    }
    bool close()
    {
        // The node has to leave the stack before add(), which appends to whatever is then on top.
        LayoutValue done = std::move(open_.back());
        open_.pop_back();
        return add(std::move(done));
    }

    std::shared_ptr<const std::string> file_;
    const LineStream& stream_;
    std::vector<LayoutValue> open_;
    std::string key_;
};

void expect(const LayoutValue& value, Type type, const char* wanted)
{
    if (value.type != type)
        value.fail((value.key.empty() ? "expected " : "\"" + value.key + "\" takes ") + wanted);
}

} // namespace

LayoutValue LayoutValue::parse(const std::string& file, const std::string& text)
{
    LineStream stream{text};
    TreeBuilder builder(file, stream);
    constexpr unsigned kFlags = rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag;
    if (const auto result = rapidjson::Reader().Parse<kFlags>(stream, builder); result.IsError())
        throw LayoutError(builder.here(), rapidjson::GetParseError_En(result.Code()));
    return builder.takeRoot();
}

bool LayoutValue::asFlag() const
{
    expect(*this, Type::Flag, "true or false");
    return number != 0;
}

float LayoutValue::asNumber() const
{
    expect(*this, Type::Number, "a number");
    return static_cast<float>(number);
}

const std::string& LayoutValue::asString() const
{
    expect(*this, Type::String, "a string");
    return string;
}

std::string LayoutValue::asText() const
{
    return type == Type::Number ? fmt::format("{}", number) : asString();
}

const std::vector<LayoutValue>& LayoutValue::asList() const
{
    expect(*this, Type::List, "a list");
    return items;
}

const std::vector<LayoutValue>& LayoutValue::asObject() const
{
    expect(*this, Type::Object, "an object");
    return items;
}

const LayoutValue& LayoutValue::ofPair(std::size_t index) const
{
    // A plain 5 gives 5 for both indexes, [5, 8] gives 5 and 8, and a list of another length is an
    // error. Callers must pass 0 or 1.
    if (type != Type::List)
        return *this;
    if (items.size() != 2)
        fail("\"" + key + "\" takes two values");
    return items[index];
}

const LayoutValue* LayoutValue::find(std::string_view member) const
{
    // The pointer lasts only until items changes.
    const auto found = std::ranges::find(items, member, &LayoutValue::key);
    return found == items.end() ? nullptr : &*found;
}

void LayoutValue::set(std::string member, LayoutValue value)
{
    // Removing the old member first keeps keys unique. The new one goes to the end, not into the
    // old place.
    erase(member);
    value.key = std::move(member);
    items.push_back(std::move(value));
}

void LayoutValue::erase(std::string_view member)
{
    std::erase_if(items, [member](const LayoutValue& item) { return item.key == member; });
}

void LayoutValue::fail(const std::string& reason) const
{
    throw LayoutError(origin, reason);
}

} // namespace engine
