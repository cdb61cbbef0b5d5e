// The mailbox: its list, a mail's detail, and the claims of one mail or of all.

#include "devserver/features/Feature.h"

#include <algorithm>

namespace devserver {
namespace {

constexpr int kNoSuchMail = 1;
constexpr int kNothingToClaim = 1;

// Gives a pointer into the player's own mail list, so a change made through it stays with the
// player; null when the id is no mail. Don't keep the pointer across the erase in claim.
Mail* mailOf(Player player, int id)
{
    const auto found = std::ranges::find(player->mails, id, &Mail::id);
    return found == player->mails.end() ? nullptr : &*found;
}

void list(Request& request)
{
    fill(*request.reply.mutable_ret_mailbox_info()->mutable_info(), request.player());
}

void open(Request& request)
{
    Mail* mail = mailOf(request.player(), request.message.req_mail_detail().mailid());
    if (!mail)
        return request.refuse(kNoSuchMail);
    // Marked before the reply is filled, which is why the reply can state a constant 1 for the
    // read flag.
    mail->read = true;
    auto& detail = *request.reply.mutable_ret_mail_detail()->mutable_detail();
    detail.set_mailid(mail->id);
    detail.set_mailtype(mail->type);
    detail.set_isread(1);
    detail.set_endtime(static_cast<int>(expiryOf(*mail)));
    detail.set_from(mail->from);
    detail.set_title(mail->title);
    detail.set_content(mail->content);
    fill(*detail.mutable_award(), mail->award);
    detail.set_sendtime(static_cast<int>(mail->sentAt));
}

// Mails without an award, and ids that are no mail, are passed over; the reply lists the mails that were claimed.
void claim(Request& request)
{
    const Player player = request.player();
    Award award;
    std::vector<int> claimed;
    for (const int id : request.message.req_getmail_award().mailid()) {
        const Mail* mail = mailOf(player, id);
        // The mails stay in the list until the loop is over, so looking one up can't reveal a
        // repeat. The count does: ids 7, 7 add the award of mail 7 once and list it once.
        if (!mail || mail->award.empty() || std::ranges::count(claimed, id) > 0)
            continue;
        award.add(mail->award);
        claimed.push_back(id);
    }
    if (claimed.empty())
        return request.refuse(kNothingToClaim);
    // Claimed mails are deleted, not flagged, so a later claim of the same id finds nothing.
    // Erasing waits until the loop has finished with its pointers and the awards are summed.
    std::erase_if(player->mails, [&](const Mail& mail) { return std::ranges::count(claimed, mail.id) > 0; });
    auto& reply = *request.reply.mutable_ret_getmail_award();
    reply.mutable_mailid()->Add(claimed.begin(), claimed.end());
    *reply.mutable_result() = player.grant(award);
}

} // namespace

void addMailbox(Features& features)
{
    features.on(clientall::MSG_REQ_MAILBOX_INFO, list);
    features.on(clientall::MSG_REQ_MAIL_DETAIL, open);
    features.on(clientall::MSG_REQ_GETMAIL_AWARD, claim);
}

} // namespace devserver
