/*
 * Opens an SDL window with an OpenGL ES 2 context and maps between its pixels and the game's
 * screen in points. The screen's size is fixed at construction, while the viewport is fitted anew
 * to the surface in every `beginFrame`. Drawing and capturing use that viewport, so a frame goes
 * through `beginFrame`, `endFrame`, perhaps `capture`, and then `present`. Mouse positions undergo
 * the same fitting, but with the window's own size.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

/// Leaves room for the title bar and a panel.
constexpr float kShareOfDisplay = 0.92f;
constexpr int kSmallestSide = 160;

int rounded(float value)
{
    return std::max(1, static_cast<int>(std::lround(value)));
}

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void startVideo(Window::Kind kind)
{
    // The override wins over a driver named in the environment. Without SDL's signal handlers, an
    // interrupt keeps its usual effect on the process instead of becoming a quit event.
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The click that gives the window focus also arrives as a mouse press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    constexpr const char* kNoDisplay = "no display: start the game from a desktop session";
    // Asking first spares the player the complaints of each driver that SDL would try.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        throw std::runtime_error(kNoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display");
    // With no display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error(kNoDisplay);
}

Size fitToDisplay(Size pixels)
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return pixels;
    const Size room(usable.w, usable.h);
    if (pixels.width <= room.width && pixels.height <= room.height * kShareOfDisplay)
        return pixels;
    // One factor for both sides keeps the shape. For 720 by 1280 in a room of 1920 by 1080 the
    // height decides: 0.92 * 1080 / 1280 is about 0.776, which gives 559 by 994.
    return pixels * (kShareOfDisplay * std::min(room.width / pixels.width, room.height / pixels.height));
}

} // namespace

Window::Window(Kind kind, const std::string& title, Size pixels)
{
    if (pixels.width <= 0 || pixels.height <= 0)
        pixels = {kDesignWidth, kDesignHeight};
    screen_ = screenFor(pixels);
    // The destructor does not run for a constructor that throws, so whatever `open` had already
    // made is released here.
    try {
        open(kind, title, pixels);
    } catch (const std::runtime_error&) {
        close();
        throw;
    }
}

Window::~Window()
{
    close();
}

Size Window::screenFor(Size pixels)
{
    // Expects a width above zero. A surface of 1080 by 2400 pixels gives 720 by 1600 points.
    return {kDesignWidth, std::round(kDesignWidth * pixels.height / pixels.width)};
}

DrawList& Window::beginFrame()
{
    int width = 0;
    int height = 0;
    // On a dense display the surface has more pixels than the window has coordinates, and a resize
    // changes both, so the size is asked for each frame.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    viewport_ = fitScreenInto(width, height);
    list_.reset(screen_, static_cast<float>(viewport_.height) / screen_.height);
    return list_;
}

void Window::endFrame()
{
    renderer_->draw(list_, viewport_);
}

Image Window::capture() const
{
    return renderer_->capture(viewport_);
}

void Window::present()
{
    SDL_GL_SwapWindow(window_);
}

Vec2 Window::toScreen(int x, int y) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Viewport area = fitScreenInto(width, height);
    // SDL counts rows from the top, the screen from the bottom. Half a unit is added to hit the
    // pixel's centre: in a window of 720 by 1280 showing a screen of that size, the lowest left
    // pixel (0, 1279) becomes (0.5, 0.5). Places on the bars come out beyond the screen's edges.
    const Vec2 inside(x - area.x, height - 1 - y - area.y);
    return (inside + Vec2(0.5f, 0.5f)) * (screen_.height / static_cast<float>(area.height));
}

void Window::showMessage(const std::string& title, const std::string& text) const
{
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window_);
}

void Window::open(Kind kind, const std::string& title, Size pixels)
{
    startVideo(kind);
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Never unloaded: graphics drivers leak their own tables when they are.
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        fail("OpenGL ES 2 is not available");

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (kind == Kind::Desktop) {
        flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
        // Only a desktop window is shrunk; an offscreen one keeps the exact size asked for, and so
        // do its pictures.
        pixels = fitToDisplay(pixels);
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, rounded(pixels.width),
                               rounded(pixels.height), flags);
    if (!window_)
        fail("cannot open a window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_)
        fail("OpenGL ES 2 is not available");
    if (kind == Kind::Desktop) {
        SDL_SetWindowMinimumSize(window_, kSmallestSide, kSmallestSide);
        SDL_GL_SetSwapInterval(1);
    }
    // Made once the context exists and released before it in `close`.
    renderer_ = std::make_unique<Renderer>();
}

void Window::close()
{
    // Releases in the reverse order of opening. Each part may be absent when `open` stopped
    // halfway.
    renderer_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    if (window_)
        SDL_DestroyWindow(window_);
}

Viewport Window::fitScreenInto(int width, int height) const
{
    const Size room(width, height);
    // The smaller factor lets the whole screen fit. A screen of 720 by 1280 in a window of 1000 by
    // 1280 keeps its size and gets bars of 140 on the left and right.
    const float scale = std::min(room.width / screen_.width, room.height / screen_.height);
    // A bar of a single pixel is only rounding.
    const auto side = [](float wanted, int available) {
        // With 721 available and 720 wanted, the side takes all 721.
        return available - rounded(wanted) <= 1 ? std::max(1, available) : rounded(wanted);
    };
    const int fittedWidth = side(screen_.width * scale, width);
    const int fittedHeight = side(screen_.height * scale, height);
    return {(width - fittedWidth) / 2, (height - fittedHeight) / 2, fittedWidth, fittedHeight};
}

} // namespace engine
