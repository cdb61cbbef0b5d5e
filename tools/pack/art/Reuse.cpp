/*
 * Links reuse elements to the pictures they name. reusedNames tells which pictures are needed, and
 * resolveReuse expects all of them in its list. It puts a copy of the original's drawing and view
 * into each reuse element, where lowerReuse later finds them.
 */
#include "tools/pack/art/Reuse.h"

#include "tools/pack/SourceError.h"

#include <algorithm>

namespace pack {

namespace {

// Cycles are caught by depth alone: eight levels of reuse work, and a ninth is reported as reuse
// within itself.
constexpr int kDeepestReuse = 8;

void collectReused(const Element& element, std::vector<std::string>& names)
{
    if (element.tag == "reuse") {
        // A missing name is passed over here and reported by resolve. Names come out once each, in
        // the order of first use.
        if (const std::string* name = element.find("picture"); name && std::ranges::find(names, *name) == names.end())
            names.push_back(*name);
        return;
    }
    for (const Element& child : element.children)
        collectReused(child, names);
}

void resolve(Element& element, const std::vector<Picture>& pictures, int depth)
{
    if (element.tag != "reuse") {
        for (Element& child : element.children)
            resolve(child, pictures, depth);
        return;
    }
    const std::string name = atLine(element.file, element.line, [&] { return element.require("picture"); });
    const auto original = std::ranges::find(pictures, name, &Picture::name);
    if (original == pictures.end())
        throw SourceError(element.file, element.line, fmt::format("there is no picture \"{}\"", name));
    if (depth == kDeepestReuse)
        throw SourceError(element.file, element.line, fmt::format("\"{}\" is reused within itself", name));
    // A copy, since other elements may reuse the same original and resolving nested reuse changes
    // the drawing.
    Element drawing = original->drawing;
    resolve(drawing, pictures, depth + 1);
    // Written as text because lowerReuse parses it again through setGeometry.
    element.set("view", fmt::format("{}", fmt::join(original->view, " ")));
    element.children = {std::move(drawing)};
}

} // namespace

std::vector<std::string> reusedNames(const std::vector<Picture>& pictures)
{
    std::vector<std::string> names;
    for (const Picture& picture : pictures)
        collectReused(picture.drawing, names);
    return names;
}

bool reusesPictures(const Element& drawing)
{
    return drawing.tag == "reuse" || std::ranges::any_of(drawing.children, reusesPictures);
}

void resolveReuse(std::vector<Picture>& pictures)
{
    // The order of the pictures does not matter: a copied reuse that was resolved before is simply
    // filled again.
    for (Picture& picture : pictures)
        resolve(picture.drawing, pictures, 0);
}

} // namespace pack
