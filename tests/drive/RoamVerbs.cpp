// A random player on a bad line: seeded taps, drags, keys and waits, while the local server now and then drops the
// connection, goes silent, answers late, refuses or leaves fields out of its replies.

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Button.h"
#include "net/GameMsg.h"
#include "net/TCPSocket.h"
#include "net/TCPSocketManager.h"
#include "pb/client.pb.h"
#include "tests/drive/GameServer.h"
#include "tests/drive/Screen.h"

#include <fmt/ranges.h>

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <unordered_map>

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
        forgetWhatIsGone(after);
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

    /// A node as the player sees it at one moment. The node itself is only a key: it may be gone when it is compared.
    struct Seen {
        const Node* node = nullptr;
        /// Its class, so that a new node at a freed node's address is another node.
        std::size_t type = 0;
        const Node* parent = nullptr;
        /// Its class and name, which a node that takes the place of another shares with it.
        std::size_t kind = 0;
        /// 0 for the running scene.
        int depth = 0;
        /// Whether it is shown, and then its brightness and texts.
        std::size_t look = 0;
    };
    using Nodes = std::unordered_map<const Node*, Seen>;

    /// What a tap may change: the scene, its nodes, the sounds and the requests; or it may end the game. And whether
    /// the game heard from the server meanwhile.
    struct Moment {
        const Node* scene = nullptr;
        Nodes nodes;
        std::size_t sounds = 0;
        std::size_t requests = 0;
        int quits = 0;
        std::pair<const TCPSocket*, std::int64_t> heard;
        double time = 0;

        /// Whether nothing but the nodes changed between the two, so that what did change did so on its own.
        bool isQuietUntil(const Moment& later) const
        {
            return scene == later.scene && sounds == later.sounds && requests == later.requests &&
                   quits == later.quits && heard == later.heard;
        }
    };

    Moment moment()
    {
        Moment now{.scene = scenes().running(),
                   .sounds = driver_.sounds().size(),
                   .requests = server().faults().received.size(),
                   .quits = Engine::get().quitRequests(),
                   .time = driver_.sandbox().clock().seconds()};
        if (now.scene)
            see(*scenes().running(), 0, now.nodes);
        const TCPSocket* line = TCPSocketManager::getInstance()->GetSocket(GameMsg::kSocketId);
        now.heard = {line, line ? line->bytesReceived() : 0};
        return now;
    }

    /// Hidden branches too, so that a node which hides and shows itself on a timer stays one node that changes.
    static void see(Node& node, int depth, Nodes& nodes)
    {
        const auto mixer = [](std::size_t& into) {
            return [&into](std::size_t value) { into ^= value + 0x9e3779b97f4a7c15ULL + (into << 6) + (into >> 2); };
        };
        const bool shown = node.isShown();
        std::size_t look = 0;
        const auto mix = mixer(look);
        mix(shown ? 1 : 2);
        if (shown) {
            if (const auto* widget = dynamic_cast<const Widget*>(&node))
                mix(widget->isBright() ? 1 : 2);
            for (const std::string& text : screen::textsOn(node))
                mix(std::hash<std::string>()(text));
        }
        const std::size_t type = typeid(node).hash_code();
        std::size_t kind = type;
        mixer(kind)(std::hash<std::string>()(node.name()));
        nodes.emplace(&node, Seen{&node, type, node.parent(), kind, depth, look});
        for (Node* child : node.children())
            see(*child, depth + 1, nodes);
    }

    /// The same node at the other moment; null when it was not there.
    static const Seen* counterpart(const Nodes& other, const Seen& seen)
    {
        const auto found = other.find(seen.node);
        return found != other.end() && found->second.type == seen.type ? &found->second : nullptr;
    }

    /// Of a node that one moment has and the other has not, the outermost such node that holds it, whose parent both
    /// moments have.
    static const Seen& cameOrWent(const Nodes& own, const Nodes& other, const Seen& seen)
    {
        const Seen* root = &seen;
        for (auto parent = own.find(root->parent); parent != own.end() && !counterpart(other, parent->second);
             parent = own.find(root->parent))
            root = &parent->second;
        return *root;
    }

    /// Screens and dialogs lie this deep: the running scene, the game's scene or an overlay on it, and the screen. One
    /// that comes or goes never does so on its own.
    static constexpr int kScreenDepth = 2;

    using Litter = std::tuple<const Node*, std::size_t, std::size_t>;

    /// The parent, by node and class, and the kind of a node that one moment has and the other has not.
    static std::optional<Litter> litterOf(const Nodes& own, const Nodes& other, const Seen& seen)
    {
        const Seen& root = cameOrWent(own, other, seen);
        const auto parent = own.find(root.parent);
        if (root.depth <= kScreenDepth || parent == own.end())
            return std::nullopt;
        return Litter{root.parent, parent->second.type, root.kind};
    }

    enum class Change { None, OnItsOwn, Caused };

    /// What happened between two moments: more than what changes on its own does (another scene, a node come, gone or
    /// changed that does not do so by itself, a sound, a request or a quit), only what it does, or nothing.
    Change changeBetween(const Moment& before, const Moment& after) const
    {
        if (before.scene != after.scene || before.sounds != after.sounds || before.requests != after.requests ||
            before.quits != after.quits)
            return Change::Caused;
        Change change = Change::None;
        const auto cameOrWentAlone = [&](const Nodes& own, const Nodes& other, const Seen& seen) {
            const std::optional<Litter> litter = litterOf(own, other, seen);
            return litter && comesAndGoes_.contains(*litter);
        };
        for (const auto& [node, seen] : after.nodes) {
            const Seen* was = counterpart(before.nodes, seen);
            const bool alone = was ? was->look == seen.look || restless_.contains({node, seen.type})
                                   : cameOrWentAlone(after.nodes, before.nodes, seen);
            if (!alone)
                return Change::Caused;
            if (!was || was->look != seen.look)
                change = Change::OnItsOwn;
        }
        for (const auto& [node, seen] : before.nodes) {
            if (counterpart(after.nodes, seen))
                continue;
            if (!cameOrWentAlone(before.nodes, after.nodes, seen))
                return Change::Caused;
            change = Change::OnItsOwn;
        }
        return change;
    }

    /// Takes note of what changed while nobody touched the game and it heard nothing: a clock's text, a blinking
    /// badge, a pet that changes its pose by putting another skeleton in place of the last.
    void learnWhatChangesAlone(const Moment& before, const Moment& after)
    {
        if (!before.isQuietUntil(after))
            return;
        for (const auto& [node, seen] : after.nodes) {
            if (const Seen* was = counterpart(before.nodes, seen); !was)
                addLitter(litterOf(after.nodes, before.nodes, seen));
            else if (was->look != seen.look)
                restless_.emplace(node, seen.type);
        }
        for (const auto& [node, seen] : before.nodes)
            if (!counterpart(after.nodes, seen))
                addLitter(litterOf(before.nodes, after.nodes, seen));
    }

    /// Forgets, after every action, what is gone, so that a node which a later screen makes at a freed node's address
    /// does not inherit what was learnt of the old one.
    void forgetWhatIsGone(const Moment& after)
    {
        const auto gone = [&](const Node* node, std::size_t type) {
            const auto found = after.nodes.find(node);
            return found == after.nodes.end() || found->second.type != type;
        };
        std::erase_if(restless_, [&](const auto& node) { return gone(node.first, node.second); });
        std::erase_if(comesAndGoes_,
                      [&](const Litter& litter) { return gone(std::get<0>(litter), std::get<1>(litter)); });
    }

    void addLitter(const std::optional<Litter>& litter)
    {
        if (litter)
            comesAndGoes_.insert(*litter);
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
    /// What has been seen to change while nothing touched the game: nodes, with their classes, whose look changed,
    /// and the kinds of node that came into or left a parent.
    std::set<std::pair<const Node*, std::size_t>> restless_;
    std::set<Litter> comesAndGoes_;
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
