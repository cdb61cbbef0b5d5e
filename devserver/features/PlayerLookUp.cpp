#include "devserver/features/Feature.h"

namespace devserver {
namespace {

constexpr int kNoSuchPlayer = 1;

void describePlayer(Request& request)
{
    const auto other = request.world.player(request.message.req_otherplayer_info().otherplayer_playerid());
    if (!other)
        return request.refuse(kNoSuchPlayer);
    fill(*request.reply.mutable_ret_otherplayer_info()->mutable_info(), *other);
}

} // namespace

void addPlayerLookUp(Features& features)
{
    features.on(clientall::MSG_REQ_OTHERPLAYER_INFO, describePlayer);
}

} // namespace devserver
