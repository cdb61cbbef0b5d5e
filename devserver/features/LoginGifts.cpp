#include "devserver/features/Feature.h"

namespace devserver {
namespace {

/// The gift goes into the snapshot; the message that follows the snapshot only opens the dialog.
void giveLoginGift(Player player, const GameEvent& event)
{
    const auto row = tables().loginGiftMap.find(event.subject);
    if (row == tables().loginGiftMap.end())
        return;
    Award gift;
    gift.add(row->second.Award_type, row->second.Id, row->second.Num);
    player.grant(gift);

    clientall envelope;
    envelope.mutable_req_newer_loginaward()->set_finished_days(event.subject);
    fill(*envelope.mutable_req_newer_loginaward()->mutable_send_award(), gift);
    player.world().later(0, [player, envelope] { player.push(envelope); });
}

} // namespace

void addLoginGifts(Features& features)
{
    features.when(GameEvent::LoginDay, giveLoginGift);
}

} // namespace devserver
