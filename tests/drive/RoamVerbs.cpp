// A random player on a bad line: seeded taps, drags, keys and waits, while the local server now and then drops the
// connection, goes silent, answers late, refuses or leaves fields out of its replies.

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneStack.h"
#include "pb/client.pb.h"
#include "tests/drive/GameServer.h"
#include "tests/drive/Screen.h"

#include <fmt/ranges.h>

#include <random>
#include <set>

using namespace engine;

namespace drive {
namespace {

using clientpackage::clientall;

constexpr int kFinger = 0;
/// Longer than the client's own time-out, so a silent server has been noticed by then.
constexpr double kLongestWithoutWayOn = 90;

std::vector<int> requestTypes()
{
    std::vector<int> types;
    const auto* values = clientall::CLIENTTYPE_descriptor();
    for (int index = 0; index < values->value_count(); ++index)
        if (values->value(index)->name().starts_with("MSG_REQ_"))
            types.push_back(values->value(index)->number());
    return types;
}

class Roamer {
public:
    Roamer(Driver& driver, std::uint32_t seed) : driver_(driver), dice_(seed), faults_(server().faults()) {}

    ~Roamer()
    {
        engine::log("roam: {} screens and dialogs seen: {}", seen_.size(), fmt::join(seen_, " "));
        faults_.muted = false;
        faults_.refusals.clear();
        faults_.hollowReplies = 0;
    }

    void act()
    {
        spoilTheLine();
        const int roll = chance(100);
        if (roll < 55)
            tapSomething();
        else if (roll < 65)
            tapAt(randomPlace());
        else if (roll < 77)
            drag();
        else if (roll < 84)
            input().keyReleased(Key::Back);
        else if (roll < 87)
            input().textTyped(std::string(1 + chance(12), static_cast<char>('a' + chance(26))));
        else
            driver_.sleep(0.1 + chance(40) / 10.0);
        frames(1 + chance(20));
        check();
        noteWhatIsShown();
    }

private:
    devserver::Server& server() { return driver_.state<GameServer>().local(); }

    int chance(int outOf) { return static_cast<int>(dice_() % static_cast<std::uint32_t>(outOf)); }

    Vec2 randomPlace()
    {
        const Size screen = visibleSize();
        return {static_cast<float>(chance(static_cast<int>(screen.width))),
                static_cast<float>(chance(static_cast<int>(screen.height)))};
    }

    void frames(int count)
    {
        for (; count > 0; --count) {
            if (unmuteIn_ > 0) {
                --unmuteIn_;
                if (unmuteIn_ == 0)
                    faults_.muted = false;
            }
            driver_.step();
        }
    }

    void spoilTheLine()
    {
        static const std::vector<int> types = requestTypes();
        const int roll = chance(1000);
        if (roll < 3) {
            server().drop();
        } else if (roll < 6) {
            // Silent for longer than the client waits, or only late.
            faults_.muted = true;
            unmuteIn_ = roll < 4 ? 60 * 70 : 1 + chance(240);
        } else if (roll < 26) {
            faults_.refusals[types[chance(static_cast<int>(types.size()))]] = 1 + chance(6);
        } else if (roll < 36) {
            faults_.hollowReplies = 1;
        }
    }

    void tapAt(Vec2 place)
    {
        input().touchBegan(kFinger, place);
        frames(chance(4) == 0 ? 40 : 1);
        input().touchEnded(kFinger, place);
    }

    void tapSomething()
    {
        const std::vector<Node*> nodes = screen::touchables();
        if (nodes.empty())
            return tapAt(randomPlace());
        tapAt(nodes[chance(static_cast<int>(nodes.size()))]->worldBox().center());
    }

    void drag()
    {
        const Vec2 from = randomPlace();
        const Vec2 to = randomPlace();
        const int steps = 2 + chance(16);
        input().touchBegan(kFinger, from);
        for (int step = 1; step <= steps; ++step) {
            input().touchMoved(kFinger, from + (to - from) * static_cast<float>(step) / static_cast<float>(steps));
            frames(1);
        }
        input().touchEnded(kFinger, to);
    }

    /// The classes of the scene and of what lies directly on it, for the log.
    void noteWhatIsShown()
    {
        const Node* scene = scenes().running();
        if (!scene)
            return;
        for (const Node* layer : scene->children()) {
            seen_.insert(screen::describe(*layer).substr(0, screen::describe(*layer).find('>') + 1));
            for (const Node* child : layer->children())
                if (dynamic_cast<const engine::Layer*>(child))
                    seen_.insert(screen::describe(*child).substr(0, screen::describe(*child).find('>') + 1));
        }
    }

    void check()
    {
        if (const auto missing = takeMissingResources(); !missing.empty())
            throw Failure("missing from the pack: {}", fmt::join(missing, ", "));
        if (!screen::touchables().empty()) {
            stuckSince_ = -1;
            return;
        }
        const double now = driver_.sandbox().clock().seconds();
        if (stuckSince_ < 0)
            stuckSince_ = now;
        // A loading overlay or a fight may hold all touches for a while; the screen must offer a way on after it.
        if (now - stuckSince_ > kLongestWithoutWayOn) {
            input().keyReleased(Key::Back);
            frames(30);
            if (screen::touchables().empty())
                throw Failure("for {} seconds the screen has offered nothing to touch", kLongestWithoutWayOn);
        }
    }

    Driver& driver_;
    std::mt19937 dice_;
    devserver::Faults& faults_;
    int unmuteIn_ = 0;
    double stuckSince_ = -1;
    std::set<std::string> seen_;
};

void roam(Driver& driver, const Command& command)
{
    const auto seed = static_cast<std::uint32_t>(command.number(0));
    const long actions =
        driver.options().roamActions > 0 ? driver.options().roamActions : static_cast<long>(command.number(1));
    Roamer roamer(driver, seed);
    for (long action = 1; action <= actions; ++action) {
        try {
            roamer.act();
        } catch (const std::runtime_error& failure) {
            throw Failure("seed {}, action {}: {}", seed, action, failure.what());
        }
    }
}

const Verbs verbs{
    {"roam SEED ACTIONS", roam},
};

} // namespace
} // namespace drive
