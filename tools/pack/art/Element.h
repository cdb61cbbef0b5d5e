#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pack {

/// An XML element that remembers where it was written. A run of text is a child with no tag.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    std::string text;
    std::string file;
    int line = 0;

    /// Null when the attribute is absent.
    const std::string* find(std::string_view name) const;
    /// Throws `BadValue` when the attribute is absent.
    const std::string& require(std::string_view name) const;
    void set(std::string_view name, std::string value);
    /// Removes the attribute and gives its value.
    std::optional<std::string> take(std::string_view name);
    double takeNumber(std::string_view name, double fallback);
    /// The runs of text directly inside, joined.
    std::string innerText() const;
};

/// Throws `SourceError` for malformed XML.
Element parseXml(const std::string& file, std::string_view text);

std::string toXml(const Element& element);

Element textRun(std::string text);
Element makeElement(std::string tag, std::vector<std::pair<std::string, std::string>> attributes = {},
                    std::vector<Element> children = {});

} // namespace pack
