#include "devserver/features/Feature.h"

namespace devserver {
namespace {

/// Higher ids belong to the tutorial fight, which reports nothing.
constexpr int kLastReportedGuide = 9998;

/// The guides that the level-up dialog starts when it closes, and that the client resumes at entry, by level.
constexpr std::pair<int, int> kLevelGuides[] = {{2, 20}, {3, 30}, {4, 40}, {5, 50}};

void recordStep(Request& request)
{
    const auto& report = request.message.req_finish_guidestep();
    if (report.guide_id() >= 1 && report.guide_id() <= kLastReportedGuide)
        request.player()->reachGuideStep(report.guide_id(), std::min(report.guide_step(), kGuideFinished));
}

/// Only the close of the level-up dialog starts the level's guide, so a player who quits with it open would never see
/// that guide. Recorded as started, it resumes at the next entry; the client, which knows of no record yet, starts and
/// reports it as usual.
void startLevelGuide(Player player, const GameEvent& reached)
{
    for (const auto& [level, guide] : kLevelGuides)
        if (reached.subject == level && !player->guides.contains(guide))
            player->reachGuideStep(guide, 0);
}

} // namespace

void addGuideSteps(Features& features)
{
    features.on(clientall::MSG_REQ_FINISH_GUIDESTEP, recordStep);
    features.when(GameEvent::LevelReached, startLevelGuide);
}

} // namespace devserver
