/*
 * Loads a question layout over a dimmed backdrop and wires cancel to close, and OK to the callback
 * and then close.
 */
#include "ui/dialogs/QuestionDlg.h"

void QuestionDlg::loadQuestion(const std::string& layout, std::function<void()> confirmFn)
{
    addAlphaBack();
    loadView(layout);
    alignCenter();
    wireOwnButtons();
    onButton("quxiao_butten", &GameDlg::close);
    if (confirmFn)
        onButton("queding_butten", [this, confirmFn = std::move(confirmFn)] {
            confirmFn();
            close();
        });
}
