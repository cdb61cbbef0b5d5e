/*
 * Shows a player's profile, lets the own avatar be chosen, and offers friendship to a player after
 * a fight. A profile starts with a request: the reply registers the player with GameUser, and the
 * dialog is created from that record and added to the main scene. Its widgets are built on first
 * entry, where the player's relation picks the own layout or the one for others. Both friend
 * requests share one reading of the server's answer. Replies reach their dialogs through weak
 * pointers, so a dialog may close while its request is under way.
 */
#include "scenes/social/UserInfoView.h"

#include "platform/Analytics.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/main/MainScene.h"
#include "scenes/shop/VIP_details.h"
#include "ui/Screen.h"
#include "ui/dialogs/OptionDlg.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PlayerFace.h"
#include "ui/faces/PlayerIcon.h"
#include "ui/faces/PlayerIconFace.h"

#include <set>

namespace {

constexpr int kAskerFull = 2;
constexpr int kAskedFull = 3;
// The holders em_face_0 to em_face_3; the leader has a holder of its own.
constexpr int kOtherTeamSlots = 4;

const std::string kVipPicture = "vip_view/vip%d_butten.png";

// The leader is the pet in the first team slot. The result is null for no player, an empty team or
// an empty first slot, so callers test it.
PetPtr leaderOf(const PlayerPtr& player)
{
    return player && !player->team.empty() ? player->team.front() : nullptr;
}

/// Shows the prompt of a friend request's refusal; true when it was accepted.
bool befriended(const clientall& reply)
{
    // Any other non-zero result counts as refused too, but shows no prompt.
    const int result = reply.ret_addfriend().isok();
    if (result == kAskerFull)
        prompt::fading("tips_121");
    else if (result == kAskedFull)
        prompt::fading("tips_122");
    return result == 0;
}

} // namespace

void UserInfoView::show(const PlayerPtr& player)
{
    GameUser& user = *GameUser::getInstance();
    // Before the own player is known there may be nobody to fall back on, and then no request goes
    // out.
    const PlayerPtr shown = player ? player : user.self_player;
    if (!shown)
        return;
    clientall request;
    request.mutable_req_otherplayer_info()->set_otherplayer_playerid(shown->id);
    send(clientall::MSG_REQ_OTHERPLAYER_INFO, request, [](const clientall& reply) {
        // Protobuf gives a default instance for a message that is not set, so the reference can be
        // taken before the presence check.
        const auto& answer = reply.ret_otherplayer_info();
        if (!reply.has_ret_otherplayer_info() || answer.isok() != 0)
            return;
        const auto& info = answer.info();
        GameUser& model = *GameUser::getInstance();
        // The model has put the team in place, within its slots, and leaves the own pets to their own records.
        const PlayerPtr visitor = model.addVisitor(info.playerid(), info.playerdname(), info.playersex(),
                                                   info.playerlevel(), info.playerintro(), info.viplevel());
        if (MainScene* scene = MainScene::getInstance())
            scene->addChild(create(visitor), kZOrder);
        // The comparison is by pointer: it holds when the model handed back the own record itself,
        // and then the same reply also updates the own details.
        if (visitor == model.self_player)
            model.refreshself_info(info.playerdname(), info.playersex(), info.playerlevel(), info.playericon());
    });
}

// Keeps the own introduction as it stood on opening, which onExit compares with the field. A null
// player fails here, so the other methods use player_ without checking it.
bool UserInfoView::init()
{
    addAlphaBack();
    if (const GameUser* user = GameUser::current(); user && user->self_player)
        introduction_ = user->self_player->intro;
    return player_ != nullptr;
}

bool UserInfoView::isOwn() const
{
    return player_->relation == UserPlayer::kSelf;
}

void UserInfoView::onEnter()
{
    // The dialog can enter the screen more than once. Building only the first time keeps the text
    // typed so far.
    if (!rootWidget)
        build();
    GameDlg::onEnter();
}

