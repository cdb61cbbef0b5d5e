#pragma once

#include "engine/base/Geometry.h"

#include <string>

namespace engine {

class DrawList;

/// What the engine tells the game about the life of the process.
class Application {
public:
    virtual ~Application() = default;

    /// Runs once, before the first frame; false ends the process.
    virtual bool launch() = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
};

/// The frame: what happens in it, how large it is, and whether there is another. A host (a window, or a test)
/// feeds `input()`, calls `step` once per frame interval and `render` whenever it wants a picture.
class Engine {
public:
    static Engine& get();

    /// Moves the game on by one frame interval: actions, timers, scene changes, then freeing.
    void step();

    /// Adds the running scene to a draw list, in design points.
    void render(DrawList& list) const;

    /// Ends all scenes and frees their nodes.
    void shutDown();

    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// The name of the view that shows the game; empty until the application has opened one.
    const std::string& viewName() const { return viewName_; }
    void openView(std::string name) { viewName_ = std::move(name); }

    /// The host's screen, of which only the shape matters. Until it is set, the design size is the screen.
    void setScreenSize(Size pixels) { screen_ = pixels; }

    /// The design width always spans the screen; the visible height follows the screen's shape.
    void setDesignSize(Size points) { design_ = points; }
    Size visibleSize() const;

    /// While the frame loop is stopped, `step` does nothing.
    void stopFrames() { framesStopped_ = true; }
    void startFrames() { framesStopped_ = false; }
    bool framesStopped() const { return framesStopped_; }

    /// Asks the host to end the application after this frame.
    void quit()
    {
        quitRequested_ = true;
        ++quitRequests_;
    }
    bool quitRequested() const { return quitRequested_; }
    /// How often it was asked; a host that plays on, as the test driver does, tells one request from the next.
    int quitRequests() const { return quitRequests_; }

private:
    std::string viewName_;
    Size design_{720, 1280};
    Size screen_;
    float frameInterval_ = 1.0f / 60;
    bool framesStopped_ = false;
    bool quitRequested_ = false;
    int quitRequests_ = 0;
};

/// The screen in design points; its origin is (0, 0), at the lower left.
inline Size visibleSize()
{
    return Engine::get().visibleSize();
}

} // namespace engine
