/*
 * Lists one chapter's levels as rows and leads from a tapped row to that level's dialog. refresh
 * derives the elite mode from the chapter number and writes it to the shared
 * FubenView::isEliteFuben, which the rows read in their own init, so the flag has to be right
 * before the list is shown. After that it fills the tabs, the banner, the chest and the list.
 * publishAnchors comes last because it looks its rows up in the filled list.
 */
#include "scenes/stages/LevelView.h"

#include "scenes/main/MainScene.h"
#include "scenes/stages/FubenView.h"
#include "scenes/stages/StageAward.h"
#include "ui/Screen.h"

namespace {

// The highest player level at which the anchors of the first three story fights are still
// published.
constexpr int kLastGuidedLevel = 5;
// The guides that lead to the second and the third fight.
constexpr int kSecondFightGuide = 21;
constexpr int kThirdFightGuide = 32;

// True until the guide has reached its finished step, so also while it is under way.
bool isAhead(int guide)
{
    return GameUser::getInstance()->check_gs_step(guide) < GameUser::kGuideFinished;
}

} // namespace

void showChapterBanner(Widget* banner, const campaign::Chapter& chapter)
{
    fill::picture(banner, "buttenmap_img", GameData::getElementBigStage(chapter.Background));
    for (const char* label : {"chaper_name1", "chaper_name"})
        fill::text(banner, label, campaign::nameOf(chapter.world_namme));
}

void showChapterChest(Widget* root, bool open)
{
    fill::visible(root, "butten_chest", !FubenView::isDayFuben && !open);
    fill::visible(root, "butten_chestopen", !FubenView::isDayFuben && open);
}

bool LevelBtn::init()
{
    const GameData* data = GameData::getInstance();
    const bool elite = FubenView::isEliteFuben;
    const bool daily = FubenView::isDayFuben;
    // A daily chapter's levels are its difficulties: all are listed, and each asks for its own player level.
    const bool last = !daily && data->isLastLevel(record.ID, elite);
    if ((!daily && !data->isShowlevel(record.ID, elite)) ||
        !loadView(last ? "stage/specialselectchaper_butten.ExportJson" : "stage/levelButten.ExportJson"))
        return false;

    // The two layouts name their button differently, so the name has to follow the same choice as
    // the file.
    fill::onTap(rootWidget, last ? "specialselectchaper_butten" : "selectchaper_butten", [this] { btnCallback(); });
    if (last)
        GameView::addArmature(widgetAt(rootWidget, "monster_tips"), "stage/", "specialstage_animation", "shake", 20,
                              20);
    fill::holder(rootWidget, "boss_face", campaign::createDropFace(GameData::AwardPet, record.boss));
    fill::text(rootWidget, "chaper_name", campaign::nameOf(record.level_name));
    fill::number(rootWidget, "strenno", record.Nedd_point);

    const bool cleared = campaign::isCleared(record.ID, elite);
    fill::visible(rootWidget, "clear", !daily && cleared);
    // With the player at level id 7, an uncleared level 8 is marked as new, but an uncleared 7 is
    // not.
    if (!daily && !cleared && record.ID > GameUser::getInstance()->cur_level.ID)
        campaign::markAsNew(rootWidget);
    return true;
}

void LevelBtn::btnCallback()
{
    // requireLevel prompts the player itself. A refused tap ends here, so it neither opens the
    // dialog nor moves the guide on.
    if (FubenView::isDayFuben && !prompt::requireLevel(record.LV_LIMIT, "tips_102"))
        return;
    FubenView::showLeveLDlg(record);
    GameUser::getInstance()->guideTapped();
}

bool LevelView::init()
{
    loadView("stage/levelView.ExportJson");
    list_ = LevelBtn::List::create(this, this);
    onButton("dixiacheng_butten_0", [] { screenLinks().popView(); });
    for (const char* chest : {"butten_chest", "butten_chestopen"})
        onButton(chest, [this] { StageAward::showChestOf(chapter_); });
    return rootWidget != nullptr;
}

void LevelView::refresh()
{
    // A screen above this one may have jumped into the other campaign.
    const bool elite = FubenView::isEliteFuben = chapter_ >= GameData::kFirstEliteChapter;
    CampaignView::refresh();
    // The tab of the campaign on show is disabled, and the other one can be tapped.
    fill::usable(rootWidget, kNormalTab, elite);
    fill::usable(rootWidget, kEliteTab, !elite);

    const bool daily = FubenView::isDayFuben;
    const GameData* data = GameData::getInstance();
    // A chapter without a row in the table leaves the banner as it was.
    if (const auto* chapter = data->getStageData(chapter_, daily, elite))
        showChapterBanner(widgetAt(rootWidget, "dixiacheng_butten_0"), *chapter);
    const bool over = campaign::isChapterCleared(chapter_, elite);
    showChapterChest(rootWidget, over);
    fill::visible(rootWidget, "clear_0", over && !daily);
    fill::visible(rootWidget, "expget_0", !over && !daily);

    data->getLevelList(itemList, chapter_, daily, elite);
    // Story levels are turned round so that the table's last one leads; a daily chapter keeps its
    // difficulties in table order.
    if (!daily)
        std::ranges::reverse(itemList);
    list_->showIn(widgetAt<ScrollArea>(rootWidget, "ScrollView_10"), TemplateList::Scroll::ToTop);
    publishAnchors();
}

void LevelView::onCampaignChosen()
{
    // chapter_ is fixed and belongs to one campaign, so this view can't show the other one and
    // gives way to the view below.
    screenLinks().popView();
}

LevelBtn* LevelView::rowNamed(std::string_view textId) const
{
    // Compares the text id from the table, not the translated name, so the lookup works in every
    // language.
    const auto row = std::ranges::find_if(list_->rows, [&](LevelBtn* r) { return r->record.level_name == textId; });
    return row == list_->rows.end() ? nullptr : *row;
}

// A guide whose level is not open yet points at the newest one that is.
void LevelView::publishAnchors()
{
    if (LevelBtn* row = rowNamed("level5001_name"))
        MainScene::guide_elite_level_fight = row;

    LevelBtn* first = rowNamed("level001_name");
    if (!first || campaign::playerLevel() > kLastGuidedLevel)
        return;
    LevelBtn* second = rowNamed("level002_name");
    LevelBtn* third = rowNamed("level003_name");
    MainScene::guide_raid_level_low_1 = first;
    // Once the second guide is finished, a missing second row gives null here; before that the
    // first row stands in for it.
    MainScene::guide_raid_level_low_2 = second || !isAhead(kSecondFightGuide) ? second : first;
    // With only levels 1 and 2 listed and guide 32 unfinished, this is the second row; with level
    // 1 alone it is the first. With the guide finished and no third row it is null.
    MainScene::guide_raid_level_low_3 = third || !isAhead(kThirdFightGuide) ? third : second ? second : first;
}
