#pragma once

#include "engine/gfx/TextBlock.h"
#include "engine/scene/Node.h"

namespace engine {

/// A text, anchored in the middle. The node's size follows the text, or its box when it has one.
class Label : public Node {
public:
    static Label* create(std::string text, const TextStyle& style = {});

    const std::string& text() const { return block_.text(); }
    void setText(std::string text);
    const TextStyle& style() const { return block_.style(); }
    void setStyle(const TextStyle& style);
    void setFontSize(float size);
    /// Colours the letters only, where `setColor` also tints the outline.
    void setTextColor(Color color);
    void setBox(const TextBox& box);
    const TextBlock& block() const { return block_; }

    void draw(DrawList& list, const DrawState& state) override;

private:
    TextBlock block_;
};

} // namespace engine