void UserInfoView::build()
{
    loadView(isOwn() ? "userInfoView.ExportJson" : "playerView.ExportJson", true);
    if (!rootWidget)
        return;
    setAutoClean(rootWidget);
    Widget* panel = widgetAt(rootWidget, isOwn() ? "person_popup/person_bg" : "player_popup");
    // A friend cannot be asked again, so the button is both hidden and disabled, and the duel
    // button moves to the middle of the panel.
    if (player_->relation == UserPlayer::kFriend) {
        fill::visible(panel, "Button_add_friend", false);
        fill::usable(panel, "Button_add_friend", false);
        // Where the buttons stand is the layout's; a lone one stands in the middle.
        if (Widget* duel = widgetAt(panel, "Button_text_pk"))
            duel->setX(panel->size().width / 2);
    }
    // The layout's own state serves for the value 1; any other value swaps the two pictures.
    if (player_->sex != 1) {
        fill::visible(panel, "image_boy", false);
        fill::visible(panel, "image_girl", true);
    }
    isOwn() ? showOwn(panel) : showOther(panel);
    fill::holder(panel, "face_photo/photo_face", PlayerIcon::create(player_, 0));

    onButton("vip_butten", [] { VIP_details::show(); });
    onButton("change_face_butten", [] {
        if (MainScene* scene = MainScene::getInstance())
            scene->addChild(ChangeUserFace::create(ChangeUserFace::kOwnAvatar, nullptr, nullptr, FaceGrid::kByLevel),
                            ChangeUserFace::kZOrder);
    });
    onButton("Button_name", [] { prompt::fading("tips_13"); });
    onButton("Button_face", [] { prompt::fading("tips_13"); });
    // The cast makes both branches of the conditional void, as the language demands when one of
    // them is.
    onButton("Button_set", [this] { isOwn() ? OptionDlg::show(false) : (void)prompt::fading("tips_13"); });
    onButton("Button_out", [] { screenLinks().askToExit(); });
    onButton("personinfo_button_x", [this] { close(); });
    onButton("Button_add_friend", &UserInfoView::askToBefriend);
    onButton("Button_text_pk", &UserInfoView::duel);
}

void UserInfoView::showOther(Widget* panel)
{
    fill::text(panel, "range_number", player_->range_text);
    fill::text(panel, "login_time", player_->time_text);
    fill::text(panel, "text_lv_info_0", engine::formatNumbers("%02d", player_->level));
    fill::cutText(panel, "text_name", player_->name);
    fill::text(panel, "imgae_information/player_info", player_->intro);
    fill::picture(panel, "vip_pic", engine::formatNumbers(kVipPicture, player_->vip_level));

    Widget* team = widgetAt(panel, "stagetips_em_bg_0");
    const PetPtr leader = leaderOf(player_);
    fill::holder(team, "boss_facelayer", leader ? PetFace::create(leader, Face::kWithLevel) : nullptr);
    int filled = 0;
    // Starts at 1 because the leader is already placed. filled advances only for a pet that
    // exists, so gaps close up: a team of A, empty, B, C puts B in em_face_0 and C in em_face_1.
    for (std::size_t slot = 1; slot < player_->team.size() && filled < kOtherTeamSlots; ++slot)
        if (const PetPtr& pet = player_->team[slot])
            fill::holder(team, fmt::format("em_face_{}", filled++), PetFace::create(pet, Face::kWithLevel));
}

void UserInfoView::showOwn(Widget* panel)
{
    const GameUser& user = *GameUser::getInstance();
    const std::string vip = engine::formatNumbers(kVipPicture, player_->vip_level);
    if (auto* button = widgetAt<Button>(panel, "vip_butten")) {
        button->setNormalPicture(vip);
        button->setPressedPicture(vip);
    }
    // Stays null in another player's profile, which is how onExit knows that there is nothing to
    // send.
    introductionField_ = widgetAt<TextEntry>(panel, "imgae_information/liuyan_kuang");
    if (introductionField_) {
        introductionField_->setPlaceholder(gameText("tips_38", "tips"));
        introductionField_->setLimit(kLongestIntroduction);
        // The field starts with the same text that onExit compares against, so an untouched
        // introduction is not sent.
        introductionField_->setText(introduction_);
    }
    fill::text(panel, "text_name", player_->name);
    fill::text(panel, "text_lv_info", engine::formatNumbers("%d", player_->level));
    fill::text(panel, "text_id_info", engine::formatNumbers("%d", player_->id));
    fill::text(panel, "pet_max_lv_info",
               engine::formatNumbers("%d", GameData::getInstance()->getPlayerlimitPetLv(player_->level)));
    const auto& team = user.self_player->team;
    // Here gaps stay open, unlike in showOther: slot 2 goes to player_pets_3 even when slot 1 is
    // empty. The picture id comes from the catalogue, so a pet without one is passed over.
    for (std::size_t slot = 0; slot < UserPlayer::kTeamSize && slot < team.size(); ++slot)
        if (team[slot] && team[slot]->catalogue)
            fill::holder(panel, fmt::format("player_pets_{}", slot + 1),
                         PetFace::create(team[slot]->catalogue->pid, Face::kPlain));
}

