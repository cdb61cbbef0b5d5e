#pragma once

#include "ui/EngineNames.h"

/// The loading overlay: it covers the running scene and takes every touch while requests wait. The message layer
/// counts those requests; there is one overlay at a time.
class MsgLinkView : public Widget {
public:
    /// Plays the movement that is named like the animation. False when there is no such animation or no scene.
    static bool raise(const std::string& animation);
    static void remove();
    /// Keeps the overlay taking touches, moves it to that z order on its scene and hides its animation, so that a
    /// notice beneath it reads clearly.
    static void quietenAt(int zOrder);

    void cleanup() override;
};
