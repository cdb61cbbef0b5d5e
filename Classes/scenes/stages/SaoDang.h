#pragma once

#include "ui/GameDlg.h"
#include "ui/LayoutWidget.h"

#include <vector>

/// Lists what a sweep has brought, one run every half second.
class SaoDang : public GameDlg {
public:
    /// The rewards of one run. Pets and soul stones are given by pet kind.
    struct SAODANG_TIP {
        int gold = 0;
        int teamExp = 0;
        int petExp = 0;
        std::vector<int> pets = {};
        std::vector<int> items = {};
        std::vector<int> souls = {};
    };

    /// Opens on the running scene.
    static SaoDang* create(std::vector<SAODANG_TIP> runs) { return engine::create<SaoDang>(std::move(runs)); }
    explicit SaoDang(std::vector<SAODANG_TIP> runs) : runs_(std::move(runs)) {}

    bool init() override;
    void update(float dt) override;

private:
    void append(Widget* row);

    std::vector<SAODANG_TIP> runs_;
    std::size_t shown_ = 0;
    float elapsed_ = 0;
    float rowsHeight_ = 0;
    ScrollArea* scroll_ = nullptr;
};

/// The row of one run; runs are numbered from 1.
class SaoDangItem : public LayoutWidget {
public:
    static SaoDangItem* create(const SaoDang::SAODANG_TIP& run, int number);
};
