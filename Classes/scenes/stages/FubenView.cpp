/*
 * Lists the chapters of the chosen campaign, or today's daily chapters, and leads from a row to
 * its levels. The static modes isEliteFuben and isDayFuben steer which chapters are fetched, how a
 * row looks and which fight is started later. They therefore have to be set before a screen or
 * dialog is created. The static functions here open the level dialog and the helper choice on the
 * main scene.
 */
#include "scenes/stages/FubenView.h"

#include "scenes/main/MainScene.h"
#include "scenes/stages/LevelAssistTip.h"
#include "scenes/stages/LevelTip.h"
#include "scenes/stages/LevelView.h"
#include "scenes/stages/StageAward.h"
#include "ui/Screen.h"

namespace {

constexpr int kAssistZOrder = 7;
constexpr int kLastGuidedLevel = 4;

} // namespace

bool StageBtn::init()
{
    GameData* data = GameData::getInstance();
    const bool daily = FubenView::isDayFuben;
    // Every daily chapter that is open today is listed; its levels ask for the player's level.
    if ((!daily && !data->isShowStage(record.ID, FubenView::isEliteFuben)) || !loadView("stage/stageButten.ExportJson"))
        return false;
    showChapterBanner(fill::onTap(rootWidget, "dixiacheng_butten_0_0", [this] { btnCallback(); }), record);

    const bool cleared = !daily && campaign::isChapterCleared(record.ID, FubenView::isEliteFuben);
    // A story chapter is new while it is uncleared and lies beyond the chapter of cur_level, which
    // a story fight sets. With cur_level in chapter 3, an uncleared chapter 4 gets the tag and
    // chapter 3 does not.
    if (daily ? data->isDailyStageNew(record.ID) : !cleared && record.ID > GameUser::getInstance()->cur_level.world)
        campaign::markAsNew(rootWidget);
    fill::visible(rootWidget, "clear_0_0", cleared);

    for (const char* chest : {"butten_chest", "butten_chestopen"})
        fill::onTap(rootWidget, chest, [this] { btnChestCallback(); });
    showChapterChest(rootWidget, cleared);
    return true;
}

void StageBtn::btnCallback()
{
    MainScene* scene = MainScene::getInstance();
    // Daily rows skip the chapter's level limit, as their levels do the asking.
    if (!scene || (!FubenView::isDayFuben && !prompt::requireLevel(record.LV_LIMIT, "tips_102")))
        return;
    scene->pushView(LevelView::create(record.ID));
    GameUser::getInstance()->guideTapped();
    if (FubenView::isDayFuben)
        GameData::getInstance()->markDailyStageOpened(record.ID);
}

void StageBtn::btnChestCallback()
{
    // Chest taps are ignored while a guide runs, so that they cannot open a dialog over it.
    if (!GameUser::getInstance()->guide_running)
        StageAward::showChestOf(record.ID);
}

FubenView* FubenView::createInMode(bool daily)
{
    // Has to come before create(): the CampaignView constructor copies the mode into daily_, and
    // init() decides by it whether to ask for the daily raid level.
    isDayFuben = daily;
    return create();
}

void FubenView::showLeveLDlg(const campaign::Level& level, const MapGridPtr& cell)
{
    if (LevelTip* tip = LevelTip::create(level, cell))
        tip->openOnMainScene();
}

void FubenView::showLevelAssistDlg(const campaign::Level& level, const MapGridPtr& cell,
                                   const GameData::S_Data_Rift* rift, const GameData::S_Data_Pagoda* tower, bool daily)
{
    // Set before the dialog is created, because for a beginner LevelAssistTip::init() starts the
    // fight at once, and startFight() reads the mode to choose between a daily and a story fight.
    isDayFuben = daily;
    if (LevelAssistTip* tip = LevelAssistTip::create(level, cell, rift, tower))
        tip->openOnMainScene(kAssistZOrder);
}

bool FubenView::init()
{
    if (isDayFuben && !prompt::requireLevel(campaign::kDailyRaidLevel, "tips_118"))
        return false;
    loadView("stage/stageView.ExportJson");
    list_ = StageBtn::List::create(this, this);
    return rootWidget != nullptr;
}

void FubenView::refresh()
{
    // Runs first because it restores isDayFuben, which the call below passes on to choose the
    // list.
    CampaignView::refresh();
    // Daily mode lists today's daily chapters, so that its levels are the ones that a daily fight plays.
    GameData::getInstance()->getStageList(itemList, isDayFuben, isEliteFuben);
    if (!isDayFuben)
        std::ranges::reverse(itemList);
    list_->showIn(widgetAt<ScrollArea>(rootWidget, "select_exploreroll"), TemplateList::Scroll::ToTop);
    // Reads the rows of the list, so it follows showIn().
    publishAnchors();
}

void FubenView::onCampaignChosen()
{
    refresh();
}

void FubenView::publishAnchors()
{
    // The elite tab is published just at the level that unlocks it, and the row of the first
    // chapter up to level 4. Outside these conditions the anchors keep the values they had.
    const int level = campaign::playerLevel();
    // Daily mode hides the tabs.
    if (level == kEliteLevel && !isDayFuben)
        MainScene::guide_elite_fight = widgetAt(rootWidget, kEliteTab);
    for (StageBtn* row : list_->rows) {
        if (row->record.world_namme == "world_501_name")
            MainScene::guide_elite_stage_fight = row;
        if (row->record.world_namme == "world_1_name" && level <= kLastGuidedLevel)
            MainScene::guide_raid_level_high_1 = MainScene::guide_raid_level_high_2 =
                MainScene::guide_raid_level_high_3 = row;
    }
}
