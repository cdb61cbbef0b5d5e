/*
 * Draws skeletal animations into one PNG, with a row for each movement and evenly spaced moments
 * along it. main() reads the options and turns exceptions into a logged line and a failing exit
 * code. drawStrips() sizes an offscreen window, poses one skeleton again and again, and has
 * drawFrame() draw each pose into its cell of a single frame, which is saved at the end.
 */
#include "engine/anim/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/host/Window.h"

#include <CLI/CLI.hpp>

using namespace engine;

namespace {

constexpr Color kGround{92, 112, 120};
constexpr Color kRule{255, 255, 255, 48};

struct Options {
    std::string file;
    std::vector<std::string> movements;
    std::string out = "strip.png";
    int frames = 8;
    /// Left, bottom, width and height of what a frame shows, around the origin.
    std::array<float, 4> view{-150, -50, 300, 300};
    float width = 1920;
    std::vector<std::pair<std::string, std::string>> pictures;
};

void drawFrame(DrawList& list, Skeleton& skeleton, const Rect& view, const Transform& transform)
{
    // The clip keeps a pose that reaches out of its view from covering the neighbouring cells.
    list.pushClip(view, transform);
    // Slightly smaller than the cell, which leaves a thin gap at the right and the top between
    // frames.
    list.fill({view.origin, Size(view.size.width * 0.99f, view.size.height * 0.99f)}, transform, kGround);
    // Two rules, each two points thick, cross at the skeleton's origin.
    list.fill({view.left(), -1, view.size.width, 2}, transform, kRule);
    list.fill({-1, view.bottom(), 2, view.size.height}, transform, kRule);
    skeleton.visit(list, {transform, kWhite});
    list.popClip();
}

bool drawStrips(const Options& options)
{
    const Rect view(options.view[0], options.view[1], options.view[2], options.view[3]);
    const Size page(view.size.width * options.frames, view.size.height * options.movements.size());
    // The page is scaled to the wanted width and keeps its shape. Two movements of eight 300 by
    // 300 frames make 2400 by 600, which at a width of 1920 becomes 1920 by 480.
    Window window(Window::Kind::Offscreen, "filmstrip", page * (options.width / page.width));
    const float zoom = window.screen().width / page.width;

    Skeleton* skeleton = Skeleton::create("bones/" + options.file + ".ExportJson");
    if (!skeleton)
        return false;
    for (const auto& [bone, picture] : options.pictures)
        skeleton->setBonePicture(bone, picture);
    DrawList& list = window.beginFrame();
    // Starts at the top of the page. Each movement first steps down by one cell, so the first row
    // given is the topmost.
    Vec2 corner(0, page.height);
    for (const std::string& movement : options.movements) {
        skeleton->play(movement);
        corner = Vec2(0, corner.y - view.size.height);
        for (int frame = 0; frame < options.frames; ++frame, corner.x += view.size.width) {
            // Takes the middle of each time slot: with 8 frames, 1/16, 3/16 and so on up to 15/16
            // of the movement.
            skeleton->seek(skeleton->duration() * (frame + 0.5f) / options.frames);
            // Subtracting the view's origin puts its lower left corner on the cell's corner, and
            // the zoom turns points into pixels.
            drawFrame(list, *skeleton, view, Transform::from((corner - view.origin) * zoom, {zoom, zoom}, 0));
        }
    }
    window.endFrame();
    if (!window.capture().savePng(options.out))
        throw std::runtime_error("cannot write " + options.out);
    // With a resource missing the picture is still written, but the run counts as failed.
    return takeMissingResources().empty();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        Options options;
        CLI::App app("Draws each movement of a skeletal animation as a row of frames.");
        app.add_option("animation", options.file, "As in pets/p001a")->required();
        app.add_option("movements", options.movements)->required();
        app.add_option("-o,--out", options.out, "The PNG file")->capture_default_str();
        app.add_option("--frames", options.frames, "Frames in a row")->check(CLI::Range(1, 64))->capture_default_str();
        app.add_option("--view", options.view, "LEFT,BOTTOM,WIDTH,HEIGHT of a frame, in points")->delimiter(',');
        app.add_option("--width", options.width, "Of the file, in pixels")->check(CLI::Range(64, 4096));
        app.add_option("--picture", options.pictures, "BONE=PICTURE, as the game would set it")->delimiter('=');
        // This macro returns from main() by itself after a parse error or a request for help.
        CLI11_PARSE(app, argc, argv);
        // An empty view would later mean dividing by a page width of zero.
        if (options.view[2] <= 0 || options.view[3] <= 0)
            throw std::runtime_error("the view is empty");
        return drawStrips(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        logLine(error.what());
        return EXIT_FAILURE;
    }
}
