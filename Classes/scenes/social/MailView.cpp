/*
 * Shows the mailbox as a scrolling list, opens the detail of one mail, and claims attachments one
 * mail at a time or all together. Entering the screen asks the server for the mails, and the reply
 * makes the list reread them from GameUser. A tap on a row asks for that mail's detail, and an
 * accepted reply opens a popup on the same shared record. The popup never calls the mailbox: it
 * sets the static Isrefresh, which the mailbox's per-frame update turns into a redraw. Claimed
 * mails leave GameUser through popMail, so the next redraw no longer finds them.
 */
#include "scenes/social/MailView.h"

#include "engine/base/Clock.h"
#include "scenes/main/MainScene.h"
#include "ui/Screen.h"
#include "ui/actor/Effects.h"
#include "ui/dialogs/ContactTip.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/faces/BadgeFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/SoulFace.h"

#include <algorithm>
#include <chrono>

namespace {

constexpr int kMailDays = 30;
// The date format writes the century "20" itself, so only the years past 2000 are passed to it:
// 2024 goes in as 24.
constexpr int kYearsBefore = 2000;
// The layout's holders run from mail_item01 to mail_item04; both the loop that moves them and the
// loop that fills them rely on this count.
constexpr std::size_t kSlots = 4;

// The shared last step of the single claim and the claim of all, run after popMail has taken the
// mails off.
void afterClaim()
{
    GameUser& user = *GameUser::getInstance();
    user.setopen_evolution_timeer(true);
    user.refreshTips(GameUser::kTipPets);
}

// Drops the time of day, so that two times differ by calendar days: 23:59 and 00:01 two minutes
// later are one day apart. tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
std::chrono::sys_days localDay(std::time_t time)
{
    const std::tm date = engine::wallClock().localTime(time);
    return std::chrono::year_month_day{std::chrono::year{date.tm_year + 1900},
                                       std::chrono::month{static_cast<unsigned>(date.tm_mon + 1)},
                                       std::chrono::day{static_cast<unsigned>(date.tm_mday)}};
}

} // namespace

// A mail keeps for its days and no longer, whatever the sending time says: one from the future reads as new, one long
// kept as having none left.
int MailBar_recvlp::daysLeft(std::time_t sent, std::time_t now)
{
    // Sent 5 days ago leaves 30 - 5 = 25. Sent tomorrow gives -1, held at 0, so 30 are left; sent
    // 40 days ago is held at 30, so 0 are left. Clamping comes before the cast, which keeps the
    // narrowed value in range.
    const long long kept = (localDay(now) - localDay(sent)).count();
    return kMailDays - static_cast<int>(std::clamp(kept, 0LL, static_cast<long long>(kMailDays)));
}

// A missing record is refused as well, so init and open can read the record without checking it.
MailBar_recvlp* MailBar_recvlp::create(const MailPtr& mail, List* list)
{
    if (!mail || mail->id == 0)
        return nullptr;
    return engine::create<MailBar_recvlp>(mail, list);
}

bool MailBar_recvlp::init()
{
    if (!loadView("mail/mail_bar.ExportJson"))
        return false;
    fill::onTap(rootWidget, "mail_bar", [this] { open(); });
    fill::text(rootWidget, "mail_tite", record->title);
    fill::cutText(rootWidget, "mail_sendname", record->sender);
    const std::tm sent = engine::wallClock().localTime(record->send_time);
    fill::text(rootWidget, "mail_time",
               engine::formatNumbers("20%2d.%d.%d", sent.tm_year + 1900 - kYearsBefore, sent.tm_mon + 1, sent.tm_mday));
    fill::text(rootWidget, "mail_time_tip",
               engine::formatNumbers("%d", daysLeft(record->send_time, engine::wallClock().now())) +
                   gameText("tips_22", "tips"));
    newHolder_ = widgetAt(rootWidget, "new_animation");
    if (newHolder_) {
        // The holder is emptied first, so the animation of an unread mail is its only child and a
        // read mail leaves it bare.
        newHolder_->removeAllChildren();
        if (!record->read)
            newHolder_->addChild(playNewAni());
    }
    // Exactly one of the three marks shows. An award wins whether or not the mail was read;
    // without one, mail_up stands for read and mail_down for unread.
    fill::visible(rootWidget, "liwu", record->has_award);
    fill::visible(rootWidget, "mail_up", !record->has_award && record->read);
    fill::visible(rootWidget, "mail_down", !record->has_award && !record->read);
    return true;
}

Node* MailBar_recvlp::playNewAni()
{
    return playSkeleton("new_animation", "Animation1");
}

