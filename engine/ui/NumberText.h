#pragma once

#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A number written with the cells of an atlas: a strip with one character in each. It is as wide as its text, unless
/// it was given a width, which it shrinks to fit.
class NumberText : public Widget {
public:
    static NumberText* create() { return engine::create<NumberText>(); }

    /// `advance` is the share of a cell's width from one digit to the next.
    void setAtlas(const std::string& picture, std::string characters, float advance = 1);
    void setFontSize(float size);

    /// Where the text stands in a given width, from 0 at the left to 1 at the right.
    void setAlignment(float alignment) { look_.alignment = alignment; }

    /// A number shorter than this is drawn with leading zeros, as on a clock; its text stays as it was set.
    void setLeastDigits(int digits);

    /// A character that the atlas lacks is reported as missing and left out.
    void setText(std::string text);
    const std::string& text() const { return look_.text; }

    void setSize(Size size) override { setLengths(size.width, size.height); }
    void setLengths(std::optional<float> width, std::optional<float> height) override;
    std::string shownText() const override { return text(); }
    Rect shownTextBox() const override { return text().empty() ? Rect{} : Rect{{}, size()}; }

protected:
    void drawLook(DrawList& list, const DrawState& state) override;
    Widget* cloneLook() const override;

private:
    struct Look {
        Skin atlas;
        std::string characters;
        float advance = 1;
        float fontSize = 30;
        float alignment = 0.5f;
        int leastDigits = 0;
        Size box;
        std::string text;
        std::vector<Patch> cells; // in the atlas's own scale
        float width = 0;
    };

    float atlasScale() const;
    void arrange();

    Look look_;
};

} // namespace engine
