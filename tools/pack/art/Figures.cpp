/*
 * Rewrites the template elements of a drawing into plain SVG, in place. lowerFigure finds the tag
 * in a table, runs the matching function and then renames the element. These functions read their
 * settings from the attributes and leave their result in the children or, for a star, in an
 * attribute. Default places and sizes come from the picture's view, so the geometry must be set
 * first. A reuse goes further: it rasterises another picture, which runs this same lowering on
 * that drawing.
 */
#include "tools/pack/art/Figures.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"
#include "tools/pack/art/Fonts.h"
#include "tools/pack/art/Raster.h"

#include <glib.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pack {

namespace {

// Capitals rise this share of the font size above the baseline, which is what centring on y relies
// on.
constexpr double kCapitalHeight = 0.7;
constexpr double kUsualLabelSize = 24;

constexpr std::string_view kSvgTags =
    " g defs path rect circle ellipse line polyline polygon text tspan textPath image use symbol svg clipPath mask "
    "pattern marker linearGradient radialGradient stop filter style title desc ";

// Without an x the element sits in the middle of the view, which need not start at zero: a view
// from -50 with width 100 gives 0.
double takeX(Element& element, const Picture& picture)
{
    return element.takeNumber("x", picture.view[0] + picture.view[2] / 2);
}

double takeY(Element& element, const Picture& picture)
{
    return element.takeNumber("y", picture.view[1] + picture.view[3] / 2);
}

// The group's children become a stack of text elements with the same words, painted from back to
// front: shadow, outline, fill. Font settings go on the group, from which the layers inherit them.
void lowerLabel(Element& label, const Picture& picture)
{
    const std::string words(trimmed(label.innerText()));
    const double outlineWidth = label.takeNumber("outline-width", -1);
    double size = label.takeNumber("size", kUsualLabelSize);
    // The width is measured at size 1, so fit divided by it is the size at which the words fill
    // the space: fit 60 with a width of 3 gives 20. It can only shrink the text. Empty text is
    // left out because its width would be a zero divisor.
    if (const double fit = label.takeNumber("fit", 0); fit > 0 && !words.empty())
        size = std::min(size, fit / labelWidth(words));
    const double x = takeX(label, picture);
    // SVG places text by its baseline, so y is moved down by half the capital height: 8.4 for size
    // 24.
    const double baseline = takeY(label, picture) + size * kCapitalHeight / 2;
    const double weight = label.takeNumber("weight", 0);
    const double drop = label.takeNumber("shadow", 0);
    const std::string fill = label.take("fill").value_or("#fff");
    const auto outline = label.take("outline");
    // A stroke straddles the edge of a letter and only its outer half shows, hence the doubling.
    // The default of -1 marks a missing outline-width, which then becomes a tenth of the size: 2.4
    // for size 24, or a stroke of 4.8 plus the weight.
    const double rim = weight + (!outline ? 0 : 2 * (outlineWidth < 0 ? size / 10 : outlineWidth));

    label.set("font-family", kLabelFamily);
    label.set("font-weight", "bold");
    label.set("font-size", numberText(size));
    label.set("text-anchor", label.take("anchor").value_or("middle"));
    label.set("stroke-linejoin", "round");
    // The words were read from these children above, so they can go only now.
    label.children.clear();
    const auto addLayer = [&](const std::string& paint, double stroke, double down) {
        label.children.push_back(makeElement("text",
                                             {{"x", numberText(x)},
                                              {"y", numberText(baseline + down)},
                                              {"fill", paint},
                                              {"stroke", stroke > 0 ? paint : "none"},
                                              {"stroke-width", numberText(stroke)}},
                                             {textRun(words)}));
    };
    // The shadow is as wide as the outlined letters and takes the outline's colour, or a
    // translucent black when there is no outline.
    if (drop != 0)
        addLayer(outline.value_or("#0006"), rim, drop);
    if (outline)
        addLayer(*outline, rim, 0);
    // The fill comes last to cover the inner half of the outline's stroke. A weight thickens the
    // letters with a stroke in the fill's own colour.
    addLayer(fill, weight, 0);
}

// Spreads the characters over equal cells across the view, each as a label of its own that
// inherits the attributes given here.
void lowerDigits(Element& digits, const Picture& picture)
{
    const std::string characters = digits.take("chars").value_or("0123456789");
    // GLib's length and stepping functions expect valid UTF-8 and could run past the end of
    // anything else.
    if (!g_utf8_validate(characters.c_str(), -1, nullptr))
        throw BadValue("chars is not UTF-8");
    const double cell = picture.view[2] / double(g_utf8_strlen(characters.c_str(), -1));
    std::vector<Element> labels;
    for (const char* at = characters.c_str(); *at; at = g_utf8_next_char(at)) {
        Element label =
            makeElement("label", digits.attributes, {textRun({at, std::size_t(g_utf8_next_char(at) - at)})});
        // The count of finished labels is the index of this cell, and the half puts the label in
        // its centre: ten characters in a view 320 wide stand at 16, 48, 80 and so on.
        label.set("x", numberText(picture.view[0] + cell * (double(labels.size()) + 0.5)));
        lowerFigure(label, picture);
        labels.push_back(std::move(label));
    }
    // Each label carries its own copy of these attributes; left on the group as well, a transform
    // or an opacity would apply twice.
    digits.attributes.clear();
    digits.children = std::move(labels);
}

// Here x and y are the top left corner, so callers that place by the centre subtract half the
// size.
Element embeddedPng(std::string_view png, double x, double y, double width, double height)
{
    // GLib allocates this text, and it is freed once the link holds a copy.
    char* encoded = g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size());
    std::string link = std::string("data:image/png;base64,") + encoded;
    g_free(encoded);
    return makeElement("image", {{"x", numberText(x)},
                                 {"y", numberText(y)},
                                 {"width", numberText(width)},
                                 {"height", numberText(height)},
                                 {"href", std::move(link)}});
}

