#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/LayoutAnimation.h"
#include "engine/ui/Placement.h"
#include "engine/ui/WidgetModes.h"
#include "engine/ui/layout/LayoutValue.h"

namespace engine {

/// One widget of a layout, with its styles applied and its values checked. docs/layouts.md explains the fields.
struct WidgetSpec {
    enum class Kind { Panel, Image, Button, Text, Number, Bar, Slider, Scroll, Field, Effect };
    enum class Flow { None, Row, Column, Grid };

    /// A flow that arranges its children for its parent and is no widget itself.
    bool isRuler() const
    {
        return flow != Flow::None && kind == Kind::Panel && name.empty() && picture.empty() && !fill && play.empty();
    }

    LayoutOrigin origin;
    Kind kind = Kind::Panel;
    std::string name;

    Placement placement;
    bool placedAcross = false;
    bool placedUp = false;
    std::optional<Vec2> anchor;
    Vec2 scale{1, 1};
    float rotation = 0;
    int z = 0;
    std::optional<int> tag;
    int opacity = 255;
    Color tint;
    bool visible = true;
    bool enabled = true;
    bool bright = true;
    std::optional<bool> touch;

    Flow flow = Flow::None;
    int columns = 1;
    Vec2 gap;
    bool spreads = false;
    std::optional<float> justify; // this and the alignments run from 0 at the left or bottom to 1
    std::optional<float> align;
    std::optional<float> verticalAlign;
    float pad = 0;

    std::string picture;
    std::string pressed;
    std::string disabled;
    std::string icon;
    std::string track;
    std::string thumb;
    PictureMode mode = PictureMode::Fit;
    std::optional<Color> fill;
    bool clips = false;
    float iconSize = 0;
    float lift = 0;
    float touchShare = 1;

    std::string textId; // of a text, a caption or a placeholder
    std::string textCategory;
    std::string value;
    float font = 26;
    Color color;
    std::optional<Color> dimColor;
    Color outlineColor = kBlack;
    float outline = 0;
    bool singleLine = false;
    bool multiline = false;
    int limit = 0;
    std::string chars;
    float advance = 1;
    int digits = 0;

    float percent = 100;
    bool reverse = false;
    ScrollDirection direction = ScrollDirection::Vertical;
    Size inner;

    std::string bones;
    std::string movement;

    std::vector<std::shared_ptr<const LayoutAnimation>> animations;
    std::string play;

    std::vector<WidgetSpec> decor;
    std::vector<WidgetSpec> children;
};

/// Reads the merged keys of one widget, apart from the widgets below it. `colors` holds the theme's named colours.
WidgetSpec readWidgetSpec(const LayoutValue& keys, const LayoutValue* colors);

} // namespace engine
