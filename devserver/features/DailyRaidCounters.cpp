#include "devserver/features/Feature.h"

namespace devserver {
namespace {

/// The client asks for these right after entering the game, and leaves the snapshot's copy unread.
void listTries(Request& request)
{
    fill(*request.reply.mutable_ret_get_dailyraid_info()->mutable_rift_info(), request.player());
}

} // namespace

void addDailyRaidCounters(Features& features)
{
    features.on(clientall::MSG_REQ_GET_DAILYRAID_INFO, listTries);
}

} // namespace devserver
