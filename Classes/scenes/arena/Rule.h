#pragma once

#include "ui/GameDlg.h"

/// The arena's rules, with the player's own daily reward and those of the first five bands.
class Rule : public GameDlg {
public:
    static constexpr int kSections = 9;

    static Rule* create() { return engine::create<Rule>(); }
    /// Opens it above the main scene.
    static void show();

    bool init() override;
    void refresh() override;

private:
    void fillOwnReward(Widget* section);
    static void fillBand(Widget* section, int band);

    ScrollArea* scroll_ = nullptr;
    std::vector<Widget*> sections_;
};
