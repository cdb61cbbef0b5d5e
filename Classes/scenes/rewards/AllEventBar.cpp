/*
 * Builds one bar of the events dialog, as a header or a reward row, and carries out its action.
 * `init` turns the event's shown index into a position and calls `showHeader` or `showRow`, which
 * the classes for the kinds override. A row goes through `offerRow`, which notes the id to send
 * and ties the button to `menuCallback`. From there a claim or ticket purchase goes to the server,
 * and the reply disables the button or has the dialog brought up to date.
 */
#include "scenes/rewards/AllEventBar.h"

#include "engine/base/Clock.h"
#include "platform/Analytics.h"
#include "scenes/rewards/EventKinds.h"
#include "scenes/rewards/EventView.h"
#include "ui/Screen.h"
#include "ui/dialogs/RewardDlg.h"
#include "ui/faces/AwardFace.h"

#include <fmt/format.h>

namespace {

constexpr int kLayoutTag = 1;

// Result codes of the replies. The value 3 occurs twice because it answers two different requests:
// already taken for a claim, VIP level too low for a ticket.
constexpr int kNotQualified = 2;
constexpr int kAlreadyTaken = 3;
constexpr int kVipTooLow = 3;

// The order here decides which slot an icon gets. A flash sale lists its pets after the items and
// souls, and leaves out gold and diamonds. Null faces are removed at the end so that callers need
// not test for them.
std::vector<Face*> iconsOf(const UserEvent::Rows::Reward& row, bool flashSale)
{
    std::vector<Face*> icons;
    const auto add = [&icons](int type, const auto& entries) {
        for (const auto& entry : entries)
            icons.push_back(createAwardFace(type, entry.id, entry.num));
    };
    if (!flashSale)
        add(GameData::AwardPet, row.pets);
    add(GameData::AwardItem, row.items);
    add(GameData::AwardSoul, row.souls);
    if (flashSale)
        add(GameData::AwardPet, row.pets);
    add(GameData::AwardBadge, row.badges);
    if (!flashSale && row.gold > 0)
        icons.push_back(createAwardFace(GameData::AwardGold, 0, row.gold));
    if (!flashSale && row.diamond > 0)
        icons.push_back(createAwardFace(GameData::AwardDiamond, 0, row.diamond));
    std::erase(icons, nullptr);
    return icons;
}

} // namespace

// Needs an event. The empty bar for an unknown kind has none, which is why `init` returns before
// it comes here.
const EventKindInfo& AllEventBar::kind() const
{
    return kEventKinds[event_->type];
}

EventView* AllEventBar::view() const
{
    return list_ ? dynamic_cast<EventView*>(list_->owner.get()) : nullptr;
}

bool AllEventBar::init()
{
    if (!event_)
        return true;
    // With a header, shown index 0 becomes -1, the header, and index 1 becomes row 0. A kind
    // without a header starts with row 0 at index 0.
    const int position = event_->block().shown_index - (kind().headerLayout ? 1 : 0);
    int rows = 0;
    event_->visit(event_->type, [&rows](const auto& block) { rows = static_cast<int>(block.rows.size()); });
    const char* layout = position < 0 ? kind().headerLayout : kind().rowLayout;
    if (!layout || position >= rows || !loadView(fmt::format("event/{}.ExportJson", layout)))
        return false;
    rootWidget->setTag(kLayoutTag);
    if (position < 0)
        showHeader();
    else
        showRow(static_cast<std::size_t>(position));
    return true;
}

void AllEventBar::showHeader()
{
    showDescription();
    if (!achievedName().empty())
        fill::number(widgetAt(rootWidget, "icon_bar01"), achievedName(), event_->block().progress);
    // The clock is read once here. After that `update` takes off the frame times.
    timeLeft_ = static_cast<double>(event_->block().end_time - engine::wallClock().now());
    showTimeLeft();
    scheduleUpdate();
}

void AllEventBar::showDescription()
{
    fill::text(rootWidget, "icon_bar01/huodong_info_0",
               GameStr::getInstance()->getLocalorSaveStringByName(kind().headerText, "huodong_text"));
}

void AllEventBar::update(float dt)
{
    timeLeft_ -= dt;
    showTimeLeft();
    if (timeLeft_ < 1 || EventView::Expiry::isBehind(event_->block().end_time, engine::wallClock().now()))
        EventView::need_refresh = true;
}

