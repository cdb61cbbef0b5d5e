#pragma once

union SDL_Event;

namespace engine {

class Application;
class Window;

/// Turns the desktop's mouse, keys and window events into what a phone would report.
class DesktopEvents {
public:
    DesktopEvents(const Window& window, Application& application) : window_(window), application_(application) {}

    void handlePending();
    /// Sleeps until something happens.
    void waitForOne();
    bool inBackground() const { return inBackground_; }

private:
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void setInBackground(bool inBackground);

    const Window& window_;
    Application& application_;
    bool inBackground_ = false;
    bool touching_ = false;
};

} // namespace engine