void UserInfoView::onExit()
{
    // Sends only an edited text, and only while there is still a user. Clearing the field counts
    // as an edit.
    if (introductionField_ && !introductionSent_ && GameUser::current() &&
        introductionField_->text() != introduction_) {
        // Set before sending and never reset, so one dialog sends at most one change even if it
        // leaves the screen again.
        introductionSent_ = true;
        clientall request;
        request.mutable__req_update_playerintro()->set_new_playerintro(introductionField_->text());
        send(clientall::MSG_REQ_UPDATE_PLAYERINTRO, request);
    }
    GameDlg::onExit();
}

void UserInfoView::askToBefriend()
{
    // Recorded at the tap, before the answer is known, so refused requests are counted too.
    TDCCGameAnalytics::onEvent("Addfriend", {{"Addfriend", "Addfriend"}});
    clientall request;
    request.mutable_req_addfriend()->set_friend_playerid(player_->id);
    // The success prompt does not depend on the profile still being open; only closing it does.
    // After a refusal the profile stays.
    send(clientall::MSG_REQ_ADDFRIEND, request, [view = WeakPtr(this)](const clientall& reply) {
        if (!reply.has_ret_addfriend() || !befriended(reply))
            return;
        prompt::fading("tips_79");
        if (view)
            view->close();
    });
}

void UserInfoView::duel()
{
    clientall request;
    request.mutable_req_friend_pk()->set_friend_playerid(player_->id);
    // The player is captured beside the weak view, because the fight needs the opponent's name and
    // icon even if the profile has closed.
    send(clientall::MSG_REQ_FRIENDPK, request, [view = WeakPtr(this), shown = player_](const clientall& reply) {
        if (!reply.has_ret_friend_pk() || reply.ret_friend_pk().isok() != 0)
            return;
        // The profile stays for a fight that cannot be played back, as a stage's choice does.
        if (!FightScene::start(reply, {.opponentName = shown->name, .opponentIcon = shown->icon})) {
            prompt::fading("tips_fight_unplayable");
            return;
        }
        if (view)
            view->close();
    });
}

ChangeUserFace* ChangeUserFace::create(int mode, const PetPtr& pet, ListDelegate<PetPtr>* delegate, int sortMode)
{
    return engine::create<ChangeUserFace>(mode, pet, delegate, sortMode);
}

// Without a delegate the dialog serves as its own: the list of tiles and the current choice then
// live in it, and getListRet below handles the choice. The own profile opens it this way.
ChangeUserFace::ChangeUserFace(int mode, PetPtr pet, ListDelegate<PetPtr>* delegate, int sortMode)
    : mode_(mode), delegate_(delegate ? delegate : this), sortMode_(sortMode)
{
    delegate_->currentItem = std::move(pet);
}

bool ChangeUserFace::init()
{
    loadDimmed("main/change_peticon.ExportJson");
    if (!rootWidget)
        return false;
    onButton("petchange_button_x", [this] { close(); });
    scroll_ = widgetAt<ScrollArea>(rootWidget, "petselect_bg/petchange_bg/petselect_roll");
    if (!scroll_)
        return false;
    // The list must exist before refresh, which uses faces_ and scroll_ without checking them.
    faces_ = FaceList<PlayerIconFace, PetPtr>::create(delegate_, this, false, FaceGrid::kNoMarks, sortMode_);
    scroll_->addChild(faces_);
    refresh();
    return true;
}

