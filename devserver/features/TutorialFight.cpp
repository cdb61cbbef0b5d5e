#include "devserver/features/Feature.h"
#include "devserver/fight/Lineups.h"

namespace devserver {
namespace {

/// It comes before there is a role, and is never settled.
void stageFight(Request& request)
{
    simulate(tutorialFight(), *request.reply.mutable_ret_guide_fight()->mutable_fightinfos());
}

} // namespace

void addTutorialFight(Features& features)
{
    features.on(clientall::MSG_REQ_GUIDE_FIGHT, stageFight, Stage::LoggedIn);
}

} // namespace devserver
