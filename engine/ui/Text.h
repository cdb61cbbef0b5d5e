#pragma once

#include "engine/gfx/TextBlock.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a text in the node's colour. It is as large as its text, except for the lengths it was given:
/// it wraps at a given width, and shrinks its letters rather than overflow.
class Text : public Widget {
public:
    static Text* create(std::string text = {}, float fontSize = TextStyle{}.size);

    const std::string& text() const { return block_.text(); }
    void setText(std::string text);

    /// The style's colour is the node's: `setColor` changes the letters and leaves their outline alone.
    const TextStyle& style() const { return block_.style(); }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);

    /// A text that does not wrap breaks only at its own line breaks.
    void setWrapping(bool wraps);

    /// What the letters take up, which may be less than the widget's size.
    Size textSize() const { return block_.textSize(); }

    /// A length of 0 follows the text again.
    void setSize(Size size) override { setLengths(size.width, size.height); }
    void setLengths(std::optional<float> width, std::optional<float> height) override;

    std::string shownText() const override { return text(); }
    Rect shownTextBox() const override { return block_.textBox(); }
    void visit(DrawList& list, const DrawState& parent) override;

protected:
    void drawLook(DrawList& list, const DrawState& state) override;
    Widget* cloneLook() const override;

private:
    TextBlock block_;
    Color inheritedTint_;
};

} // namespace engine
