/*
 * Runs an application in a window, or draws pictures of the running scene on request. Each pass of
 * the window's loop sleeps until a step is due, handles the waiting events, runs all steps that
 * are due and draws once. In the background it waits for events instead and neither steps nor
 * draws.
 */
#include "engine/host/Host.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/host/DesktopEvents.h"
#include "engine/host/Window.h"
#include "engine/scene/Engine.h"

#include <chrono>
#include <thread>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// After a longer stall the game loses the time instead of racing to catch up.
constexpr std::chrono::milliseconds kLongestCatchUp{250};

void drawScene(Window& window)
{
    Engine::get().render(window.beginFrame());
    window.endFrame();
}

void runFrames(Window& window, Application& application)
{
    Engine& engine = Engine::get();
    DesktopEvents events(window, application);
    SteadyClock::time_point nextStep = SteadyClock::now();
    while (!engine.quitRequested()) {
        if (events.inBackground()) {
            events.waitForOne();
            // Restarting the clock keeps the time in the background from being caught up.
            nextStep = SteadyClock::now();
            continue;
        }
        std::this_thread::sleep_until(nextStep);
        events.handlePending();

        const SteadyClock::time_point now = SteadyClock::now();
        const std::chrono::duration<float> interval(engine.frameInterval());
        // After a stall of two seconds the next step is moved to 250 ms ago. With an interval of
        // 100 ms that leaves three steps, due 250, 150 and 50 ms ago.
        nextStep = std::max(nextStep, now - kLongestCatchUp);
        for (; nextStep <= now && !engine.quitRequested(); nextStep += duration_cast<SteadyClock::duration>(interval))
            engine.step();
        drawScene(window);
        window.present();
    }
}

/// Lends the window's message boxes and the sound device to the application, and ends its scenes before they go.
class Services {
public:
    explicit Services(const Window& window)
    {
        setMessageBoxHandler(
            [&](const std::string& title, const std::string& text) { window.showMessage(title, text); });
        audio().openDevice();
    }

    // The scenes end first, while sounds and message boxes still work.
    ~Services()
    {
        Engine::get().shutDown();
        audio().closeDevice();
        setMessageBoxHandler({});
    }
};

} // namespace

bool runInWindow(Application& application, const std::string& title, Size pixels)
{
    Window window(Window::Kind::Desktop, title, pixels);
    // Declared after the window so that it is destroyed before it: the message box handler holds a
    // reference to the window. This also covers a failed launch.
    const Services services(window);
    Engine::get().setScreenSize(window.screen());
    if (!application.launch())
        return false;
    runFrames(window, application);
    return true;
}

OffscreenHost::OffscreenHost(Size pixels) : pixels_(pixels)
{
    Engine::get().setScreenSize(pixels);
}

OffscreenHost::~OffscreenHost() = default;

Image OffscreenHost::capture()
{
    // The window is made once and kept for later pictures.
    if (!window_)
        window_ = std::make_unique<Window>(Window::Kind::Offscreen, "", pixels_);
    drawScene(*window_);
    return window_->capture();
}

} // namespace engine
