/*
 * Takes events from SDL and passes them to the input, the engine or the application. The left
 * mouse button plays one finger, and `touching_` remembers that its press was reported, so moves
 * and the release follow only after a start. Minimising or hiding the window puts the application
 * in the background, and showing or focusing it brings it back.
 */
#include "engine/host/DesktopEvents.h"

#include "engine/host/Window.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

#include <SDL.h>

#include <utility>

namespace engine {
namespace {

constexpr int kMouseFinger = 0;

/// A desktop key and what it is on the phone.
struct KeyBinding {
    SDL_Keycode code;
    Key key;
    /// It acts when pressed, and again while held, instead of when let go.
    bool repeats;
};

constexpr KeyBinding kKeys[] = {
    {SDLK_ESCAPE, Key::Back, false},
    {SDLK_RETURN, Key::Enter, false},
    {SDLK_KP_ENTER, Key::Enter, false},
    {SDLK_BACKSPACE, Key::Erase, true},
};

void handleKey(const SDL_KeyboardEvent& event)
{
    // The two flags must agree: Backspace acts on each press event, including the repeats of a
    // held key, and not on release. Escape acts on release alone.
    for (const KeyBinding& binding : kKeys)
        if (binding.code == event.keysym.sym && binding.repeats == (event.state == SDL_PRESSED))
            input().keyReleased(binding.key);
}

} // namespace

void DesktopEvents::handlePending()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
}

// Handles one event at most, or none when the time runs out, so the caller has to loop.
void DesktopEvents::waitForOne()
{
    // A signal's quit request is only noticed between waits.
    constexpr int kLongestWaitMs = 500;
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, kLongestWaitMs))
        handle(event);
}

void DesktopEvents::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: Engine::get().quit(); break;
    case SDL_WINDOWEVENT: handleWindow(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    case SDL_TEXTINPUT: input().textTyped(event.text.text); break;
    default: handleMouse(event);
    }
}

void DesktopEvents::handleMouse(const SDL_Event& event)
{
    if (event.type == SDL_MOUSEWHEEL && event.wheel.preciseY != 0) {
        int x = 0;
        int y = 0;
        // The pointer is asked for in window coordinates, which is what `toScreen` takes.
        SDL_GetMouseState(&x, &y);
        input().wheel(window_.toScreen(x, y), event.wheel.preciseY);
    } else if (event.type == SDL_MOUSEMOTION && touching_) {
        input().touchMoved(kMouseFinger, window_.toScreen(event.motion.x, event.motion.y));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
        const Vec2 place = window_.toScreen(event.button.x, event.button.y);
        // A press on the black bars lies outside the screen and starts no touch, so its moves and
        // its release are ignored too.
        touching_ = Rect{{}, window_.screen()}.contains(place);
        if (touching_)
            input().touchBegan(kMouseFinger, place);
    } else if (event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT) {
        // The flag is cleared before the handlers run, and a release without a reported press does
        // nothing.
        if (std::exchange(touching_, false))
            input().touchEnded(kMouseFinger, window_.toScreen(event.button.x, event.button.y));
    }
}

void DesktopEvents::handleWindow(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
    default: break;
    }
}

void DesktopEvents::setInBackground(bool inBackground)
{
    // Several window events can announce the same state, such as restored and then focus gained;
    // the application hears only of a change.
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    if (inBackground) {
        // The held finger is cancelled before the application is told, and clearing the flag keeps
        // the later release from ending a touch that is already gone.
        touching_ = false;
        input().cancelTouches();
        application_.enterBackground();
    } else {
        application_.enterForeground();
    }
}

} // namespace engine
