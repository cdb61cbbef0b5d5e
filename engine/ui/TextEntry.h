#pragma once

#include "engine/gfx/TextBlock.h"
#include "engine/ui/Skin.h"
#include "engine/ui/Widget.h"

namespace engine {

enum class EditEvent { Began, Changed, Returned, Ended };

/// A place to type, with or without a picture behind it. A tap gives it the keyboard, which one entry has at a time;
/// the return key, a touch elsewhere or leaving the scene takes it away.
class TextEntry : public Widget {
public:
    using EditHandler = std::function<void(TextEntry* sender, EditEvent event)>;

    static TextEntry* create(Size size = {}, const std::string& picture = {});
    TextEntry();

    /// The entry that has the keyboard, if any.
    static TextEntry* focused();

    const std::string& text() const { return look_.text; }
    void setText(const std::string& text);

    /// In characters, not bytes; 0 is no limit. It holds for `setText` too.
    void setLimit(int characters);

    /// Shown while the text is empty.
    void setPlaceholder(std::string text);
    const std::string& placeholder() const { return look_.placeholder; }
    void setPlaceholderColor(Color color);

    void setPicture(const std::string& name);
    void setPadding(float padding);
    void setStyle(const TextStyle& style);
    void setFontSize(float size);

    /// A long text wraps and starts at the top, instead of sliding to the left.
    void setMultiline(bool multiline);

    /// Shows a dot for each character.
    void setSecret(bool secret);

    /// Hears the player's edits, not those of `setText`.
    void setEditHandler(EditHandler handler) { editHandler_ = std::move(handler); }

    void focus();
    void blur();
    bool hasFocus() const { return focused() == this; }

    void setSize(Size size) override;
    std::string shownText() const override { return look_.block.text(); }
    void onExit() override;

protected:
    void drawLook(DrawList& list, const DrawState& state) override;
    Widget* cloneLook() const override;
    void touched(TouchPhase phase, const Touch& touch) override;

private:
    struct Look {
        Skin skin;
        std::string text;
        std::string placeholder;
        TextStyle style{.size = 28, .color = {85, 48, 28}};
        Color placeholderColor{160, 140, 120};
        float padding = 16;
        int limit = 0;
        bool multiline = false;
        bool secret = false;
        TextBlock block;
    };

    void type(std::string_view typed);
    void erase();
    void edit(const std::string& text);
    void tell(EditEvent event);
    Rect textRoom() const;
    void refresh();

    Look look_;
    EditHandler editHandler_;
    bool caretShown_ = false;
};

} // namespace engine
