#pragma once

#include "scenes/main/MainScene.h"

#include <string>
#include <vector>

/// One step of a guide: a line of the guide girl, a picture panel, a short pause, or a hole around a widget.
struct GuideStep {
    enum class Kind { Talk, Picture, Wait, Hole };

    Kind kind = Kind::Wait;
    /// A line of the "dialogue" texts.
    std::string text;
    int picture = 0;
    MainScene::Anchor* anchor = nullptr;
    /// Forgets the anchor once the hole is shown, so that the screen must publish the widget again.
    bool clear = true;
    float scale = 1;
    /// An anchor that the step forgets first, so that only a widget published afresh counts.
    MainScene::Anchor* forget = nullptr;
};

/// The steps of a guide, the opening first; empty for an id without steps.
const std::vector<GuideStep>& guideSteps(int guideId);

/// The tutorial fight's guides run over the battle scene and report nothing to the server.
constexpr int kFirstFightGuide = 10001;
constexpr int kLastFightGuide = 10004;
constexpr int kLastReportedGuide = 9998;

inline bool isFightGuide(int guideId)
{
    return guideId >= kFirstFightGuide && guideId <= kLastFightGuide;
}

inline bool isReportedGuide(int guideId)
{
    return guideId >= 1 && guideId <= kLastReportedGuide;
}
