/*
 * Turns a WidgetSpec into a live widget. makeWidget lets makeOfKind pick the maker for the spec's
 * kind, which creates the widget and sets what is particular to that kind; the settings common to
 * all kinds are then applied on top. Captions, texts and placeholders take their words from
 * wording and the look of their letters from textStyle. The spec's children, decoration and
 * placement are left alone here.
 */
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/layout/WidgetSpec.h"

#include <cmath>

namespace engine {
namespace {

// A text id wins over the literal value; with an empty id the value is used as it stands, without
// a look-up.
std::string wording(const WidgetSpec& spec, const TextLookUp& texts)
{
    return spec.textId.empty() ? spec.value : texts(spec.textId, spec.textCategory);
}

// usualAlign counts when the spec names no alignment: buttons and texts pass 0.5, fields pass 0.
TextStyle textStyle(const WidgetSpec& spec, float usualAlign)
{
    constexpr TextAlign kAcross[] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    constexpr VerticalAlign kUp[] = {VerticalAlign::Bottom, VerticalAlign::Middle, VerticalAlign::Top};
    TextStyle style;
    style.size = spec.font;
    style.color = spec.color;
    style.outline = spec.outline;
    style.outlineColor = spec.outlineColor;
    // Outlined letters stand on a lip of their outline's colour, as the theme's buttons do.
    style.shadowOffset = {0, -std::floor(spec.outline * 0.7f)};
    style.shadowColor = spec.outlineColor;
    // Alignment runs from 0 to 1 and is doubled into an index: 0 is left, 0.5 is centre, 1 is
    // right. The cast drops fractions, so 0.4 becomes 0.8 and then left. A value outside that
    // range would index past the table.
    style.align = kAcross[static_cast<int>(spec.align.value_or(usualAlign) * 2)];
    // The table starts at the bottom, so 0 means low and 1 means high; a missing value gives index
    // 1, the middle.
    style.verticalAlign = kUp[static_cast<int>(spec.verticalAlign.value_or(0.5f) * 2)];
    return style;
}

Widget* makePanel(const WidgetSpec& spec)
{
    Panel* panel = Panel::create();
    panel->setPicture(spec.picture);
    panel->setMode(spec.mode);
    panel->setClipping(spec.clips);
    if (spec.fill)
        panel->setFill(*spec.fill);
    return panel;
}

Widget* makeImage(const WidgetSpec& spec)
{
    ImageBox* image = ImageBox::create(spec.picture);
    image->setMode(spec.mode);
    return image;
}

Widget* makeButton(const WidgetSpec& spec, const TextLookUp& texts)
{
    Button* button = Button::create(spec.picture, spec.pressed, spec.disabled);
    button->setMode(spec.mode);
    button->setIcon(spec.icon, spec.iconSize);
    button->setLift(spec.lift);
    button->setTouchShare(spec.touchShare);
    button->setCaptionStyle(textStyle(spec, 0.5f));
    button->setCaption(wording(spec, texts));
    if (spec.dimColor)
        button->setDimColor(*spec.dimColor);
    return button;
}

Widget* makeText(const WidgetSpec& spec, const TextLookUp& texts)
{
    Text* text = Text::create();
    text->setStyle(textStyle(spec, 0.5f));
    text->setWrapping(!spec.singleLine);
    text->setText(wording(spec, texts));
    return text;
}

Widget* makeNumber(const WidgetSpec& spec)
{
    NumberText* number = NumberText::create();
    number->setAtlas(spec.picture, spec.chars, spec.advance);
    number->setFontSize(spec.font);
    number->setAlignment(spec.align.value_or(0.5f));
    number->setLeastDigits(spec.digits);
    number->setText(spec.value);
    return number;
}

// Shared by bars and sliders: a Slider is passed as a ProgressBar, so what belongs to the slider
// alone must be set before this call.
Widget* dressBar(ProgressBar* bar, const WidgetSpec& spec)
{
    bar->setTrack(spec.track, spec.pad);
    bar->setPicture(spec.picture);
    bar->setReversed(spec.reverse);
    bar->setPercent(spec.percent);
    return bar;
}

Widget* makeSlider(const WidgetSpec& spec)
{
    Slider* slider = Slider::create();
    slider->setThumb(spec.thumb);
    return dressBar(slider, spec);
}

Widget* makeScroll(const WidgetSpec& spec)
{
    ScrollArea* scroll = ScrollArea::create();
    scroll->setPicture(spec.picture);
    scroll->setMark(spec.thumb);
    scroll->setDirection(spec.direction);
    scroll->setInnerSize(spec.inner);
    return scroll;
}

Widget* makeField(const WidgetSpec& spec, const TextLookUp& texts)
{
    TextEntry* entry = TextEntry::create({}, spec.picture);
    entry->setStyle(textStyle(spec, 0));
    entry->setPadding(spec.pad);
    entry->setMultiline(spec.multiline);
    entry->setLimit(spec.limit);
    entry->setText(spec.value);
    // The value is the entered text, while the text id supplies the placeholder. Both may be
    // given, since wording ignores the value once there is an id.
    if (!spec.textId.empty())
        entry->setPlaceholder(wording(spec, texts));
    return entry;
}

Widget* makeOfKind(const WidgetSpec& spec, const TextLookUp& texts)
{
    using Kind = WidgetSpec::Kind;
    // A panel breaks out to the return below the switch, which also catches a kind that matches no
    // case.
    switch (spec.kind) {
    case Kind::Panel: break;
    case Kind::Image: return makeImage(spec);
    case Kind::Button: return makeButton(spec, texts);
    case Kind::Text: return makeText(spec, texts);
    case Kind::Number: return makeNumber(spec);
    case Kind::Bar: return dressBar(ProgressBar::create(), spec);
    case Kind::Slider: return makeSlider(spec);
    case Kind::Scroll: return makeScroll(spec);
    case Kind::Field: return makeField(spec, texts);
    case Kind::Effect: return EffectBox::create(spec.bones, spec.movement);
    }
    return makePanel(spec);
}

} // namespace

Widget* makeWidget(const WidgetSpec& spec, const TextLookUp& texts)
{
    Widget* widget = makeOfKind(spec, texts);
    widget->setName(spec.name);
    widget->setTag(spec.tag.value_or(Node::kNoTag));
    widget->setZOrder(spec.z);
    widget->setScaleX(spec.scale.x);
    widget->setScaleY(spec.scale.y);
    widget->setRotation(spec.rotation);
    // Multiplying keeps the colour the widget already has after its maker ran; setting the tint
    // alone would overwrite it.
    widget->setColor(widget->color() * spec.tint);
    widget->setOpacity(spec.opacity);
    widget->setVisible(spec.visible);
    widget->setEnabled(spec.enabled);
    widget->setBright(spec.bright);
    // Without a touch setting the widget keeps the default of its kind.
    widget->setTouchable(spec.touch.value_or(widget->isTouchable()));
    // The animations are shared with the spec rather than copied. If two have the same name, the
    // later one stays, because addAnimation drops the older.
    for (const auto& animation : spec.animations)
        widget->addAnimation(animation);
    return widget;
}

} // namespace engine
