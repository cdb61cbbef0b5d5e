#pragma once

#include "ui/EngineNames.h"

/// Sets up an edit box for the screens that take a line of text, and holds it at its own origin.
class CurSor : public engine::Layer {
public:
    enum class InputFlag { Plain, Password };

    /// The placeholder is one of the "tips" texts. The return key always ends the editing.
    static CurSor* textinput(TextEntry* box, const std::string& placeholderId, InputFlag flag, float fontSize,
                             int maxLength);

    TextEntry* editBox = nullptr;
};
