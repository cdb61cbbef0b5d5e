#pragma once

#include "ui/GameDlg.h"

/// A dimmed dialog for the running scene that stands still in the middle and is answered with OK or cancel.
class QuestionDlg : public GameDlg {
protected:
    /// OK runs the callback and closes; without a callback it does nothing. Cancel closes.
    void loadQuestion(const std::string& layout, std::function<void()> confirmFn = nullptr);
};