void MailBar_recvlp::open()
{
    playClick();
    clientall request;
    request.mutable_req_mail_detail()->set_mailid(record->id);
    // The callback holds the shared record and not the row, because the row may be gone when the
    // reply arrives. Setting read on the record reaches whatever else holds it.
    send(clientall::MSG_REQ_MAIL_DETAIL, request, [mail = record](const clientall& reply) {
        if (!reply.has_ret_mail_detail() || reply.ret_mail_detail().isok() != 0) {
            prompt::fading("tips_15");
            return;
        }
        mail->read = true;
        // Without a main scene the mail still counts as read, but no popup is built.
        if (MainScene* scene = MainScene::getInstance())
            scene->addChild(MailAward::setDetail(mail), MainScene::kPopUpZ);
    });
}

MailView* MailView::setDetail()
{
    return engine::create<MailView>();
}

bool MailView::init()
{
    addAlphaBack();
    loadView("mail/mail_view.ExportJson", true);
    if (!rootWidget)
        return false;
    alignCenter();
    scroll_ = widgetAt<ScrollArea>(rootWidget, "mail_popup/mail_gundong");
    // refresh draws into this area, so the dialog fails here before a list is made for it.
    if (!scroll_)
        return false;
    list_ = MailList_recvlp::create(this);
    scroll_->addChild(list_);
    onButton("mail_button_x", [this] { close(); });
    onButton("Button_9", [this] {
        // The parent is fetched before closing, because a dialog that has left its parent can no
        // longer name it. After close only the local pointer is used.
        Node* parent = this->parent();
        close();
        if (parent)
            parent->addChild(ContactTip::show(), MainScene::kPopUpZ);
    });
    onButton("mail_allget_butten", &MailView::claimAll);
    return true;
}

// The claim of all merges the stacks; the single claim passes false and shows them as the server
// listed them.
RewardDlg::S_REWARD_VALUE MailView::rewardOf(const clientpackage::award_given& given, bool mergeItems)
{
    RewardDlg::S_REWARD_VALUE value = RewardDlg::valueOf(given, RewardDlg::kWithHonour);
    if (!mergeItems)
        return value;
    // Items keep the order in which their ids first appear: (id 5, count 2), (7, 1), (5, 3)
    // becomes (5, 5), (7, 1).
    std::vector<RewardDlg::S_REWARD_ITEM> merged;
    for (const auto& item : value.items) {
        const auto same = std::ranges::find(merged, item.id, &RewardDlg::S_REWARD_ITEM::id);
        if (same == merged.end())
            merged.push_back(item);
        else
            same->count += item.count;
    }
    value.items = std::move(merged);
    return value;
}

// update runs only between onEnter and onExit. An Isrefresh set while the mailbox is off the
// screen stays set until it is shown again.
void MailView::onEnter()
{
    GameDlg::onEnter();
    msgInfo();
    scheduleUpdate();
}

void MailView::onExit()
{
    unscheduleUpdate();
    GameDlg::onExit();
}

void MailView::msgInfo()
{
    clientall request;
    // The request has no fields to fill, but the mutable call is needed: it is what marks the
    // message as present.
    request.mutable_req_mailbox_info();
    send(clientall::MSG_REQ_MAILBOX_INFO, request, whileAlive(this, [this](const clientall& reply) {
             if (reply.has_ret_mailbox_info())
                 refresh();
         }));
}

void MailView::refresh()
{
    if (!list_)
        return;
    // The order matters: the model fills itemList, showIn works from it, and only then do the rows
    // tell whether blank_pic should show.
    GameUser::getInstance()->getMailList(list_->itemList);
    list_->rows->showIn(scroll_);
    fill::visible(rootWidget, "blank_pic", list_->rows->rows.empty());
    // With nothing to claim the button looks spent; a tap still reaches it and sends nothing.
    if (Widget* claimAll = widgetAt(rootWidget, "mail_popup/mail_allget_butten"))
        claimAll->setBright(!GameUser::getInstance()->getAllMailID().empty());
}

void MailView::update(float)
{
    // Reads and clears the flag in one step before redrawing. Several requests within a frame cost
    // one redraw, and one made during refresh is kept for the next frame.
    if (std::exchange(Isrefresh, false))
        refresh();
}

// Only what the reply says was claimed is shown and taken off the list.
void MailView::claimAll()
{
    const std::vector<int> ids = GameUser::getInstance()->getAllMailID();
    if (ids.empty())
        return;
    clientall request;
    for (const int id : ids)
        request.mutable_req_getmail_award()->add_mailid(id);
    // The weak pointer guards only the redraw. If the mailbox was closed meanwhile, the reward is
    // still shown and the mails still leave the model.
    send(clientall::MSG_REQ_GETMAIL_AWARD, request, [view = WeakPtr(this)](const clientall& reply) {
        if (!reply.has_ret_getmail_award())
            return;
        const auto& claimed = reply.ret_getmail_award();
        if (claimed.isok() == 0 && claimed.mailid_size() > 0)
            RewardDlg::show(rewardOf(claimed.result(), true));
        for (const int id : claimed.mailid())
            GameUser::getInstance()->popMail(id);
        if (view)
            view->refresh();
        afterClaim();
    });
}

