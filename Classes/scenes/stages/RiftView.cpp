/*
 * Lists the challenges as banners and opens the dialog behind a tapped one. refresh puts entries
 * of three kinds into one list of rift records, told apart by list_kind, and RiftBar::create turns
 * each into the matching bar class. A daily entry carries only an index, which create resolves
 * against a freshly read chapter list. Taps pass a level check, then showLeveLDlg, and end in
 * openChallengeDialog, which also handles a dialog that could not be made.
 */
#include "scenes/stages/RiftView.h"

#include "core/tables/Lookup.h"
#include "scenes/stages/RiftDialogs.h"
#include "scenes/stages/ShenMoTaTip.h"
#include "ui/Screen.h"

namespace {

constexpr int kRiftLevel = 12;

// The banners, by id from 1.
const std::vector<std::string> kDailyBanners = {"yiji_butten", "baozang_butten"};
// Each name serves as both layout file and button, and id 1 is at index 0. A rift with an id
// beyond the list gets no bar.
const std::vector<std::string> kRiftBanners = {"jizhishilian_butten", "lizhishilian_butten"};

std::vector<campaign::Chapter> todaysChapters()
{
    std::vector<campaign::Chapter> chapters;
    GameData::getInstance()->getStageList(chapters, true, false);
    return chapters;
}

} // namespace

void openChallengeDialog(GameDlg* dialog)
{
    if (dialog)
        dialog->openOnMainScene();
    else
        prompt::notice("tips_119");
}

RiftBar* RiftBar::create(const GameData::S_Data_Rift& entry, List* in)
{
    if (entry.list_kind == kTower)
        return RiftPagodaBar::create(in);
    if (entry.list_kind != kDailyChapter)
        return ListRow::create(entry, in);
    const std::vector<campaign::Chapter> chapters = todaysChapters();
    // The list is read anew here, so an index may no longer fit it; the entry then gets no bar.
    // The pointer leads into the local vector, which is why the bar keeps only the chapter's id.
    const campaign::Chapter* chapter = table::at(chapters, entry.list_index);
    return chapter ? RiftDayBar::create(*chapter, in) : nullptr;
}

bool RiftBar::loadBanner(const std::string& name)
{
    return loadView("rift/" + name + ".ExportJson") && fill::onTap(rootWidget, name, [this] { btnCallback(); });
}

bool RiftBar::init()
{
    const std::string* banner = table::at(kRiftBanners, record.Layer_1 - 1);
    if (!banner || !loadBanner(*banner))
        return false;
    // tm_wday runs from 0 for Sunday to 6 for Saturday, so day has to start with Sunday as well.
    const auto weekday = static_cast<std::size_t>(GameData::getCurTime(0).tm_wday);
    fill::visible(rootWidget, "kaifang_board", record.day[weekday] < 1);
    return true;
}

void RiftBar::btnCallback()
{
    if (prompt::requireLevel(kRiftLevel, "tips_118"))
        RiftView::showLeveLDlg(record.Layer_1, RiftView::kRiftDialog);
}

bool RiftDayBar::init()
{
    const std::string* banner = table::at(kDailyBanners, chapter_ - 1);
    return banner && loadBanner(*banner);
}

void RiftDayBar::btnCallback()
{
    if (prompt::requireLevel(campaign::kDailyRaidLevel, "tips_118"))
        RiftView::showLeveLDlg(chapter_, RiftView::kDailyDialog);
}

void RiftPagodaBar::btnCallback()
{
    // The banner asks for the easiest difficulty's level, 20; the harder ones are checked when
    // chosen.
    if (RiftPagodaDlg::requireLevelFor(1))
        RiftView::showLeveLDlg(0, RiftView::kTowerDialog);
}

void RiftView::showLeveLDlg(int id, int kind)
{
    switch (kind) {
    case kRiftDialog: return openChallengeDialog(RiftDlg::show(id));
    case kDailyDialog: return openChallengeDialog(RiftDayDlg::show(id));
    case kTowerDialog: return openChallengeDialog(ShenMoTaTip::create());
    // An unknown kind is treated like a dialog that could not be made, so the player gets the
    // notice.
    default: return openChallengeDialog(nullptr);
    }
}

bool RiftView::init()
{
    if (!prompt::requireLevel(campaign::kDailyRaidLevel, "tips_118"))
        return false;
    loadView("rift/mijing_view.ExportJson");
    list_ = RiftBar::List::create(this, this);
    return rootWidget != nullptr;
}

void RiftView::refresh()
{
    // refresh can run again, and the entries below are appended, so the old ones have to go first.
    itemList.clear();
    const int chapters = static_cast<int>(todaysChapters().size());
    for (int index = 0; index < chapters; ++index)
        itemList.push_back({.list_kind = RiftBar::kDailyChapter, .list_index = index});

    // A rift is listed by its first row, as long as the ids run on without a gap.
    std::vector<GameData::S_Data_Rift> rows;
    GameData::getInstance()->getRiftList(rows);
    // Rows with the ids 1, 1, 2, 2, 4 list the rifts 1 and 2: the repeats are passed over, and 4
    // is left out because 3 was expected.
    int nextRift = 1;
    for (const auto& row : rows) {
        if (row.Layer_1 == nextRift) {
            itemList.push_back(row);
            ++nextRift;
        }
    }

    itemList.push_back({.list_kind = RiftBar::kTower});
    list_->showIn(widgetAt<ScrollArea>(rootWidget, "ScrollView_4"));
}
