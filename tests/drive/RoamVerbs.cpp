// A random player on a bad line: seeded taps, drags, keys and waits, while the local server now and then drops the
// connection, goes silent, answers late, refuses or leaves fields out of its replies.

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Button.h"
#include "pb/client.pb.h"
#include "tests/drive/GameServer.h"
#include "tests/drive/Screen.h"

#include <fmt/ranges.h>

#include <functional>
#include <map>
#include <random>
#include <set>

using namespace engine;

namespace drive {
namespace {

using clientpackage::clientall;

constexpr int kFinger = 0;
/// Longer than the client's own time-out, so a silent server has been noticed by then.
constexpr double kLongestWithoutWayOn = 90;
/// Taps without effect that a screen's buttons take, besides the time, before the screen is a dead end.
constexpr int kFewestIdleTaps = 8;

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
        engine::log("roam: {} taps on buttons, {} without effect ({} of them beside changes on their own), at most "
                    "{:.0f} seconds of one screen's taps without effect",
                    tally_.taps, tally_.withoutEffect, tally_.onlyOnTheirOwn, tally_.longestIdle);
        faults_.muted = false;
        faults_.refusals.clear();
        faults_.hollowReplies = 0;
    }

    void act()
    {
        spoilTheLine();
        const Moment before = moment();
        const std::set<std::string> shownScreens = screensWithButtons();
        const int roll = chance(100);
        const bool touched = roll < 87;
        std::string tapped;
        if (roll < 55)
            tapped = tapSomething();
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
        const Moment after = moment();
        if (!touched)
            learnWhatChangesAlone(before, after);
        check();
        checkTapEffect(tapped, before, after, shownScreens);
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

    /// The screen of the button tapped; nothing when the node tapped is no button, no node was shown, or something
    /// drawn over the button took the touch, as a guide's veil does.
    std::string tapSomething()
    {
        const std::vector<Node*> nodes = screen::touchables();
        if (nodes.empty()) {
            tapAt(randomPlace());
            return {};
        }
        const Node* node = nodes[chance(static_cast<int>(nodes.size()))];
        const Vec2 place = node->worldBox().center();
        input().touchBegan(kFinger, place);
        const bool hidden = std::ranges::any_of(input().claimants(kFinger), [&](const Node* taker) {
            return !taker->isWithin(node) && !node->isWithin(taker) && drawnOver(*taker, *node);
        });
        // The tap may free the node.
        const std::string screenOf = dynamic_cast<const Button*>(node) && !hidden ? screenHolding(*node) : "";
        frames(chance(4) == 0 ? 40 : 1);
        input().touchEnded(kFinger, place);
        return screenOf;
    }

    /// Whether the first node is drawn after the second, in front of it.
    static bool drawnOver(const Node& front, const Node& back)
    {
        std::vector<const Node*> order;
        drawingOrder(scenes().running(), order);
        const auto place = [&](const Node& node) { return std::ranges::find(order, &node) - order.begin(); };
        return place(front) > place(back);
    }

    static void drawingOrder(const Node* branch, std::vector<const Node*>& order)
    {
        if (!branch)
            return;
        auto child = branch->children().begin();
        for (; child != branch->children().end() && (*child)->zOrder() < 0; ++child)
            drawingOrder(child->get(), order);
        order.push_back(branch);
        for (; child != branch->children().end(); ++child)
            drawingOrder(child->get(), order);
    }

    static std::set<std::string> screensWithButtons()
    {
        std::set<std::string> screens;
        for (const Node* node : screen::touchables())
            if (dynamic_cast<const Button*>(node))
                screens.insert(screenHolding(*node));
        return screens;
    }

    /// One node of the scene as the player sees it: whether it is shown, and then its brightness and texts.
    struct Seen {
        const Node* node = nullptr;
        std::size_t type = 0;
        std::size_t look = 0;

        bool isSameNode(const Seen& other) const { return node == other.node && type == other.type; }
    };

    /// What a tap may change: the scene, its nodes, the sounds and the requests; or it may end the game.
    struct Moment {
        const Node* scene = nullptr;
        std::vector<Seen> nodes;
        std::size_t sounds = 0;
        std::size_t requests = 0;
        int quits = 0;
        double time = 0;
    };

    Moment moment()
    {
        Node* scene = scenes().running();
        std::vector<Seen> nodes;
        if (scene)
            see(*scene, nodes);
        return {scene,
                std::move(nodes),
                driver_.sounds().size(),
                server().faults().received.size(),
                Engine::get().quitRequests(),
                driver_.sandbox().clock().seconds()};
    }

    /// Hidden branches too, so that a node which hides and shows itself on a timer stays one node that changes.
    static void see(Node& node, std::vector<Seen>& nodes)
    {
        const bool shown = node.isShown();
        std::size_t look = 0;
        const auto mix = [&look](std::size_t value) {
            look ^= value + 0x9e3779b97f4a7c15ULL + (look << 6) + (look >> 2);
        };
        mix(shown ? 1 : 2);
        if (shown) {
            if (const auto* widget = dynamic_cast<const Widget*>(&node))
                mix(widget->isBright() ? 1 : 2);
            for (const std::string& text : screen::textsOn(node))
                mix(std::hash<std::string>()(text));
        }
        nodes.push_back({&node, typeid(node).hash_code(), look});
        for (Node* child : node.children())
            see(*child, nodes);
    }

    enum class Change { None, OnItsOwn, Caused };

    /// What happened between two moments: more than the nodes that change on their own would have done (another
    /// scene, a node come or gone, a node of steady look that changed, a sound, a request or a quit), only what they
    /// do, or nothing.
    Change changeBetween(const Moment& before, const Moment& after) const
    {
        if (before.scene != after.scene || before.sounds != after.sounds || before.requests != after.requests ||
            before.quits != after.quits || before.nodes.size() != after.nodes.size())
            return Change::Caused;
        Change change = Change::None;
        for (std::size_t index = 0; index < after.nodes.size(); ++index) {
            const Seen& was = before.nodes[index];
            const Seen& is = after.nodes[index];
            if (!was.isSameNode(is))
                return Change::Caused;
            if (was.look == is.look)
                continue;
            if (const auto known = restless_.find(is.node); known == restless_.end() || known->second != is.type)
                return Change::Caused;
            change = Change::OnItsOwn;
        }
        return change;
    }

    /// Takes note of the nodes whose look changed while nobody touched the game, as a clock's text or a blinking
    /// badge does, and forgets those that are gone.
    void learnWhatChangesAlone(const Moment& before, const Moment& after)
    {
        std::map<const Node*, Seen> was;
        for (const Seen& seen : before.nodes)
            was.emplace(seen.node, seen);
        std::map<const Node*, std::size_t> now;
        for (const Seen& seen : after.nodes) {
            now.emplace(seen.node, seen.type);
            const auto earlier = was.find(seen.node);
            if (earlier != was.end() && earlier->second.isSameNode(seen) && earlier->second.look != seen.look)
                restless_.emplace(seen.node, seen.type);
        }
        std::erase_if(restless_, [&](const auto& node) {
            const auto there = now.find(node.first);
            return there == now.end() || there->second != node.second;
        });
    }

    /// The class and name of what holds the node (a dialog, a view, a bar): the branch of the game's scene, or of an
    /// overlay beside it, that the node lies in.
    static std::string screenHolding(const Node& node)
    {
        std::vector<const Node*> line;
        for (const Node* up = &node; up; up = up->parent())
            line.push_back(up);
        // From the top: the running scene, the game's scene or an overlay, and then the screen on it.
        const std::size_t depth = line.size();
        if (depth < 3)
            return screen::describe(*line.front());
        return screen::describe(*line[depth - 2]) + " " + screen::describe(*line[depth - 3]);
    }

    /// A screen whose every button has done nothing for long is a dead end, even though it offers plenty to touch. Its
    /// time counts while its buttons are shown, from its first tap without effect until one of its taps works, across
    /// its closings and openings.
    void checkTapEffect(const std::string& tappedScreen, const Moment& before, const Moment& after,
                        const std::set<std::string>& shown)
    {
        for (auto& [screenName, idle] : idle_)
            if (idle.taps > 0 && shown.contains(screenName))
                idle.seconds += after.time - before.time;
        if (tappedScreen.empty())
            return;
        Idle& idle = idle_[tappedScreen];
        const Change change = changeBetween(before, after);
        ++tally_.taps;
        if (change == Change::Caused) {
            idle = {};
            return;
        }
        ++tally_.withoutEffect;
        tally_.onlyOnTheirOwn += change == Change::OnItsOwn ? 1 : 0;
        ++idle.taps;
        tally_.longestIdle = std::max(tally_.longestIdle, idle.seconds);
        if (idle.taps >= kFewestIdleTaps && idle.seconds > kLongestWithoutWayOn)
            throw Failure("{} taps on the buttons of {} have changed nothing in {} seconds", idle.taps, tappedScreen,
                          kLongestWithoutWayOn);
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
    /// The nodes, with their classes, whose look has been seen to change while nothing touched the game.
    std::map<const Node*, std::size_t> restless_;
    struct Idle {
        int taps = 0;
        double seconds = 0;
    };
    /// By screen: its taps without effect since one of its taps last had an effect, and how long it has been shown
    /// since the first of them.
    std::map<std::string, Idle> idle_;
    struct Tally {
        int taps = 0;
        int withoutEffect = 0;
        int onlyOnTheirOwn = 0;
        double longestIdle = 0;
    } tally_;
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