MailAward* MailAward::setDetail(const MailPtr& mail)
{
    return mail ? engine::create<MailAward>(mail) : nullptr;
}

bool MailAward::init()
{
    addAlphaBack();
    loadView(mail_->has_award ? "mail/mail_popup_view1.ExportJson" : "mail/mail_popup_view2.ExportJson", true);
    if (!rootWidget)
        return false;
    // open has just marked the mail as read, so the mailbox behind has to redraw its row.
    MailView::Isrefresh = true;
    onButton("mail_popup_button_x", [this] { close(); });
    onButton("mail_get_butten", &MailAward::claim);
    refresh();
    return true;
}

void MailAward::refresh()
{
    Widget* page = widgetAt(rootWidget, "mail_popup/mail_popup_bg");
    fill::text(page, "mail_popup_tite", mail_->title);
    fill::text(page, "mail_popup_text", mail_->content);
    if (!mail_->has_award)
        return;
    Widget* bar = widgetAt(page, "mail_popup_bar1");
    constexpr struct {
        const char* text;
        const char* picture;
    } kAmounts[] = {{"mail_gold_text", "gold"}, {"mail_gold_text_0", "zuanshi"}, {"mail_gold_text_0_0", "doubi"}};
    // Matched by index with kAmounts. A zero hides both the text and the picture, and the third
    // amount is fixed at zero.
    const int amounts[] = {mail_->gold(), mail_->diamonds(), 0};
    for (std::size_t index = 0; index < std::size(kAmounts); ++index) {
        fill::number(bar, kAmounts[index].text, amounts[index]);
        fill::visible(bar, kAmounts[index].text, amounts[index] != 0);
        fill::visible(bar, kAmounts[index].picture, amounts[index] != 0);
    }
    // A mail that gives only things has no amounts to frame, and its things take the frame's place.
    const bool anyAmount = std::ranges::any_of(amounts, [](int amount) { return amount != 0; });
    if (bar && !anyAmount) {
        bar->setVisible(false);
        // Takes y as the middle of the widget, so half the height above it is the top edge.
        const auto topOf = [](const Widget& widget) { return widget.y() + widget.size().height / 2; };
        for (int slot = 1; slot <= static_cast<int>(kSlots); ++slot)
            if (Widget* holder = widgetAt(page, engine::formatNumbers("mail_item%02d", slot)))
                holder->setY(holder->y() + topOf(*bar) - topOf(*holder));
    }
    showAttachments(page);
}

// Pets first, then items, soul stones and badges, as long as the four slots last.
void MailAward::showAttachments(Widget* page)
{
    std::vector<Node*> faces;
    const GameData& data = *GameData::getInstance();
    // Pets, items and souls whose id has no row in GameData are left out, and the faces after them
    // move up.
    for (const auto& pet : mail_->pets)
        if (const auto* row = data.getPetData(pet.id))
            faces.push_back(PetFace::create(row->pid, Face::kPlain));
    for (const auto& item : mail_->items) {
        Widget* face = loadControls("package/ItemFaceCtr.ExportJson");
        const auto* row = data.getItemData(item.id);
        if (!face || !row)
            continue;
        fill::picture(face, "icon_frame/item1", row->icon);
        // The pressed state gets the same icon, so the picture does not change under a finger.
        if (auto* button = widgetAt<Button>(face, "icon_frame/item1"))
            button->setPressedPicture(row->icon);
        fill::number(face, "itemno", item.count);
        fill::visible(face, "itemno", true);
        faces.push_back(face);
    }
    for (const auto& soul : mail_->souls)
        if (const auto* row = data.getPetData(soul.id))
            faces.push_back(SoulFace::create(row->pid, Face::kPlain));
    for (const auto& badge : mail_->badges)
        faces.push_back(BadgeFace::create(badge.id, badge.count, Face::kPlain));

    // Null faces go before the slots are given out, so no holder is wasted: A, null, B puts B in
    // mail_item02.
    std::erase(faces, nullptr);
    for (std::size_t slot = 0; slot < kSlots && slot < faces.size(); ++slot)
        fill::holder(page, engine::formatNumbers("mail_item%02d", static_cast<int>(slot) + 1), faces[slot]);
}

void MailAward::claim()
{
    clientall request;
    request.mutable_req_getmail_award()->add_mailid(mail_->id);
    // The id is copied because the popup, and its record with it, may be gone by the time of the
    // reply. A refused claim leaves the popup open and the mail in place.
    send(clientall::MSG_REQ_GETMAIL_AWARD, request, [popup = WeakPtr(this), id = mail_->id](const clientall& reply) {
        if (!reply.has_ret_getmail_award() || reply.ret_getmail_award().isok() != 0)
            return;
        RewardDlg::show(MailView::rewardOf(reply.ret_getmail_award().result(), false));
        GameUser::getInstance()->popMail(id);
        if (popup)
            popup->close();
        MailView::Isrefresh = true;
        afterClaim();
    });
}
