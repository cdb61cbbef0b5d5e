/*
 * Stores mails in two stages through GameUser::addMail. The mailbox list brings the heads of the
 * mails and a mere flag for an award, while the detail message brings the content and the
 * attachments themselves.
 */
#include "model/GameUser.h"
#include "model/apply/Rules.h"
#include "pb/client.pb.h"

using namespace clientpackage;

namespace model {
namespace {

MailAttachments attachmentsOf(const award_ungiven& award)
{
    MailAttachments attached;
    // The three numbered amounts stand for experience, diamonds and money, in this order.
    attached.amount_1 = award.exp();
    attached.amount_2 = award.diamond();
    attached.amount_3 = award.money();
    attached.honour = award.honour();
    // Pets come without a number, so each one is an entry of 1 and two of a kind make two entries.
    for (const auto& pet : award.pets())
        attached.pets.push_back({pet.petid(), 1});
    for (const auto& item : award.items())
        attached.items.push_back({item.id(), item.num()});
    for (const auto& soul : award.chips())
        attached.souls.push_back({soul.id(), soul.num()});
    for (const auto& piece : award.pieces())
        attached.pieces.push_back({piece.id(), piece.num()});
    // The second value is the badge's level here, not a number of pieces as in the lists above.
    for (const auto& badge : award.badges())
        attached.badges.push_back({badge.id(), badge.level()});
    return attached;
}

} // namespace

void applyMailbox(GameUser& user, const self_mailbox_info& mailbox)
{
    for (const single_mail_info& info : mailbox.mails()) {
        const MailPtr mail = user.addMail(info.mailid(), info.mailtype(), info.title(), info.from(), info.isread() != 0,
                                          info.sendtime(), info.endtime());
        mail->has_award = info.have_award() != 0;
    }
}

void applyMailDetail(GameUser& user, const single_mail_detail& detail)
{
    // A mail without an award is passed on with empty lists, since an absent award reads as an
    // empty message.
    user.addMail(detail.mailid(), detail.mailtype(), detail.title(), detail.content(), detail.from(),
                 detail.isread() != 0, detail.sendtime(), detail.endtime(), attachmentsOf(detail.award()));
}

} // namespace model