void AllEventBar::showTimeLeft()
{
    // Clamped so that an event already over shows zeros. 93784 seconds come out as 1 day, 2 hours,
    // 3 minutes and 4 seconds.
    const auto seconds = static_cast<long long>(std::max(timeLeft_, 0.0));
    fill::number(rootWidget, "tian_time", seconds / engine::kSecondsPerDay);
    fill::number(rootWidget, "xiaoshi_time", seconds % engine::kSecondsPerDay / engine::kSecondsPerHour);
    fill::number(rootWidget, "fen_time", seconds % engine::kSecondsPerHour / engine::kSecondsPerMinute);
    fill::number(rootWidget, "miao_time", seconds % engine::kSecondsPerMinute);
}

void AllEventBar::showGoal(const Reward& row, int target, std::string_view targetName, std::string_view missingName)
{
    fill::number(rootWidget, targetName, target);
    // Widened before subtracting, so the difference cannot overflow an int. With a target of 7, a
    // progress of 3 leaves 4, and a progress of 10 leaves 0.
    fill::number(rootWidget, missingName, std::max(0LL, static_cast<long long>(target) - event_->block().progress));
    showIcons(row, "item_0");
    offerRow(row, "butten_lingqu");
}

void AllEventBar::showIcons(const Reward& row, std::string_view slotPrefix)
{
    // An icon without a slot is dropped, and the next one tries the same slot.
    int number = 1;
    for (Face* icon : iconsOf(row, event_->type == UserEvent::kFlashSale))
        if (Widget* slot = widgetAt(rootWidget, fmt::format("{}{}", slotPrefix, number))) {
            fill::holder(slot, "", icon);
            ++number;
        }
}

void AllEventBar::offerRow(const Reward& row, std::string_view buttonName)
{
    // The server is sent the row's own id, not its position. The button is shut only for a row
    // already taken; whether its target has been reached is left to the server, which answers with
    // `kNotQualified` if not.
    requestIndex_ = row.sd_id;
    setActionButton(buttonName, !event_->block().isTaken(row.sd_id));
}

void AllEventBar::setActionButton(std::string_view name, bool usable)
{
    actionButton_ = fill::onTap(rootWidget, name, [this] { menuCallback(); });
    fill::usable(actionButton_, "", usable);
}

void AllEventBar::startEventOp()
{
    clientall request;
    request.mutable_req_onlineevent_op()->set_op_type(kind().requestKind);
    request.mutable_req_onlineevent_op()->set_op_index(requestIndex_);
    // The bar and the dialog may be gone when the reply comes, so both are held weakly. The
    // analytics values are copied, because they are needed even without the bar.
    send(clientall::MSG_REQ_ONLINEEVENT_OP, request,
         [bar = WeakPtr(this), view = WeakPtr(view()), item = kind().analyticsItem,
          spend = spend_](const clientall& reply) {
             if (!accepted(reply, clientall::MSG_REQ_ONLINEEVENT_OP,
                           {{kNotQualified, "tips_133"}, {kAlreadyTaken, "tips_134"}}))
                 return;
             RewardDlg::show(RewardDlg::valueOf(reply.ret_onlineevent_op().award()));
             // Bars that were rebuilt meanwhile do not know of the claim yet.
             if (bar && bar->parent())
                 fill::usable(bar->actionButton_, "", false);
             else if (view)
                 view->refresh();
             TDCCItem::onUse(item, spend);
         });
}

void AllEventBar::buyEventTicketOp()
{
    clientall request;
    request.mutable_req_buy_event_ticket()->set_event_type(kind().requestKind);
    send(clientall::MSG_REQ_BUY_EVENT_TICKET, request,
         [bar = WeakPtr(this), view = WeakPtr(view()), item = kind().ticketItem,
          spend = spend_](const clientall& reply) {
             // Looked at before the general check, since this result leads to a question about the
             // shop.
             if (wire::resultOf(reply, clientall::MSG_REQ_BUY_EVENT_TICKET) == kVipTooLow)
                 offerVip();
             if (!accepted(reply, clientall::MSG_REQ_BUY_EVENT_TICKET))
                 return;
             if (bar)
                 fill::usable(bar->actionButton_, "", false);
             // The ticket alters what the other rows allow, so the dialog asks for the event data
             // anew.
             EventView::askForInfo(view);
             TDCCItem::onUse(item, spend);
         });
}

void AllEventBar::offerVip()
{
    // The dialog is removed only once the player agrees, and before the jump to the shop.
    prompt::confirm("tips_142", [] {
        if (Node* scene = screenLinks().mainScene())
            scene->removeChildByTag(EventView::kTag);
        screenLinks().jump("_jump_shop");
    });
}
