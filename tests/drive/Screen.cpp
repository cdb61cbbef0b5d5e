/*
 * Answers which nodes of the running scene are shown, what texts they carry and which of them a
 * touch would reach. Everything rests on one walk, gatherShown, which lists shown nodes from back
 * to front; later entries lie in front of earlier ones. Selectors are resolved by narrowing that
 * list step by step, and touches by searching it from the end. Nothing is cached, so a returned
 * pointer is worth no more than the scene it was taken from.
 */
#include "tests/drive/Screen.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/SceneStack.h"
#include "engine/ui/Widget.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace drive::screen {
namespace {

using Nodes = std::vector<Node*>;

std::string className(const Node& node)
{
    // The demangled name comes from malloc, hence free as the deleter.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    std::string_view plain = name.get();
    // Template arguments go first, because they may contain colons of their own. A name without a
    // namespace survives too: rfind gives npos, and npos + 1 is 0.
    plain = plain.substr(0, plain.find('<'));
    return std::string(plain.substr(plain.rfind(':') + 1));
}

void gatherShown(Node* branch, Nodes& nodes)
{
    // A hidden node hides its whole branch, so its children are not visited.
    if (!branch || !branch->isShown())
        return;
    auto child = branch->children().begin();
    // Children with a negative z-order are drawn behind their parent and so are listed before it.
    // The single pass needs children() to be sorted by z-order.
    for (; child != branch->children().end() && (*child)->zOrder() < 0; ++child)
        gatherShown(*child, nodes);
    nodes.push_back(branch);
    for (; child != branch->children().end(); ++child)
        gatherShown(*child, nodes);
}

Nodes shownIn(Node* branch)
{
    Nodes nodes;
    gatherShown(branch, nodes);
    return nodes;
}

bool matches(Node& node, std::string_view pattern)
{
    // Three kinds of pattern: @text finds a part of a shown text, <Class> wants the exact class
    // and not a base of it, and anything else must equal the whole name.
    if (pattern.starts_with('@'))
        return std::ranges::any_of(textsOn(node),
                                   [&](const std::string& text) { return text.find(pattern.substr(1)) != text.npos; });
    if (pattern.starts_with('<') && pattern.ends_with('>'))
        return className(node) == pattern.substr(1, pattern.size() - 2);
    return node.name() == pattern;
}

/// Takes the text after a mark off the end of a step.
std::string_view takeSuffix(std::string_view& step, char mark)
{
    const std::size_t at = step.rfind(mark);
    if (at == step.npos)
        return {};
    return std::exchange(step, step.substr(0, at)).substr(at + 1);
}

Nodes narrow(const Nodes& branches, std::string_view step)
{
    // The marks come off from the right: row@Buy#2 leaves row, with the text Buy and the number 2.
    // Without a number strtoul gives 0, which below means all matches.
    const std::size_t wanted = std::strtoul(std::string(takeSuffix(step, '#')).c_str(), nullptr, 10);
    const std::string_view holding = step.starts_with('@') ? "" : takeSuffix(step, '@');

    Nodes found;
    // Branches may lie inside one another, so a node can turn up twice and is kept once. The
    // branch itself does not count as a match, so every step goes at least one level down.
    for (Node* branch : branches)
        for (Node* node : shownIn(branch))
            if (node != branch && matches(*node, step) && std::ranges::find(found, node) == found.end())
                found.push_back(node);
    if (!holding.empty())
        std::erase_if(found, [&](Node* node) {
            // The text may stand on the node itself or anywhere below it. The inner call ends the
            // recursion, as a step that starts with @ has no text mark taken off.
            return narrow({node}, "@" + std::string(holding)).empty() && !matches(*node, "@" + std::string(holding));
        });
    if (wanted == 0)
        return found;
    // Numbers count from 1 at the back; one past the last match finds nothing.
    return wanted <= found.size() ? Nodes{found[wanted - 1]} : Nodes{};
}

void printBranch(std::ostream& out, Node& node, int depth)
{
    if (!node.isShown())
        return;
    const auto* widget = dynamic_cast<Widget*>(&node);
    const Rect box = node.worldBox();
    // The empty string padded to the width of depth makes the indent. The first pair of numbers is
    // the middle of the box, which is the point that tap presses, and the second is its size.
    out << fmt::format("{:{}}{} {:.0f},{:.0f} {:.0f}x{:.0f}{}", "", depth, describe(node), box.center().x,
                       box.center().y, box.size.width, box.size.height,
                       widget && widget->isTouchable() ? " touch" : "");
    for (const std::string& text : textsOn(node))
        out << " \"" << text << '"';
    out << '\n';
    for (Node* child : node.children())
        printBranch(out, *child, depth + 1);
}

} // namespace

std::vector<Node*> find(std::string_view selector)
{
    // Without a running scene the list holds a null, which gatherShown turns into an empty result.
    Nodes nodes{scenes().running()};
    for (std::size_t start = 0, end = 0; end != selector.npos; start = end + 1) {
        // A text may hold slashes, so a step that is a text is the last.
        end = selector.substr(start).starts_with('@') ? selector.npos : selector.find('/', start);
        nodes = narrow(nodes, selector.substr(start, end - start));
    }
    return nodes;
}

Node* front(std::string_view selector)
{
    const Nodes nodes = find(selector);
    return nodes.empty() ? nullptr : nodes.back();
}

std::vector<std::string> textsIn(Node* branch)
{
    std::vector<std::string> texts;
    for (Node* node : shownIn(branch))
        std::ranges::move(textsOn(*node), std::back_inserter(texts));
    return texts;
}

std::vector<std::string> textsOn(Node& node)
{
    std::vector<std::string> texts;
    if (const auto* label = dynamic_cast<Label*>(&node))
        texts.push_back(label->text());
    if (const auto* widget = dynamic_cast<Widget*>(&node)) {
        // Decoration is read through textsIn, which calls back here for each of its nodes, so
        // nested decoration is covered as well.
        texts.push_back(widget->shownText());
        for (Widget* decor : widget->decor())
            std::ranges::move(textsIn(decor), std::back_inserter(texts));
    }
    std::erase(texts, "");
    return texts;
}

Node* touchableAt(Vec2 place)
{
    const Nodes nodes = shownIn(scenes().running());
    // Searching from the end finds the front widget first. Widgets that take no touches are passed
    // over and do not block those behind them.
    const auto found = std::find_if(nodes.rbegin(), nodes.rend(), [place](Node* node) {
        const auto* widget = dynamic_cast<Widget*>(node);
        return widget && widget->isTouchable() && widget->covers(place);
    });
    return found != nodes.rend() ? *found : nullptr;
}

std::vector<Node*> shown()
{
    return shownIn(scenes().running());
}

std::vector<Node*> touchables()
{
    Nodes found;
    const Rect screen({}, visibleSize());
    for (Node* node : shownIn(scenes().running())) {
        const auto* widget = dynamic_cast<Widget*>(node);
        const Vec2 middle = node->worldBox().center();
        // The last test drops a widget whose middle is covered by another touchable one.
        if (widget && widget->isTouchable() && screen.contains(middle) && touchableAt(middle) == node)
            found.push_back(node);
    }
    return found;
}

std::string describe(const Node& node)
{
    return fmt::format("<{}>{}{}", className(node), node.name().empty() ? "" : " ", node.name());
}

void printTree(std::ostream& out)
{
    if (Scene* scene = scenes().running())
        printBranch(out, *scene, 0);
}

} // namespace drive::screen
