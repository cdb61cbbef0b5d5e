/*
 * Fills the dialog of an explored cell from its record, then follows that record frame by frame.
 * initWithData comes first, because onEnter and update read the cell and the widget names worked
 * out there. update compares the record with remembered values, so a raid, another visitor list or
 * a timer that runs out shows while the dialog is open. Starting a gather is handed to
 * OwnerSelect, which shares the same cell record; the harvest is requested here, and its reply may
 * arrive after the dialog has gone.
 */
#include "scenes/worldmap/OwnerDlg.h"

#include "map/MapGrid.h"
#include "platform/Analytics.h"
#include "scenes/worldmap/Exploreing_info.h"
#include "scenes/worldmap/MapRules.h"
#include "scenes/worldmap/MapTip.h"
#include "scenes/worldmap/MapView.h"
#include "scenes/worldmap/OwnerSelect.h"
#include "ui/Screen.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PlayerFace.h"

namespace {

// The roll shows up to this many visitors; one further face is added when there are more.
constexpr std::size_t kMostFaces = 7;
constexpr int kLevelChoiceZ = 10;
constexpr int kExploreLevel = 5;
constexpr const char* kVisitorRoll = "stagetips_em_bg/player_ava_roll";
constexpr const char* kPetSlot = "Button_petface_select";

} // namespace

void OwnerDlg::initWithData(const MapGridPtr& cell)
{
    loadView("map/OwnerDlg.ExportJson", true);
    MapDlg::initWithData(cell);
    worldmap::showCellHeader(rootWidget, *cell);
    fill::picture(rootWidget, "exploreare_bg/stage02_bg_image", GameData::getElementStage(cell->type));

    // The word becomes part of widget names such as "Button_" + word_, so it has to be set before
    // changePlanter, showOffer and showGathering look those widgets up. The other kind's word
    // serves only to hide its three widgets.
    word_ = gatherWord(cell->gather_type);
    const std::string other =
        gatherWord(cell->gather_type == UserMapGrid::kPlanting ? UserMapGrid::kMining : UserMapGrid::kPlanting);
    gatherFrame_ = widgetAt(rootWidget, "exp_frameinfo_bg/zhongzhi_frame");
    for (const std::string& name : {"Button_" + other, "icon_" + other, other + "_text"})
        fill::visible(gatherFrame_, name, false);
    // Passing the record's own flag leaves the record as it is and only brings the widgets into
    // line with it.
    changePlanter(cell->gather_on);
    // Starting from the present value means that a timer already at zero is not taken by update
    // for one that has just run out; onEnter deals with that case.
    previousTimeLeft_ = cell->gather_timer;
    // Set even when showOffer skips the raid because the award is taken, so update does not bring
    // that raid up afterwards.
    raidShown_ = cell->has_raid;

    showOffer();
    showGathering();
    nameButtons();
}

void OwnerDlg::nameButtons()
{
    onButton("exploreare_02_button_x", &OwnerDlg::close);
    onButton("butten_tiaozhan", &OwnerDlg::challenge);
    // Closes only when the level check passes; otherwise the dialog stays open.
    onButton("butten_tanxian", [this] {
        if (prompt::requireLevel(kExploreLevel, "tips_51"))
            close();
    });
    // The last argument is handed to startGather, where it only labels the analytics event.
    onButton("Button_zhongzhi", &OwnerDlg::startGather, "Zhongzhi");
    onButton("Button_kaicai", &OwnerDlg::startGather, "Kaicai");
    onButton("butten_arrow_left", &OwnerDlg::scrollVisitors, false);
    onButton("butten_arrow_right", &OwnerDlg::scrollVisitors, true);
}

void OwnerDlg::showOffer()
{
    const bool gatheringPlace = cell_->map_type == UserMapGrid::kGatheringPlace;
    if (gatherFrame_)
        gatherFrame_->setEnabled(gatheringPlace);
    if (gatheringPlace)
        fill::text(gatherFrame_, word_ + "_text", worldmap::patchName(*cell_));
    // Once the award is taken, neither the monster nor the raid is offered; the gathering frame
    // above does not depend on it.
    if (cell_->award_taken)
        return;
    if (cell_->map_type == UserMapGrid::kMonster) {
        Widget* frame = fill::visible(rootWidget, "exp_frameinfo_bg/kaicai_frame", true);
        fill::holder(frame, "pet_face", PetFace::create(cell_->explore_icon));
        fill::text(frame, "pet_name_text", cell_->explore_name);
    }
    if (cell_->has_raid)
        showRaid();
}

// The same whether the raid was there when the dialog opened or came while it was open.
void OwnerDlg::showRaid()
{
    // Keeps update from filling the raid in again on every frame.
    raidShown_ = true;
    fill::visible(rootWidget, "tanxian_frame/butten_tanxian", false);
    fill::visible(rootWidget, "tanxian_frame/butten_tiaozhan", true);
    fill::text(rootWidget, "tanxian_frame/dongxue_text", cell_->explore_name);
    fill::holder(rootWidget, "tanxian_frame/pet_face", PetFace::create(cell_->explore_icon));
}

// Runs on every frame through update. A timer above zero swaps the patch name for the countdown
// and disables the gather button; at zero the two change back.
void OwnerDlg::showGathering()
{
    const bool counting = cell_->gather_timer > 0;
    fill::visible(gatherFrame_, "zhongzhi_text01", counting);
    fill::visible(gatherFrame_, "zhongzhitime_text", counting);
    fill::visible(gatherFrame_, word_ + "_text", !counting);
    if (Widget* button = widgetAt(gatherFrame_, "Button_" + word_))
        button->setEnabled(!counting);
    fill::number(gatherFrame_, "jinrishengyu_num", GameUser::getInstance()->gather_times.times);
    if (counting) {
        fill::text(gatherFrame_, "zhongzhitime_text",
                   GameData::getTimeStr(cell_->gather_timer, GameData::HoursMinutesSeconds));
    }
}

