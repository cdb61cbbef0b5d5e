#pragma once

#include "ui/GameDlg.h"

/// Takes a gift code and sends it; the server's answer shows as a prompt and closes the dialog.
class CDKEY_act : public GameDlg {
public:
    /// Opens over the main scene.
    static CDKEY_act* show();
    bool init() override;
    std::string getinputCDKEY() const;

    /// The prompt for an answer's result code; empty for a code that has none.
    static std::string answerText(int result);

private:
    void sendCode();

    TextEntry* codeBox_ = nullptr;
};
