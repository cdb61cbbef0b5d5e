#pragma once

#include "engine/gfx/Renderer.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

/// A GL surface that shows the game's screen: a window on the desktop, or one that nobody sees. The screen is always
/// `kDesignWidth` points wide; its height follows the surface's shape at the start, and a window that is resized later
/// gets black bars. There is one at a time.
class Window {
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;

    enum class Kind { Desktop, Offscreen };

    /// An empty size gives the design's shape; a desktop window is scaled down until it fits the display.
    /// Throws std::runtime_error with one line for the player when there is no display or no GL.
    Window(Kind kind, const std::string& title, Size pixels = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The screen in points for a surface of that many pixels.
    static Size screenFor(Size pixels);
    Size screen() const { return screen_; }

    /// Gives the emptied list to draw the next frame into.
    DrawList& beginFrame();
    /// Draws that list.
    void endFrame();
    /// The frame just drawn, without the bars. Call it before `present`.
    Image capture() const;
    void present();

    /// From the window's coordinates, as mouse events give them.
    Vec2 toScreen(int x, int y) const;
    void showMessage(const std::string& title, const std::string& text) const;
    const Renderer& renderer() const { return *renderer_; }

private:
    void open(Kind kind, const std::string& title, Size pixels);
    void close();
    Viewport fitScreenInto(int width, int height) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    DrawList list_;
    Size screen_;
    Viewport viewport_;
};

} // namespace engine
