/*
 * Carries out the parts of a player's handle that deal with time, mail and messages, passing
 * pushes and events on to the world. catchUp compares the account with the clock and calls
 * startDay when the stored day is not today's. startDay then resets what is bound to the day or
 * the month and announces the new day.
 */
#include "devserver/world/Player.h"

#include "devserver/Rules.h"
#include "devserver/world/Schedule.h"
#include "devserver/world/Sections.h"
#include "devserver/world/World.h"
#include "pb/client.pb.h"

namespace devserver {

void Player::push(const clientpackage::clientall& envelope) const
{
    world_->push(account_->id, envelope);
}

void Player::announce(const GameEvent& event) const
{
    world_->announce(*this, event);
}

void Player::receiveMail(Mail mail) const
{
    // The number and date must be set before the mail is copied into the envelope, and the
    // envelope filled before the mail is moved into the list.
    mail.id = ++account_->lastMailId;
    mail.sentAt = world_->now();
    clientpackage::clientall envelope;
    fill(*envelope.mutable_push_newmail()->mutable_mail(), mail);
    account_->mails.push_back(std::move(mail));
    push(envelope);
}

void Player::catchUp() const
{
    const std::time_t now = world_->now();
    account_->stamina.catchUp(now, kStaminaPeriod, staminaLimit(account_->level));
    account_->map.visits.catchUp(now, kMapPointPeriod, kVisitLimit);
    account_->map.gathers.catchUp(now, kMapPointPeriod, kGatherLimit);
    std::erase_if(account_->mails, [now](const Mail& mail) { return expiryOf(mail) <= now; });
    // The days are compared, not counted, so an absence of several days causes a single reset.
    if (account_->day != midnight(world_->clock()))
        startDay();
}

void Player::startDay() const
{
    // Stored before the announcement below, so that a catch-up during it finds the day already
    // begun.
    account_->day = midnight(world_->clock());
    account_->today = {};

    const Period month = thisMonth(world_->clock());
    if (!month.contains(account_->rewards.signedAt))
        account_->rewards.signedDays = 0;

    EventState& events = account_->events;
    events.progress.erase(DailyChargeEvent);
    // The stored month start makes this reset run once a month, at the first catch-up. VipGift and
    // LevelFund keep their progress through it.
    if (events.since != month.begin) {
        events.since = month.begin;
        std::erase_if(events.progress,
                      [](const auto& event) { return event.first != VipGift && event.first != LevelFund; });
    }
    announce({GameEvent::NewDay});
}

} // namespace devserver
