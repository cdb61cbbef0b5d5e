#pragma once

#include "ui/GameDlg.h"

/// The sound, privacy and reminder switches. They act at once and are saved when the dialog is closed by its button.
class OptionDlg : public GameDlg {
public:
    /// Opens on the battle scene or the main scene, unless it is open already.
    static void show(bool inBattle);

    bool init() override;
    void cleanup() override;
    void refresh() override;

    /// The one that is open.
    static inline WeakPtr<OptionDlg> dlg;
};
