#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where in a layout source something was written.
struct LayoutOrigin {
    std::shared_ptr<const std::string> file;
    int line = 0;
};

/// A fault in a layout source.
struct LayoutError : std::runtime_error {
    LayoutError(LayoutOrigin where, const std::string& reason) : std::runtime_error(reason), origin(std::move(where)) {}

    LayoutOrigin origin;
};

/// A JSON value that remembers its origin. The typed readers throw LayoutError on a value of another type.
struct LayoutValue {
    enum class Type { Null, Flag, Number, String, List, Object };

    Type type = Type::Null;
    double number = 0; // also a flag's 0 or 1
    std::string string;
    std::string key;                // of an object's member
    std::vector<LayoutValue> items; // of a list, or the members of an object
    LayoutOrigin origin;

    static LayoutValue parse(const std::string& file, const std::string& text);

    bool asFlag() const;
    float asNumber() const;
    const std::string& asString() const;
    /// A string, or a number spelled out.
    std::string asText() const;
    const std::vector<LayoutValue>& asList() const;
    const std::vector<LayoutValue>& asObject() const;
    /// One of two values; a value that is no list stands for both.
    const LayoutValue& ofPair(std::size_t index) const;

    const LayoutValue* find(std::string_view member) const;
    void set(std::string member, LayoutValue value);
    void erase(std::string_view member);

    [[noreturn]] void fail(const std::string& reason) const;
};

} // namespace engine