// One tile for each picture among the kinds that the player has had, in catalogue order.
void ChangeUserFace::refresh()
{
    const GameUser& user = *GameUser::getInstance();
    std::set<std::string> pictures;
    // The delegate's list outlives a single refresh, so it is emptied first or the tiles would
    // double.
    delegate_->itemList.clear();
    for (const auto& [kind, seen] : user.petchart_states) {
        const auto* row = kind != 0 ? GameData::getInstance()->getPetData(kind) : nullptr;
        // insert reports false for a picture already taken, so the first kind in map order keeps
        // the tile: if kinds 11 and 12 share a picture, only 11 is listed.
        if (!row || !pictures.insert(row->pid).second)
            continue;
        if (PetPtr pet = UserPet::create(kind))
            delegate_->itemList.push_back(std::move(pet));
    }
    faces_->showIn(scroll_, false, TemplateList::Scroll::ToTop);
}

// Reached when the dialog is its own delegate; a delegate passed in has its own getListRet. No
// choice, a pet without catalogue data or another mode sends nothing.
void ChangeUserFace::getListRet()
{
    const PetPtr chosen = delegate_->currentItem;
    if (!chosen || !chosen->catalogue || mode_ != kOwnAvatar)
        return;
    clientall request;
    request.mutable_req_change_faceicon()->set_faceicon_id(chosen->catalogue->id);
    send(clientall::MSG_REQ_CHANGE_FACEICON, request, [dialog = WeakPtr(this)](const clientall& reply) {
        const auto& changed = reply.ret_change_faceicon();
        if (!reply.has_ret_change_faceicon() || changed.isok() != 0)
            return;
        // The icon comes from the reply, not from the tile, and is stored even if the dialog has
        // closed.
        if (const PlayerPtr& self = GameUser::getInstance()->self_player)
            self->icon = changed.faceicon_id();
        if (dialog)
            dialog->close();
    });
}

addfriend* addfriend::show(const PlayerPtr& player)
{
    if (!player || player->relation == UserPlayer::kFriend)
        return nullptr;
    return engine::create<addfriend>(player);
}

bool addfriend::init()
{
    loadDimmed("assist/addfriend_view.ExportJson");
    if (!rootWidget)
        return false;
    Widget* frame = loadControls("assist/addfriend_frame.ExportJson");
    auto* scroll = widgetAt<ScrollArea>(rootWidget, "assist_bg/add_01_bg/add_ScrollView");
    if (!frame || !scroll)
        return false;
    // With anchor and position both at zero, the frame's corner lies on the origin of the scroll
    // area.
    frame->setAnchor({0, 0});
    frame->setPosition({0, 0});
    scroll->addChild(frame);

    Widget* card = widgetAt(frame, "friend_frame01");
    const PetPtr leader = leaderOf(player_);
    // Without a leader the skill is null, and both skill texts are made from that; the pet's
    // holder is given null too.
    const auto* skill = leader ? leader->getCurSkill(UserPet::kSkillTeam) : nullptr;
    fill::text(card, "skill_name", GameData::formatSkillStr(skill, false));
    fill::text(card, "jineng02", GameData::formatSkillStr(skill, true));
    fill::cutText(card, "friendname", player_->name);
    fill::holder(card, "player_icon", PlayerFace::create(player_));
    fill::holder(card, "pet_icon", leader ? PetFace::create(leader, Face::kWithLevel) : nullptr);

    wireOwnButtons();
    onButton("add_butten", &addfriend::ask);
    onButton("add_butten_0", [this] {
        leaveBattle();
        close();
    });
    return true;
}

void addfriend::ask()
{
    clientall request;
    request.mutable_req_addfriend()->set_friend_playerid(player_->id);
    // A refusal returns early, so the offer stays and add_butten_0 can still be used to leave.
    send(clientall::MSG_REQ_ADDFRIEND, request, [offer = WeakPtr(this)](const clientall& reply) {
        if (!reply.has_ret_addfriend() || !befriended(reply))
            return;
        // Comes before the check on the offer, so the battle is left even when the dialog is
        // already gone. leaveBattle is static for that reason: it needs no dialog.
        leaveBattle();
        if (offer)
            offer->close();
    });
}

void addfriend::leaveBattle()
{
    FightScene::leave();
}
