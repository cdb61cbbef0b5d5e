#pragma once

#include "scenes/stages/CampaignView.h"
#include "ui/lists/ListRow.h"

/// A level's row. A level beyond the next one to play has none.
class LevelBtn : public ListRow<LevelBtn, campaign::Level> {
public:
    using ListRow::ListRow;
    bool init() override;

    void btnCallback();
};

/// The levels of one chapter, newest first, below the chapter's banner.
class LevelView : public CampaignView, public ListDelegate<campaign::Level> {
public:
    static LevelView* create(int chapter) { return engine::create<LevelView>(chapter); }
    explicit LevelView(int chapter) : chapter_(chapter) {}

    bool init() override;
    void refresh() override;
    void getListRet() override {}

private:
    void onCampaignChosen() override;
    void publishAnchors();
    LevelBtn* rowNamed(std::string_view textId) const;

    int chapter_;
    Ptr<LevelBtn::List> list_;
};

/// Fills a chapter's name and picture into its banner.
void showChapterBanner(Widget* banner, const campaign::Chapter& chapter);

/// Shows the open or the closed chest; daily mode has neither.
void showChapterChest(Widget* root, bool open);
