#pragma once

#include "engine/host/Host.h"
#include "engine/scene/Node.h"
#include "tests/drive/Script.h"
#include "tests/support/Sandbox.h"

#include <functional>
#include <map>
#include <typeindex>

namespace drive {

/// Plays scripts against the real game, with no display and on the sandbox's clock.
class Driver {
public:
    struct Options {
        engine::Size size{720, 1280};

        /// Another server's "HOST:PORT"; empty for the local one, stepped between frames.
        std::string serverList;

        /// Where `shot` puts relative names; empty to take no pictures.
        std::string shotFolder = ".";

        /// Cuts the line instead of answering the request of that number, then checks that the game recovers and
        /// stops; 0 cuts nothing.
        int cutAtRequest = 0;

        /// Replaces the number of actions of every `roam`; 0 keeps the script's.
        long roamActions = 0;

        /// Prints the game's log as it goes, besides keeping it.
        bool echoLog = false;
    };

    /// How long, in game time, a verb waits for its condition unless the script says otherwise.
    static constexpr double kPatience = 12;

    /// Answers why the script cannot go on yet; empty once it can.
    using Obstacle = std::function<std::string()>;

    explicit Driver(Options options);
    ~Driver();

    /// Throws a `Failure` that names the line.
    void play(std::istream& script, const std::string& name);
    void run(const std::string& line);

    void step(int frames = 1);
    /// What runs before each frame, such as the local server's work, without the frame.
    void serve();
    void sleep(double seconds);
    void waitFor(const Obstacle& obstacle, double seconds = kPatience);

    /// Waits until a selector names something, and answers the front one.
    engine::Node& waitForNode(const std::string& selector, double seconds = kPatience);

    /// For what has to run between frames, such as the local server.
    void beforeEachFrame(std::function<void()> work) { frameWork_.push_back(std::move(work)); }

    /// The one T that a family of verbs shares, constructed from the driver when first asked for.
    template <class T>
    T& state()
    {
        std::shared_ptr<void>& held = states_[typeid(T)];
        if (!held)
            held = std::make_shared<T>(*this);
        return *static_cast<T*>(held.get());
    }

    const Options& options() const { return options_; }
    Sandbox& sandbox() { return sandbox_; }
    engine::OffscreenHost& host() { return host_; }

    /// The sounds and tracks started since `sound` last found one, oldest first.
    std::vector<std::string>& sounds() { return sounds_; }

    /// Every line that the game has logged, oldest first.
    const std::vector<std::string>& log() const { return log_; }

private:
    Options options_;
    Sandbox sandbox_;
    engine::OffscreenHost host_;
    std::vector<std::function<void()>> frameWork_;
    std::vector<std::string> sounds_;
    std::vector<std::string> log_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
};

struct Verb {
    /// The verb, followed by its words as `--help` lists them.
    std::string_view usage;
    void (*run)(Driver&, const Command&);
};

/// A file adds its verbs by defining one of these.
struct Verbs {
    Verbs(std::initializer_list<Verb> verbs);

    static const std::map<std::string_view, Verb>& all();
};

} // namespace drive
