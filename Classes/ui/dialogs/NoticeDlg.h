#pragma once

#include "ui/GameDlg.h"

/// The server's announcement, which stands for a queued push.
class NoticeDlg : public GameDlg {
public:
    static constexpr int kNoticeZOrder = 999;

    /// Opens on the running scene, above everything else. False when it cannot be built.
    static bool show();

    bool init() override;
};
