#pragma once

#include "ui/GameDlg.h"
#include "ui/LayoutWidget.h"

class VIPinfo;

/// The VIP levels: what the player has recharged, what the next level needs, and one page of privileges per level.
class VIP_details : public GameDlg {
public:
    static constexpr int kZOrder = 15;
    static constexpr int kHighest = 10;

    /// Opens over the main scene.
    static VIP_details* show();
    bool init() override;
    void menuAfterTouch(Button* button) override;

    int pageLevel() const { return page_; }

private:
    /// Replaces the page; the inner size stays as the first page made it.
    VIPinfo* showPage(int level);

    int page_ = 1;
    ScrollArea* pages_ = nullptr;
};

/// The privileges of one VIP level.
class VIPinfo : public LayoutWidget {
public:
    static VIPinfo* show(int level) { return engine::create<VIPinfo>(level); }
    explicit VIPinfo(int level) : level_(level) {}
    bool init() override;

private:
    int level_;
};
