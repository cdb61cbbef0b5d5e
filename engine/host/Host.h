#pragma once

#include "engine/gfx/Image.h"

#include <memory>
#include <string>

namespace engine {

class Application;
class Window;

/// Runs the application in a desktop window until it quits or the window is closed, then ends its scenes. The mouse
/// is a finger, Escape the back key and minimising the background. An empty size gives the design's shape.
/// Answers false when the launch failed; throws std::runtime_error with one line when there is no display or no GL.
bool runInWindow(Application& application, const std::string& title, Size pixels = {});

/// A screen that nobody sees, for runs that step the engine themselves. GL only starts with the first picture.
class OffscreenHost {
public:
    /// Tells the engine the screen's shape.
    explicit OffscreenHost(Size pixels);
    ~OffscreenHost();

    /// Draws the running scene. Throws std::runtime_error when there is no GL.
    Image capture();

private:
    Size pixels_;
    std::unique_ptr<Window> window_;
};

} // namespace engine
