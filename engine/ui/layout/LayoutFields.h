#pragma once

#include "engine/ui/layout/WidgetSpec.h"

/// Readers for the compound values of a layout. Each throws LayoutError.
namespace engine::layoutFields {

/// 40, "50%" or "100%-40".
Length readLength(const LayoutValue& value);

Vec2 readPair(const LayoutValue& value);
Color readColor(const LayoutValue& value, const LayoutValue* named);
std::shared_ptr<const LayoutAnimation> readAnimation(const LayoutValue& value);

/// Fills in the place and size from the keys of both axes; the anchor and alignment must have been read.
void readPlacement(WidgetSpec& spec, const LayoutValue& keys);

/// The value that goes with one of the allowed words.
template <class T>
T readChoice(const LayoutValue& value, std::initializer_list<std::pair<const char*, T>> choices)
{
    std::string allowed;
    for (const auto& [word, meaning] : choices) {
        if (value.asString() == word)
            return meaning;
        allowed += (allowed.empty() ? "" : ", ") + std::string(word);
    }
    value.fail("\"" + value.key + "\" is one of: " + allowed);
}

} // namespace engine::layoutFields
