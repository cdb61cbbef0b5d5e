#include "devserver/features/Feature.h"

namespace devserver {
namespace {

/// Higher ids belong to the tutorial fight, which reports nothing.
constexpr int kLastReportedGuide = 9998;

void recordStep(Request& request)
{
    const auto& report = request.message.req_finish_guidestep();
    if (report.guide_id() >= 1 && report.guide_id() <= kLastReportedGuide)
        request.player()->reachGuideStep(report.guide_id(), std::min(report.guide_step(), kGuideFinished));
}

} // namespace

void addGuideSteps(Features& features)
{
    features.on(clientall::MSG_REQ_FINISH_GUIDESTEP, recordStep);
}

} // namespace devserver