void lowerEmoji(Element& emoji, const Picture& picture)
{
    const Image glyph = drawEmoji(std::string(trimmed(emoji.innerText())));
    // The size is the height, and the width follows from the glyph's proportions: a glyph of 136
    // by 128 at height 80 becomes 85 wide.
    const double height = emoji.takeNumber("size", 0.8 * std::min(picture.view[2], picture.view[3]));
    const double width = height * glyph.width / glyph.height;
    const double x = takeX(emoji, picture);
    const double y = takeY(emoji, picture);
    emoji.children = {embeddedPng(encodePng(glyph), x - width / 2, y - height / 2, width, height)};
}

// The other picture is drawn on its own, which keeps its ids apart from this one's.
void lowerReuse(Element& reuse, const Picture& picture)
{
    constexpr double kOversampling = 2;
    const std::string view = reuse.take("view").value_or("");
    Picture original;
    // This first call serves only to parse the view for its proportions; the size of 1 is a
    // placeholder until the scale is known.
    setGeometry(original, "1", view, "");
    const double aspect = original.view[3] / original.view[2];
    // By default the copy is as large as fits: an original twice as tall as wide, in a view of 100
    // by 100, becomes 50 wide.
    const double width = reuse.takeNumber("size", std::min(picture.view[2], picture.view[3] / aspect));
    const double height = width * aspect;
    // Gives pixels per unit of this view. A picture 256 pixels wide with a view 64 wide has 4,
    // doubled to 8, so a copy 32 units wide is drawn at 256 pixels. The second term keeps the
    // longer side within the limit that setGeometry enforces.
    const double scale =
        std::min(kOversampling * picture.width / picture.view[2], kLargestSide / std::max(width, height));
    setGeometry(original, numberText(width * scale) + ' ' + numberText(height * scale), view, "");
    original.name = reuse.take("picture").value_or("");
    // resolveReuse must have put the original's drawing here; without a child, at() throws. It may
    // be moved out because the children are replaced below.
    original.drawing = std::move(reuse.children.at(0));
    const double x = takeX(reuse, picture);
    const double y = takeY(reuse, picture);
    reuse.children = {embeddedPng(encodePng(rasterise(original)), x - width / 2, y - height / 2, width, height)};
}

// Tips and notches alternate around the centre, and "inner" is the notches' share of the outer
// radius.
void lowerStar(Element& star, const Picture& picture)
{
    const double x = takeX(star, picture);
    const double y = takeY(star, picture);
    const double outer = star.takeNumber("r", std::min(picture.view[2], picture.view[3]) / 2);
    const double inner = outer * star.takeNumber("inner", 0.5);
    const int tips = int(star.takeNumber("points", 5));
    std::string corners;
    for (int corner = 0; corner < 2 * tips; ++corner) {
        // Five tips make ten corners, 36 degrees apart. Sine for x and minus cosine for y put the
        // first tip at the top and go clockwise, as y grows downwards.
        const double angle = corner * std::numbers::pi / tips;
        const double radius = corner % 2 == 0 ? outer : inner;
        corners += fmt::format("{:.2f},{:.2f} ", x + radius * std::sin(angle), y - radius * std::cos(angle));
    }
    // In the template "points" is the number of tips, in SVG the list of corners, so it must be
    // read before it is overwritten.
    star.set("points", corners);
}

// Pairs a template's tag with the function that lowers it and the SVG tag that it bears
// afterwards.
struct Figure {
    std::string_view tag;
    std::string_view svgTag;
    void (*lower)(Element&, const Picture&);
};

constexpr Figure kFigures[] = {
    {"label", "g", lowerLabel}, {"digits", "g", lowerDigits},   {"emoji", "g", lowerEmoji},
    {"reuse", "g", lowerReuse}, {"star", "polygon", lowerStar},
};

// The spaces on both sides make only whole names match, so "rec" is not found within "rect".
// Filter primitives are recognised by their form, such as feBlend, and not checked by name.
bool isSvgTag(const std::string& tag)
{
    const bool isFilterPrimitive = tag.size() > 2 && tag.starts_with("fe") && g_ascii_isupper(tag[2]);
    return isFilterPrimitive || kSvgTags.find(' ' + tag + ' ') != std::string_view::npos;
}

} // namespace

void lowerFigure(Element& element, const Picture& picture)
{
    for (const Figure& figure : kFigures) {
        if (figure.tag == element.tag) {
            figure.lower(element, picture);
            // Once renamed, the element counts as plain SVG, so the labels that lowerDigits has
            // lowered pass unchanged through the later walk over the children.
            element.tag = figure.svgTag;
            return;
        }
    }
    // An element with an empty tag is let through as it is.
    if (!element.tag.empty() && !isSvgTag(element.tag))
        throw BadValue(fmt::format("<{}> is neither SVG nor a template", element.tag));
}

} // namespace pack
