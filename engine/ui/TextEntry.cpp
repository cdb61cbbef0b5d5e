/*
 * Edits a line or block of text by keyboard and draws it with a caret. Typing and erasing go
 * through `edit`, which calls `setText` and reports a real change; `setText` and the look setters
 * end in `refresh`, which rebuilds the text block. One shared pointer holds the focused entry, and
 * `focus` and `blur` are what change it.
 */
#include "engine/ui/TextEntry.h"

#include "engine/base/Utf8.h"
#include "engine/input/InputListener.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kCaretTimer = "(caret)";
constexpr float kBlinkSeconds = 0.5f;
constexpr float kCaretWidth = 3;
constexpr float kLineHeight = 1.25f; // of the font size
constexpr int kAheadOfTheScene = -1;

WeakPtr<TextEntry>& keyboardHolder()
{
    // Weak, so that having the keyboard does not keep an entry alive.
    static WeakPtr<TextEntry> holder;
    return holder;
}

} // namespace

TextEntry* TextEntry::create(Size size, const std::string& picture)
{
    auto* entry = engine::create<TextEntry>();
    entry->setPicture(picture);
    entry->setSize(size == Size{} ? entry->look_.skin.size() : size);
    return entry;
}

TextEntry::TextEntry()
{
    setTouchable(true);
    look_.skin.setSliced(true);

    InputListener& keyboard = addListener(kAheadOfTheScene);
    keyboard.touchBegan = [this](const Touch& touch) {
        // Does nothing in an entry without focus, so all entries can listen.
        if (!covers(touch.location))
            blur();
        return false;
    };
    keyboard.textTyped = [this](std::string_view typed) {
        if (hasFocus() && isShown())
            type(typed);
    };
    keyboard.keyReleased = [this](Key key) {
        if (!hasFocus() || !isShown())
            return;
        if (key == Key::Erase) {
            erase();
        } else if (key == Key::Enter) {
            // The handler hears Ended before Returned, and a focus it sets on Returned is not
            // taken away again by this blur.
            blur();
            tell(EditEvent::Returned);
        }
    };
}

TextEntry* TextEntry::focused()
{
    return keyboardHolder();
}

void TextEntry::setText(const std::string& text)
{
    look_.text = look_.limit > 0 ? std::string(utf8::prefix(text, look_.limit)) : text;
    refresh();
}

void TextEntry::setLimit(int characters)
{
    look_.limit = characters;
    // Passes the text through `setText` again, which cuts one that is already too long.
    setText(look_.text);
}

void TextEntry::setPlaceholder(std::string text)
{
    look_.placeholder = std::move(text);
    refresh();
}

void TextEntry::setPlaceholderColor(Color color)
{
    look_.placeholderColor = color;
    refresh();
}

void TextEntry::setPicture(const std::string& name)
{
    look_.skin.load(name);
}

void TextEntry::setPadding(float padding)
{
    look_.padding = padding;
    refresh();
}

void TextEntry::setStyle(const TextStyle& style)
{
    look_.style = style;
    refresh();
}

void TextEntry::setFontSize(float size)
{
    look_.style.size = size;
    refresh();
}

void TextEntry::setMultiline(bool multiline)
{
    look_.multiline = multiline;
    refresh();
}

void TextEntry::setSecret(bool secret)
{
    look_.secret = secret;
    refresh();
}

void TextEntry::setSize(Size size)
{
    Widget::setSize(size);
    refresh();
}

void TextEntry::focus()
{
    if (hasFocus())
        return;
    // The other entry's Ended comes before this one's Began.
    if (TextEntry* other = focused())
        other->blur();
    keyboardHolder() = this;
    caretShown_ = true;
    schedule(kCaretTimer, kBlinkSeconds, [this](float) { caretShown_ = !caretShown_; });
    tell(EditEvent::Began);
}

void TextEntry::blur()
{
    if (!hasFocus())
        return;
    // Cleared before the handler is told, so that it finds the focus gone and a nested `blur`
    // returns at once.
    keyboardHolder() = nullptr;
    caretShown_ = false;
    unschedule(kCaretTimer);
    tell(EditEvent::Ended);
}

