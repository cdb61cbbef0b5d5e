/*
 * Plays back the results of sweeps as rows that appear half a second apart in a scrolling dialog.
 * update takes the due run from runs_, SaoDangItem::create lays out its gains, and append puts the
 * row below the earlier ones and scrolls to it. shown_ is both the count of runs played and the
 * index of the next, and rowsHeight_ has to stay the sum of the heights of the added rows, since
 * append places each row by it.
 */
#include "scenes/stages/SaoDang.h"

#include "scenes/stages/Campaign.h"
#include "ui/Screen.h"

namespace {

constexpr float kSecondsPerRun = 0.5f;
constexpr float kScrollSeconds = 0.3f;
constexpr std::size_t kSlotsPerLine = 6;

/// Pets and goods that fit one line share the goods' line, the pets behind the goods, and the row loses the other.
void shareOneLine(Widget& row, std::size_t goods, std::size_t pets)
{
    const Widget* firstGood = widgetAt(&row, "item_01");
    const Widget* secondGood = widgetAt(&row, "item_02");
    const Widget* firstPet = widgetAt(&row, "pet_face01");
    // Four goods and two pets make six and share a line; five goods and two pets keep both lines.
    if (!firstGood || !secondGood || !firstPet || goods + pets > kSlotsPerLine)
        return;
    const float step = secondGood->x() - firstGood->x();
    // The row loses the distance between the two lines, with the goods' line above the pets'.
    row.setSize({row.size().width, row.size().height - (firstGood->y() - firstPet->y())});
    // Read after the resize, so that the pets go to where the goods' line stands now. With two
    // goods, the first pet lands two steps to the right of item_01.
    const Vec2 line = widgetAt(&row, "item_01")->position();
    for (std::size_t pet = 0; pet < pets; ++pet) {
        if (Widget* slot = widgetAt(&row, fmt::format("pet_face0{}", pet + 1)))
            slot->setPosition({line.x + step * static_cast<float>(goods + pet), line.y});
    }
}

} // namespace

SaoDangItem* SaoDangItem::create(const SaoDang::SAODANG_TIP& run, int number)
{
    std::vector<campaign::Level::Level_Award> pets;
    std::vector<campaign::Level::Level_Award> goods;
    pets.reserve(run.pets.size());
    goods.reserve(run.souls.size() + run.items.size());
    for (const int kind : run.pets)
        pets.push_back({GameData::AwardPet, kind});
    for (const int kind : run.souls)
        goods.push_back({GameData::AwardSoul, kind});
    for (const int id : run.items)
        goods.push_back({GameData::AwardItem, id});

    auto* row = engine::create<SaoDangItem>();
    // The taller layout with two lines is used only when there is something for each of them.
    const bool both = !pets.empty() && !goods.empty();
    if (!row->loadView(fmt::format("saodang/{}.ExportJson", both ? "farm_saodang_info" : "farm_saodang_info_01")))
        return nullptr;
    Widget* root = row->rootWidget;
    fill::picture(root, "changci_number", fmt::format("explore_view/zhan{:02}_text.png", number));
    fill::number(root, "exp_number", run.teamExp);
    fill::number(root, "pet_exp_number", run.petExp);
    fill::number(root, "gold_number", run.gold);
    campaign::showDrops(root, "pet_face0", 1, pets);
    campaign::showDrops(root, "item_0", 1, goods);
    if (both) {
        shareOneLine(*root, goods.size(), pets.size());
        // append measures the row itself, so its size has to follow the root that may just have
        // shrunk.
        row->setSize(root->size());
    }
    return row;
}

bool SaoDang::init()
{
    loadDimmed("saodang/farm_saodang_tip.ExportJson");
    scroll_ = widgetAt<ScrollArea>(rootWidget, "getitem_lay");
    if (!scroll_)
        return false;
    wireOwnButtons();
    onButton("getitem_butten", &GameDlg::close);
    scheduleUpdate();
    openOnRunningScene();
    return true;
}

// Runs that fell due during a long frame follow one to a frame.
void SaoDang::update(float dt)
{
    elapsed_ += dt;
    // The first run is due at once, the second after 0.5 seconds and the third after 1. The test
    // of the count comes first and keeps the index below in range.
    if (shown_ == runs_.size() || elapsed_ < kSecondsPerRun * static_cast<float>(shown_))
        return;
    // The index is the old value and the row's number the new one, so numbers start at 1. A row
    // that can't be made is still counted, and playback goes on.
    const SAODANG_TIP& run = runs_[shown_++];
    if (SaoDangItem* row = SaoDangItem::create(run, static_cast<int>(shown_)))
        append(row);
}

void SaoDang::append(Widget* row)
{
    rowsHeight_ += row->size().height;
    const Size inner = scroll_->innerSize();
    // With an inner height of 300 and rows of 120, the third row brings the sum to 360. The area
    // grows by 60, the first two rows move up by 60, and the third lands at 0.
    if (const float growth = rowsHeight_ - inner.height; growth > 0) {
        scroll_->setInnerSize({inner.width, rowsHeight_});
        // Positions count from the bottom edge, so a taller area would leave the earlier rows too
        // low. The new row is added only afterwards and is not moved along.
        for (Node* above : scroll_->children())
            above->setY(above->y() + growth);
    }
    row->setPosition({(inner.width - row->size().width) / 2, scroll_->innerSize().height - rowsHeight_});
    scroll_->addChild(row);
    scroll_->scrollTo(engine::ScrollEdge::Bottom, kScrollSeconds);
}
