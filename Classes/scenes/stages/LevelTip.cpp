/*
 * Fills the dialog that stands between picking a level and fighting or sweeping it. init copies
 * the campaign mode into daily_, and that copy decides the layout, the cost labels and the mode
 * handed on with the fight. A story level also runs a per-frame update that keeps its tries
 * current, while a daily level's counts are filled once. init takes a hold on the queued pushes
 * and cleanup gives it back, so the two must stay paired.
 */
#include "scenes/stages/LevelTip.h"

#include "scenes/main/MainScene.h"
#include "scenes/stages/FubenView.h"
#include "ui/Screen.h"
#include "ui/dialogs/PurchaseTips.h"

#include <utility>

namespace {

constexpr engine::Color kUsedUp{255, 0, 0};

} // namespace

bool LevelTip::init()
{
    // The mode is a shared static that other screens write; the copy keeps this dialog to the mode
    // it was opened in.
    daily_ = FubenView::isDayFuben;
    loadDimmed(daily_ ? "stage/richangguanka_view.ExportJson" : "stage/stagetips_guanka_view.ExportJson");
    if (!rootWidget)
        return false;
    // Taken only once the layout is there, so a failed init holds nothing that cleanup would have
    // to release.
    MainScene::show_push_info = holdsPushes_ = true;

    showPlace();
    showEnemies();
    campaign::showDrops(widgetAt(rootWidget, "stagetips_item_bg"), "item_face_", 0, level_.drop);
    // The daily table gives its levels no drops, and their layout keeps no room for them.
    fill::visible(rootWidget, "stagetips_item_bg", !daily_);
    if (daily_)
        showDailyCosts();
    else
        showStoryCosts();

    onButton("selecthelp_button", &LevelTip::chooseHelper);
    onButton("popup_02_button_x", &GameDlg::close);
    MainScene::guide_raid_startfight = MainScene::guide_elite_start_fight = widgetAt(rootWidget, "selecthelp_button");
    return true;
}

void LevelTip::showPlace()
{
    // A map cell, when there is one, overrides the level's own element and name and adds its id.
    const int element = cell_ ? cell_->type : level_.Background;
    Widget* title = widgetAt(rootWidget, "stagetips_02_tip");
    fill::text(title, "bg_tip_textname", cell_ ? cell_->name : campaign::nameOf(level_.level_name));
    fill::text(title, "bg_tip_textID", cell_ ? cell_->id : "");
    fill::picture(title, "bg_tip_type", GameData::getElementPic(element));
    fill::picture(rootWidget, "stage02_bg_image", GameData::getElementStage(element));
}

void LevelTip::showEnemies()
{
    const auto show = [this](const std::string& slot, int kind) {
        if (kind >= 0)
            fill::holder(rootWidget, "stagetips_em_bg/" + slot, campaign::createDropFace(GameData::AwardPet, kind));
    };
    show("boss_facelayer", level_.boss);
    int place = 0;
    // place counts the empty slots too: with pet2 at -1, pet3 still goes to em_face_2.
    for (const int kind : {level_.pet1, level_.pet2, level_.pet3, level_.pet4})
        show(fmt::format("em_face_{}", place++), kind);
}

void LevelTip::showDailyCosts()
{
    const auto* allowance = GameData::getInstance()->getvipDailyData(campaign::vipLevel());
    Widget* body = widgetAt(rootWidget, "stagetips_02_bg");
    fill::number(body, "tili_text_0/times_01", GameUser::getInstance()->getDayLeveltimes(level_.world));
    fill::number(body, "tili_text_0/times_02", allowance ? allowance->fight : 0);
    fill::number(body, "tili_text/tili_text_number", level_.Nedd_point);
}

void LevelTip::showStoryCosts()
{
    fill::number(rootWidget, "stagetips_02_bg/tili_text_0/times_01", level_.Nedd_point);
    showTickets();

    const campaign::Tries tries = campaign::triesAt(level_.ID);
    fill::number(rootWidget, "tili_text_0/times_02", tries.allowed);
    for (const char* part : {"tili_text_0", "saodangci_num", "9saodang_butten_text"})
        fill::visible(rootWidget, part, tries.limited);
    fill::visible(rootWidget, "10saodang_butten_text", !tries.limited);
    showSweepButtons();
    // Fills the tries at once, so the labels don't show the layout's placeholder until the first
    // frame.
    update(0);
    scheduleUpdate();
}

void LevelTip::showTickets()
{
    fill::number(rootWidget, "saodang_bg/number", GameUser::getInstance()->getFeedNum(kSweepTicket));
}

void LevelTip::update(float /*dt*/)
{
    const campaign::Tries tries = campaign::triesAt(level_.ID);
    if (!tries.limited || !tries.listed)
        return;
    fill::number(rootWidget, "tili_text_0/times_01", tries.left);
    // Both colours are set each time, so a red number turns black again once usedUp() no longer
    // holds.
    fill::color(rootWidget, "tili_text_0/times_01", tries.usedUp() ? kUsedUp : engine::kBlack);
    fill::number(rootWidget, "saodangci_num", tries.left);
}

void LevelTip::menuAfterTouch(Button* button)
{
    const std::string name = button->name();
    // The exact name stands for ten sweeps, and another name that contains this part for one. The
    // rest is left to the base class.
    if (name.find("saodang_butten") != name.npos)
        offerSweep(name == "10saodang_butten" ? kManySweeps : 1);
    else
        LevelFight::menuAfterTouch(button);
}

void LevelTip::chooseHelper()
{
    // At 5 stamina the tip appears and this dialog stays open; at 6 the choice goes ahead, even if
    // the level costs more.
    if (GameUser::getInstance()->live_point < kLeastStamina)
        return StaminaTip::show(this);
    // A daily level is fought as one, not as the story level of the same id.
    FubenView::showLevelAssistDlg(level_, cell_, nullptr, nullptr, daily_);
    close();
}

// By its button, by the fight's way on or on a way to the recharge shop alike.
void LevelTip::cleanup()
{
    // The exchange makes the release happen once, and a dialog that never took the hold leaves the
    // shared flag alone.
    if (std::exchange(holdsPushes_, false)) {
        MainScene::show_push_info = false;
        // A dialog that goes with the main scene, after a lost line, finds the player model gone already.
        if (GameUser* user = GameUser::current())
            user->guideTapped();
    }
    LevelFight::cleanup();
}
