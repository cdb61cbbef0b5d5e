#pragma once

#include "ui/dialogs/QuestionDlg.h"

enum class PromptInfo { NoButton = 0, OneButton = 1, OkCancel = 2 };

/// The standard prompt: one of the "tips" texts, which either fades away or waits for a button.
class NoButtonPrompt : public QuestionDlg {
public:
    /// Shows it on the running scene; never null. Only OK of an OK and cancel pair runs the callback, and without a
    /// callback that button does nothing.
    static NoButtonPrompt* create(const std::string& textId, PromptInfo kind,
                                  std::function<void()> onConfirm = nullptr);

    /// Replaces the text by a format of the text tables with its number.
    void setTextName(const std::string& format, int number);

private:
    void fadeAway();
};