// Writes the flag into the shared cell record as well as changing the widgets, so whoever holds
// the same cell sees it too.
void OwnerDlg::changePlanter(bool gathering)
{
    cell_->gather_on = gathering;
    emptyPetSlot();
    const bool due = cell_->gather_timer <= 0;
    fill::visible(gatherFrame_, word_ + "_text", due);
    fill::visible(gatherFrame_, "zhongzhi_text01", due);
    fill::visible(gatherFrame_, "Button_" + word_, !gathering);
}

void OwnerDlg::emptyPetSlot()
{
    // holder returns the slot it has emptied, and the empty path then means that slot itself. If
    // the slot is missing, visible gets null and does nothing.
    fill::visible(fill::holder(gatherFrame_, kPetSlot, nullptr), "", false);
}

void OwnerDlg::showVisitors()
{
    // The copy kept in visitors_ is what update compares with the player's list to notice a
    // change.
    GameUser::getInstance()->getVisitors(visitors_);
    fill::number(rootWidget, "exploreare_bg/stage_02_number", std::ssize(visitors_));
    fill::visible(rootWidget, "no_visitors", visitors_.empty());
    auto* roll = widgetAt<ScrollArea>(rootWidget, kVisitorRoll);
    if (!roll)
        return;

    // The roll is rebuilt from nothing, so faces of the earlier list have to go first.
    roll->removeAllChildren();
    float width = 0;
    // With 10 visitors the loop runs 8 times: indices 0 to 6 give visitors' faces, and index 7
    // gives a face made from the cell instead of a player. With exactly 7 visitors it stops at
    // index 6 and no such face appears.
    for (std::size_t index = 0; index < std::min(visitors_.size(), kMostFaces + 1); ++index) {
        PlayerFace* face =
            index < kMostFaces ? PlayerFace::create(visitors_[index]) : PlayerFace::create(nullptr, cell_);
        // A face that could not be made takes no room, as width grows only for those added.
        if (!face)
            continue;
        face->setPosition({width, 0});
        roll->addChild(face);
        width += face->size().width;
    }
    roll->setInnerSize({width, roll->size().height});
}

void OwnerDlg::scrollVisitors(bool toRight)
{
    if (auto* roll = widgetAt<ScrollArea>(rootWidget, kVisitorRoll))
        roll->scrollTo(toRight ? engine::ScrollEdge::Right : engine::ScrollEdge::Left);
}

void OwnerDlg::onEnter()
{
    MapDlg::onEnter();
    scheduleUpdate();
    showVisitors();
    // Covers a gather that fell due before the dialog opened. update reacts only to a timer
    // passing from above zero to zero, so it would not collect this one.
    if (cell_->gather_on && cell_->gather_timer <= 0)
        finish_gather();
}

void OwnerDlg::onExit()
{
    unscheduleUpdate();
    MapDlg::onExit();
}

void OwnerDlg::update(float)
{
    showGathering();
    if (visitors_ != GameUser::getInstance()->visitors)
        showVisitors();
    if (!raidShown_ && cell_->has_raid)
        showRaid();
    // exchange stores the new time and yields the old one, so the condition holds only in the
    // frame of the crossing. Going from 0.4 to 0 sends one request; the next frame compares 0 with
    // 0 and sends none.
    if (std::exchange(previousTimeLeft_, cell_->gather_timer) > 0 && cell_->gather_timer <= 0)
        finish_gather();
}

void OwnerDlg::challenge()
{
    // The cell is read before close, while the dialog is surely still there.
    Exploreing_info::show(cell_->id, *cell_);
    close();
}

// A gather button moves the guide on only when it opens the level choice, which the guide then points at.
void OwnerDlg::menuAfterTouch(Button* button)
{
    MapDlg::menuAfterTouch(button);
    // The two gather buttons are left out here because startGather moves the guide itself, and
    // only after the level choice is open.
    const bool startsGather = button && (button->name() == "Button_zhongzhi" || button->name() == "Button_kaicai");
    if (button && !startsGather)
        GameUser::getInstance()->guideTapped();
}

void OwnerDlg::startGather(const std::string& type)
{
    TDCCGameAnalytics::onEvent("Gather ", {{"Type ", type}});
    // No gathers left brings up a tip; a cell already being gathered falls through both branches
    // and nothing opens.
    if (GameUser::getInstance()->gather_times.times < 1) {
        MapTip::create(MapTip::kGathers, this);
    } else if (!cell_->gather_on) {
        OwnerSelect* choice = OwnerSelect::create();
        choice->initWithData(cell_);
        choice->openOnMainScene(kLevelChoiceZ);
        GameUser::getInstance()->guideTapped();
    }
}

void OwnerDlg::finish_gather()
{
    clientall request;
    request.mutable_req_finish_map_gather()->mutable_id()->set_id(cell_->id);
    // The reply may come after the dialog has closed. The cell is therefore held by its own
    // pointer and the dialog weakly: reward, record and map are still brought up to date, and only
    // the widgets are skipped.
    send(clientall::MSG_REQ_FINISH_MAP_GATHER, request, [cell = cell_, dialog = WeakPtr(this)](const clientall& reply) {
        if (!accepted(reply, clientall::MSG_REQ_FINISH_MAP_GATHER))
            return;
        RewardDlg::show(RewardDlg::valueOf(reply.ret_finish_map_gather().gather_award()));
        worldmap::endGathering(cell);
        if (dialog)
            dialog->changePlanter(false);
        // Called without a dialog, so this one stays open after the harvest.
        refreshMap();
    });
}