void TextEntry::onExit()
{
    blur();
    Widget::onExit();
}

void TextEntry::touched(TouchPhase phase, const Touch&)
{
    if (phase == TouchPhase::Ended)
        focus();
}

void TextEntry::type(std::string_view typed)
{
    std::u32string characters = utf8::decode(typed);
    // Control characters are dropped, line breaks and tabs among them, in a multiline entry too.
    std::erase_if(characters, [](char32_t character) { return character < U' ' || character == 0x7F; });
    edit(look_.text + utf8::encode(characters));
}

void TextEntry::erase()
{
    if (!look_.text.empty())
        edit(std::string(utf8::prefix(look_.text, utf8::length(look_.text) - 1)));
}

void TextEntry::edit(const std::string& text)
{
    // Compared after `setText` has applied the limit: typing into a full entry changes nothing and
    // is not reported.
    const std::string before = look_.text;
    setText(text);
    caretShown_ = true;
    if (look_.text != before)
        tell(EditEvent::Changed);
}

void TextEntry::tell(EditEvent event)
{
    // Works on a copy, so a handler may replace itself while it runs.
    if (const EditHandler handler = editHandler_)
        handler(this, event);
}

Rect TextEntry::textRoom() const
{
    const float margin = look_.multiline ? look_.padding : 0;
    // At least 1, because a width of 0 would mean no given width: 30 wide with a padding of 16
    // would come to -2.
    return {look_.padding, margin, std::max(size().width - 2 * look_.padding, 1.f), size().height - 2 * margin};
}

void TextEntry::refresh()
{
    TextStyle style = look_.style;
    if (look_.text.empty()) {
        style.color = look_.placeholderColor;
        look_.block.setText(look_.placeholder);
    } else {
        // The block holds the dots, so `shownText` gives dots as well.
        look_.block.setText(look_.secret ? utf8::encode(std::u32string(utf8::length(look_.text), U'•')) : look_.text);
    }
    look_.block.setStyle(style);
    // A typed single line gets no width and keeps its full length, to slide under the clip. A
    // placeholder gets the room's width and shrinks to fit.
    const bool slides = !look_.multiline && !look_.text.empty();
    look_.block.setBox({{slides ? 0 : textRoom().size.width, 0}, look_.multiline, !look_.multiline});
}

void TextEntry::drawLook(DrawList& list, const DrawState& state)
{
    look_.skin.draw(list, {{}, size()}, state.transform, {.color = state.color});

    // What does not fit leaves on the side away from the caret.
    const Rect room = textRoom();
    const Size taken = look_.block.size();
    const Size spare{room.size.width - taken.width, room.size.height - taken.height};
    const float alignment = static_cast<float>(look_.style.align) / 2;
    // With 100 to spare and an alignment of 0.5 the text starts 50 in. With -60 the minimum is -60
    // for any alignment from 0 to 1, so the text's end stays at the right edge. Multiline text
    // hangs from the top until it overflows, then its last lines stay in view.
    const Vec2 corner = room.origin + Vec2{std::min(spare.width, spare.width * alignment),
                                           look_.multiline ? std::max(spare.height, 0.f) : spare.height / 2};
    // Wider by the caret, which would otherwise be cut off behind a text that fills the room.
    list.pushClip({room.left(), room.bottom(), room.size.width + kCaretWidth, room.size.height}, state.transform);
    look_.block.draw(list, state.transform * Transform{.tx = corner.x, .ty = corner.y}, state.color);
    if (caretShown_) {
        const float line = look_.style.size * kLineHeight;
        const Vec2 start{room.left() + room.size.width * alignment,
                         look_.multiline ? room.top() - line : room.center().y - line / 2};
        // While the text is empty the block holds the placeholder, whose end is not where typing
        // starts.
        const Vec2 foot = look_.text.empty() ? start : corner + look_.block.endOfText();
        list.fill({foot, {kCaretWidth, line}}, state.transform, look_.style.color * state.color);
    }
    list.popClip();
}

Widget* TextEntry::cloneLook() const
{
    TextEntry* copy = create();
    // What belongs in a copy is kept in `Look`; the handler, focus and caret stay behind.
    copy->look_ = look_;
    return copy;
}

} // namespace engine
