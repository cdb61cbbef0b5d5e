#pragma once

#include "ui/GameDlg.h"

/// Takes the player's feedback and sends it to the server.
class ContactTip : public GameDlg {
public:
    /// The caller adds it to the main scene.
    static ContactTip* show() { return engine::create<ContactTip>(); }

    bool init() override;

private:
    void submit();

    TextEntry* inputField = nullptr;
};
