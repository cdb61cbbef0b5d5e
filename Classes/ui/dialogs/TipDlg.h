#pragma once

#include "ui/GameDlg.h"
#include "ui/dialogs/NoticeDlg.h"

/// A short tip on the running scene that goes after two seconds.
class TipDlg : public GameDlg {
public:
    enum Kind : int { kZoomedOut = 1, kZoomedIn = 2, kFreeText = 4, kNetwork = 6 };

    /// The network tip's, above the notice and every prompt.
    static constexpr int kNetworkZOrder = NoticeDlg::kNoticeZOrder + 1;

    using CloseHandler = std::function<void(TipDlg* tip)>;

    /// Only `kFreeText` shows the text. The callback runs once, however the tip goes; another kind shows nothing and
    /// never calls it.
    static void show(int kind, const std::string& text = {}, CloseHandler onClose = nullptr);

    bool init() override;
    void cleanup() override;

private:
    void fillIn(const std::string& text);

    int tipKind = 0;
    CloseHandler closeFn;
};
