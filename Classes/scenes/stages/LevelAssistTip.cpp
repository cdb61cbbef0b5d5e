/*
 * Offers helpers before a fight and passes the chosen one on through assist_player_id in the user
 * model. The dialog asks the server for helpers and fills its list when the reply is accepted. The
 * rows write the choice to the model and poll it, and the fight requests of LevelFight read it
 * from there. Nothing is chosen when the dialog opens.
 */
#include "scenes/stages/LevelAssistTip.h"

#include "scenes/main/MainScene.h"
#include "ui/Screen.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PlayerFace.h"

namespace {

constexpr int kNoHelper = -1;
constexpr int kHelperLevel = 5;
constexpr int kHelpersOffered = 5;
constexpr int kLayoutTag = 99;
constexpr int kAssistGuide = 2001;

int& chosenHelper()
{
    return GameUser::getInstance()->assist_player_id;
}

} // namespace

bool LevelAssistBar::init()
{
    if (!record)
        return false;
    const bool isFriend = record->relation == UserPlayer::kFriend;
    if (!loadView(fmt::format("assist/{}.ExportJson", isFriend ? "friend_view" : "unfriend_view")))
        return false;
    rootWidget->setTag(kLayoutTag);

    Widget* card = widgetAt(rootWidget, "friend_frame01");
    const PetPtr leader = record->team.empty() ? nullptr : record->team.front();
    fill::cutText(card, "friendname", record->name);
    fill::holder(card, "player_icon", PlayerFace::create(record));
    fill::holder(card, "pet_icon", leader ? PetFace::create(leader, Face::kWithLevel) : nullptr);
    if (isFriend) {
        const auto* skill = leader ? leader->getCurSkill(UserPet::kSkillTeam) : nullptr;
        fill::text(card, "skill_name", GameData::formatSkillStr(skill, false));
        fill::text(card, "jineng02", GameData::formatSkillStr(skill, true));
    }
    tick_ = fill::onTap(card, "select_butten", [this] { btnCallback(); });
    scheduleUpdate();
    // update() uses the button without a check, so a row whose layout lacks it must fail here.
    return tick_ != nullptr;
}

void LevelAssistBar::onEnter()
{
    ListRow::onEnter();
    // A row entering the scene clears the choice, so a newly shown list starts with nothing
    // ticked.
    chosenHelper() = kNoHelper;
}

void LevelAssistBar::update(float /*dt*/)
{
    // Polling the shared choice lets a tap on one row untick another without the rows knowing each
    // other. The ticked look is the one that is not bright.
    tick_->setBright(chosenHelper() != record->id);
}

void LevelAssistBar::btnCallback()
{
    // Tapping the chosen helper again takes the choice back. With helper 7 chosen, a tap on 7
    // gives -1 and a tap on 9 gives 9.
    chosenHelper() = chosenHelper() == record->id ? kNoHelper : record->id;
}

void LevelAssistList::showIn(ScrollArea* scroll)
{
    GameUser::getInstance()->getPlayerAssistList(itemList);
    list_->showIn(scroll, TemplateList::Scroll::ToTop);
}

bool LevelAssistTip::init()
{
    // Must precede the level check, or a beginner's fight would be sent with a helper left over
    // from earlier.
    chosenHelper() = kNoHelper;
    if (campaign::playerLevel() < kHelperLevel) {
        startFight();
        // Succeeds without a layout, so that the dialog exists until the reply.
        // LevelFight::request() then closes it because it has no rootWidget.
        return true;
    }
    loadDimmed("assist/assist_view.ExportJson");
    onButton("X_butten", &GameDlg::close);
    onButton("getitem_butten", &LevelFight::startFight);
    assist_send();
    MainScene::check_guide(kAssistGuide);
    return rootWidget != nullptr;
}

void LevelAssistTip::assist_send()
{
    clientall request;
    request.mutable_req_fightassist_list()->set_list_num(kHelpersOffered);
    // The handler touches the dialog's list, so it is tied to the dialog's life.
    send(clientall::MSG_REQ_FIGHTASSIST_LIST, request, whileAlive(this, [this](const clientall& reply) {
             if (accepted(reply, clientall::MSG_REQ_FIGHTASSIST_LIST))
                 refresh();
         }));
}

void LevelAssistTip::refresh()
{
    helpers_.showIn(widgetAt<ScrollArea>(rootWidget, "assist_bg/assist_01_bg/ass_ScrollView"));
}
