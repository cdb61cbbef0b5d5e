/*
 * Turns XML text into a tree of Element values and back. Parsing copies the tinyxml2 tree node by
 * node, noting file and line so that later errors can name the place. Text between tags becomes a
 * child with an empty tag, which keeps the order of mixed content; writing looks for that empty
 * tag to tell the two kinds apart.
 */
#include "tools/pack/art/Element.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"

#include <tinyxml2.h>

namespace pack {

namespace {

Element convert(const std::string& file, const tinyxml2::XMLElement& xml)
{
    Element element = makeElement(xml.Name());
    element.file = file;
    element.line = xml.GetLineNum();
    for (const auto* attribute = xml.FirstAttribute(); attribute; attribute = attribute->Next())
        element.attributes.emplace_back(attribute->Name(), attribute->Value());
    for (const auto* node = xml.FirstChild(); node; node = node->NextSibling()) {
        // Nodes that are neither elements nor text, such as comments, are dropped.
        if (const auto* child = node->ToElement()) {
            element.children.push_back(convert(file, *child));
        } else if (node->ToText()) {
            Element& run = element.children.emplace_back(textRun(node->Value()));
            run.file = file;
            run.line = node->GetLineNum();
        }
    }
    return element;
}

void appendEscaped(std::string& xml, std::string_view text)
{
    // tinyxml2 decodes the entities while parsing, so they must be encoded again for the output to
    // parse.
    for (const char c : text) {
        switch (c) {
        case '&': xml += "&amp;"; break;
        case '<': xml += "&lt;"; break;
        case '>': xml += "&gt;"; break;
        case '"': xml += "&quot;"; break;
        default: xml += c;
        }
    }
}

void appendXml(std::string& xml, const Element& element)
{
    if (element.tag.empty())
        return appendEscaped(xml, element.text);
    xml += '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        xml += ' ' + name + "=\"";
        appendEscaped(xml, value);
        xml += '"';
    }
    xml += '>';
    for (const Element& child : element.children)
        appendXml(xml, child);
    xml += "</" + element.tag + '>';
}

} // namespace

// The pointer leads into attributes, so set() and take() can invalidate it.
const std::string* Element::find(std::string_view name) const
{
    for (const auto& [key, value] : attributes) {
        if (key == name)
            return &value;
    }
    return nullptr;
}

const std::string& Element::require(std::string_view name) const
{
    if (const std::string* value = find(name))
        return *value;
    throw BadValue(fmt::format("<{}> needs \"{}\"", tag, name));
}

void Element::set(std::string_view name, std::string value)
{
    // Removing the old entry first avoids a duplicate name; a replaced attribute therefore moves
    // to the end.
    take(name);
    attributes.emplace_back(name, std::move(value));
}

std::optional<std::string> Element::take(std::string_view name)
{
    for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
        if (attribute->first == name) {
            std::string value = std::move(attribute->second);
            attributes.erase(attribute);
            return value;
        }
    }
    return std::nullopt;
}

double Element::takeNumber(std::string_view name, double fallback)
{
    const auto value = take(name);
    // The fallback stands in for an absent attribute only; an empty value still goes to
    // toNumber().
    return value ? toNumber(*value) : fallback;
}

std::string Element::innerText() const
{
    std::string joined;
    // Parsed child elements carry no text of their own: their words sit one level deeper and are
    // left out.
    for (const Element& child : children)
        joined += child.text;
    return joined;
}

Element parseXml(const std::string& file, std::string_view text)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        throw SourceError(file, document.ErrorLineNum(), document.ErrorStr());
    // Well-formed input may still hold nothing but comments.
    if (!document.RootElement())
        throw SourceError(file, 1, "there is no element");
    // The tree copies its strings, so it may outlive the document.
    return convert(file, *document.RootElement());
}

std::string toXml(const Element& element)
{
    std::string xml;
    appendXml(xml, element);
    return xml;
}

Element textRun(std::string text)
{
    Element run;
    run.text = std::move(text);
    return run;
}

// The file and line stay unset here; convert() fills them in for parsed elements.
Element makeElement(std::string tag, std::vector<std::pair<std::string, std::string>> attributes,
                    std::vector<Element> children)
{
    Element element;
    element.tag = std::move(tag);
    element.attributes = std::move(attributes);
    element.children = std::move(children);
    return element;
}

} // namespace pack
