/*
 * Prepares a text box for one line of input and wraps it in a layer that has no size of its own,
 * so the caller positions the layer and the box follows.
 */
#include "ui/CurSor.h"

#include "core/GameStr.h"
#include "engine/base/Log.h"
#include "engine/ui/TextEntry.h"

namespace {

constexpr engine::Color kPlaceholderColor{90, 90, 90};

// By engine::EditEvent.
constexpr const char* kEventLines[] = {"start edit", "text changed", "editbox return", "end edit"};

} // namespace

CurSor* CurSor::textinput(TextEntry* box, const std::string& placeholderId, InputFlag flag, float fontSize,
                          int maxLength)
{
    // Without a box there is nothing to hold, so callers get null.
    if (!box)
        return nullptr;
    box->setPlaceholder(gameText(placeholderId, "tips"));
    box->setPlaceholderColor(kPlaceholderColor);
    box->setFontSize(fontSize);
    box->setLimit(maxLength);
    box->setSecret(flag == InputFlag::Password);
    box->setPosition({0, 0});
    // The event's value is the index into kEventLines, so that table has to keep the enum's order
    // and cover its values.
    box->setEditHandler(
        [](TextEntry*, engine::EditEvent event) { engine::log("{}", kEventLines[static_cast<int>(event)]); });

    auto* cursor = engine::create<CurSor>();
    cursor->editBox = box;
    cursor->setSize({});
    cursor->addChild(box);
    return cursor;
}
