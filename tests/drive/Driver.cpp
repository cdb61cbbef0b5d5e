/*
 * Plays a script by splitting each line into a command, finding its verb in a registry shared by
 * the whole program and letting the verb act on the game through the driver. After each verb one
 * frame is drawn into a throwaway list, so that a missing resource or an unanswered guide spot
 * fails the line that caused it. Sleeping and waiting both come down to step(), which does the
 * registered work ahead of every frame.
 */
#include "tests/drive/Driver.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/scene/Engine.h"
#include "tests/drive/GuideCheck.h"
#include "tests/drive/Screen.h"
#include "tests/support/Frames.h"

#include <fmt/format.h>

#include <cmath>

namespace drive {
namespace {

std::map<std::string_view, Verb>& registry()
{
    // Created on first use, so that Verbs objects in other files can register during static
    // initialization in whatever order they run. The keys are views into the usage texts, which
    // must outlive the map.
    static std::map<std::string_view, Verb> verbs;
    return verbs;
}

int framesIn(double seconds)
{
    return static_cast<int>(std::lround(seconds / engine::Engine::get().frameInterval()));
}

} // namespace

Verbs::Verbs(std::initializer_list<Verb> verbs)
{
    // The key is the usage up to its first space, or all of it without one: "login NAME" registers
    // "login".
    for (const Verb& verb : verbs)
        if (!registry().emplace(verb.usage.substr(0, verb.usage.find(' ')), verb).second)
            throw std::logic_error(fmt::format("the verb '{}' is defined twice", verb.usage));
}

const std::map<std::string_view, Verb>& Verbs::all()
{
    return registry();
}

Driver::Driver(Options options) : options_(std::move(options)), host_(options_.size)
{
    engine::setLogSink([this](std::string_view line) {
        log_.emplace_back(line);
        if (options_.echoLog)
            fmt::print(stderr, "{}\n", line);
    });
    engine::audio().setObserver([this](const std::string& path) { sounds_.push_back(path); });
}

Driver::~Driver()
{
    // The engine goes first, while its log lines can still be kept; the sink and the observer
    // capture this driver, so they must be gone before its members are.
    engine::Engine::get().shutDown();
    engine::audio().setObserver({});
    engine::setLogSink({});
}

void Driver::play(std::istream& script, const std::string& name)
{
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            run(line);
        } catch (const std::runtime_error& error) {
            throw Failure("{}:{}: {}\n  {}", name, number, line, error.what());
        }
    }
}

void Driver::run(const std::string& line)
{
    const Command command(line);
    if (command.verb().empty())
        return;
    const auto verb = registry().find(command.verb());
    if (verb == registry().end())
        throw Failure("there is no verb '{}'", command.verb());
    verb->second.run(*this, command);

    // Drawing is otherwise skipped; once a line keeps its code under test.
    engine::DrawList list;
    list.reset(engine::visibleSize());
    engine::Engine::get().render(list);

    if (const auto missing = engine::takeMissingResources(); !missing.empty())
        throw Failure("missing from the pack: {}", fmt::join(missing, ", "));
    if (const std::string spot = unansweredHoleSpot(); !spot.empty())
        throw Failure("{}", spot);
}

void Driver::step(int frames)
{
    for (; frames > 0; --frames) {
        serve();
        stepFrames(1);
    }
}

void Driver::serve()
{
    for (const auto& work : frameWork_)
        work();
}

void Driver::sleep(double seconds)
{
    step(framesIn(seconds));
}

void Driver::waitFor(const Obstacle& obstacle, double seconds)
{
    // Searching the tree costs more than a frame does.
    constexpr int kFramesPerLook = 3;
    // Looks before stepping, so a condition that already holds costs no frame. The budget is
    // rounded up to whole looks: 4 frames are checked at 4, 1 and -2, so 6 run before the failure.
    for (int left = framesIn(seconds);; left -= kFramesPerLook) {
        const std::string reason = obstacle();
        if (reason.empty())
            return;
        if (left <= 0)
            throw Failure("{}", reason);
        step(kFramesPerLook);
    }
}

engine::Node& Driver::waitForNode(const std::string& selector, double seconds)
{
    waitFor([&] { return screen::front(selector) ? "" : selector + " is not shown"; }, seconds);
    // No frame runs between the last look and this one, so the node is still there.
    return *screen::front(selector);
}

} // namespace drive
