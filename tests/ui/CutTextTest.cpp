#include "engine/base/Utf8.h"
#include "engine/ui/Widgets.h"
#include "ui/Fill.h"

#include <gmock/gmock.h>

#include <chrono>

namespace {

const std::string kEllipsis = "\u2026";

/// The cut by its plainest definition: the last character goes, with all its bytes, until the rest and an ellipsis
/// fit. It measures the whole text once per character, so it is only used on short texts or short cuts.
std::string cutByDropping(std::string text, const engine::TextStyle& style, float room)
{
    if (room <= 0 || !(fill::lineWidth(text, style) > room))
        return text;
    while (!text.empty() && fill::lineWidth(text + kEllipsis, style) > room) {
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
            text.pop_back();
        if (!text.empty())
            text.pop_back();
    }
    return text + kEllipsis;
}

/// A one-line name label of the given width.
struct Label {
    Ptr<Widget> root = Widget::create();
    Text* text = Text::create({}, 24);

    Label()
    {
        text->setName("name");
        text->setWrapping(false);
        root->addChild(text);
    }

    std::string cut(const std::string& name, float room)
    {
        text->setLengths(room, std::nullopt);
        fill::cutText(root.get(), "name", name);
        return text->text();
    }

    float width(const std::string& shown) const { return fill::lineWidth(shown, text->style()); }
};

TEST(CutTextTest, CutsWhereDroppingTheLastCharacterWouldStop)
{
    Label label;
    const std::string ascii = "Dragonslayer of the Northern Wastes";
    const std::string chinese = "好好好好好好好好好好好好好好好好好好";
    const std::string emoji = "\U0001F409\U0001F409 Dragon \U0001F525\U0001F525\U0001F525\U0001F525\U0001F525";
    const std::string lineFeed = "Ann\nBell of the Northern Wastes";
    const std::string broken = "Ann\x80\x80 Bell\xE4\xB8 of the\xFF North\xF0\x9F";
    const struct {
        const char* what;
        std::string text;
        float room;
        std::string shown;
    } cases[] = {
        {"ascii", ascii, 200, {}},
        {"chinese", chinese, 200, {}},
        {"emoji", emoji, 150, {}},
        {"a line feed", lineFeed, 150, {}},
        {"broken bytes", broken, 150, {}},
        {"fits exactly", "Dragonslayer", label.width("Dragonslayer"), "Dragonslayer"},
        {"one glyph too long", "Dragonslayer", label.width("Dragonslaye"), {}},
        {"ellipsis fits exactly", ascii, label.width("Dragonsl" + kEllipsis), "Dragonsl" + kEllipsis},
        {"empty", "", 200, ""},
        {"no room given", ascii, 0, ascii},
        {"ellipsis fits alone", ascii, label.width(kEllipsis), kEllipsis},
        {"narrower than the ellipsis", ascii, label.width(kEllipsis) - 1, kEllipsis},
    };
    for (const auto& c : cases) {
        const std::string shown = label.cut(c.text, c.room);
        EXPECT_EQ(shown, cutByDropping(c.text, label.text->style(), c.room)) << c.what;
        if (!c.shown.empty() || c.text.empty())
            EXPECT_EQ(shown, c.shown) << c.what;
    }
    EXPECT_NE(label.cut("Dragonslayer", label.width("Dragonslaye")), "Dragonslayer");

    // Every room at which a cut just fits, or just does not.
    for (const std::string& text : {ascii, chinese, emoji, lineFeed, broken}) {
        for (std::size_t end = 0; end <= text.size(); ++end) {
            const float room = label.width(text.substr(0, end) + kEllipsis);
            for (const float nearly : {room, room - 0.01f})
                ASSERT_EQ(label.cut(text, nearly), cutByDropping(text, label.text->style(), nearly))
                    << text << " in " << nearly;
        }
    }
}

TEST(CutTextTest, AVeryLongNameIsCutQuickly)
{
    Label label;
    std::string name;
    for (int i = 0; i < 6'250; ++i)
        name += "Dragonslayer 好\U0001F409 ";
    ASSERT_EQ(engine::utf8::length(name), 100'000u);
    // Characters that take no room make the kept start itself long.
    std::string unseen;
    for (int i = 0; i < 100'000; ++i)
        unseen += "\u200b";
    unseen += "Dragonslayer of the Northern Wastes";

    const auto start = std::chrono::steady_clock::now();
    const std::string shown = label.cut(name, 200);
    const std::string shownUnseen = label.cut(unseen, 200);
    const auto spent = std::chrono::steady_clock::now() - start;

    // Dropping from the end of the whole name would take minutes; from the end of its start it gives the same cut.
    EXPECT_EQ(shown, cutByDropping(std::string(engine::utf8::prefix(name, 200)), label.text->style(), 200));
    EXPECT_EQ(shownUnseen, cutByDropping(unseen, label.text->style(), 200));
    EXPECT_TRUE(shownUnseen.starts_with("\u200b\u200b\u200b"));
    EXPECT_LT(std::chrono::duration<double>(spent).count(), 5) << "seconds for two cuts of 100,000 characters";
}

} // namespace
