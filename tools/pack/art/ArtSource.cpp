/*
 * Expands art files, with their templates, loops, conditions and variables, into plain drawings,
 * one for each picture. Templates are collected first; then an Expander walks the elements, and
 * dispatch() sends each to the method for its tag. Variables live in scopes chained from the
 * innermost element out to the file and then the library. Finished pictures gather in the Expander
 * until takePictures() adds the shared definitions they refer to. The library goes through the
 * same Expander but may hold no pictures.
 */
#include "tools/pack/art/ArtSource.h"

#include "tools/pack/SourceError.h"
#include "tools/pack/Text.h"

#include <algorithm>
#include <set>

namespace pack {

namespace {

// Limits how many template bodies may be open inside each other.
constexpr int kDeepestCall = 64;
constexpr double kLongestRange = 10000;
// A call may set these even if its template does not declare them; expandCall() then puts them on
// a group around the result.
constexpr std::string_view kGroupAttributes[] = {"transform", "opacity", "filter", "clip-path", "mask"};

/// The children of a template call, waiting for the template's <slot/>.
struct Slot {
    const Element& call;
    // The caller's scope, so the waiting children see the caller's variables and not the
    // template's.
    const Scope& scope;
    // The slot that was current where the call stands. A <slot/> among the caller's children means
    // this one.
    Slot* outer;
    bool used = false;
};

// A list with a bar is split there only, so its items may hold blanks, and ".." has no meaning in
// it. Otherwise blanks separate the items and ranges are expanded: "1..3 7" gives 1, 2, 3 and 7.
std::vector<std::string> loopValues(const std::string& list)
{
    if (list.find('|') != std::string::npos)
        return split(list, "|");
    std::vector<std::string> values;
    for (std::string& item : split(list)) {
        const std::size_t dots = item.find("..");
        if (dots == std::string::npos) {
            values.push_back(std::move(item));
            continue;
        }
        const double first = toNumber(item.substr(0, dots));
        const double last = toNumber(item.substr(dots + 2));
        if (last - first > kLongestRange)
            throw BadValue(fmt::format("the range {} is too long", item));
        // Counts up by one from the first number, so "0.5..3" gives 0.5, 1.5 and 2.5, and a range
        // that runs backwards gives nothing.
        for (int step = 0; first + step <= last; ++step)
            values.push_back(numberText(first + step));
    }
    return values;
}

// Looks in this scope alone, so a picture does not pick up a "size" that an outer element happens
// to define. The result points into the scope and lasts only until that variable changes.
std::string_view ownValue(const Scope& scope, std::string_view name)
{
    const auto found = scope.variables.find(name);
    return found == scope.variables.end() ? std::string_view() : found->second;
}

// `w` and `h` are the sides of the view when the picture has one, and else of its size.
void bindSides(Scope& scope)
{
    const std::string_view view = ownValue(scope, "view");
    // A view of "0 0 64 32" gives w 64 and h 32; a size of "48" serves as both. With neither, w
    // and h stay as they were.
    const std::vector<double> numbers = toNumbers(view.empty() ? ownValue(scope, "size") : view);
    if (numbers.empty())
        return;
    scope.variables["w"] = numberText(numbers.size() == 4 ? numbers[2] : numbers.front());
    scope.variables["h"] = numberText(numbers.back());
}

void collectReferences(const Element& element, std::vector<std::string>& ids)
{
    for (const auto& [name, value] : element.attributes) {
        // Matching the end of the name also covers a prefixed attribute such as xlink:href.
        if (name.ends_with("href") && value.starts_with('#'))
            ids.push_back(value.substr(1));
        // One value may hold several references: "url(#a) url(#b)" adds a and b.
        for (std::size_t at = 0; (at = value.find("url(#", at)) != std::string::npos;) {
            at += std::string_view("url(#").size();
            ids.push_back(value.substr(at, value.find(')', at) - at));
        }
    }
    for (const Element& child : element.children)
        collectReferences(child, ids);
}

void addTemplates(const Element& file, Definitions& definitions)
{
    if (file.tag != "art")
        throw SourceError(file.file, file.line, "the root element must be <art>");
    for (const Element& child : file.children) {
        if (child.tag != "template")
            continue;
        atLine(child.file, child.line, [&] {
            // emplace() keeps the first template of a name, so the message can point at both
            // places.
            const auto [known, added] = definitions.templates.emplace(child.require("name"), child);
            if (!added)
                throw BadValue(fmt::format("template \"{}\" is also defined at {}:{}", known->first, known->second.file,
                                           known->second.line));
        });
    }
}

/// Works out the templates, loops and expressions of one file.
class Expander {
public:
    // While the library is loaded, both references mean the same object. Otherwise own receives
    // the file's variables and definitions.
    Expander(const Definitions& library, Definitions& own, std::string prefix)
        : library_(library), own_(own), prefix_(std::move(prefix))
    {
    }

    void expandTopLevel(const Element& element)
    {
        std::vector<Element> strays;
        // A top-level <let> binds straight into the file's scope, so the elements after it see the
        // variable. Templates are skipped because addTemplates() has stored them.
        if (element.tag != "template")
            expand(element, own_.scope, nullptr, strays);
        if (!strays.empty())
            throw SourceError(strays[0].file, strays[0].line,
                              fmt::format("<{}> is outside a picture and is no template", strays[0].tag));
    }

    // The definitions are added only now, when the whole file has been expanded, so a picture may
    // refer to one that stands below it.
    std::vector<Picture> takePictures()
    {
        for (Picture& picture : pictures_)
            addReferencedDefs(picture.drawing);
        return std::move(pictures_);
    }

private:
    using Output = std::vector<Element>;

    template <typename Table>
    const Element* lookUp(Table Definitions::*table, std::string_view name) const
    {
        // The file's own entries come first and so hide those of the same name in the library.
        for (const Definitions* definitions : {static_cast<const Definitions*>(&own_), &library_}) {
            if (const auto found = (definitions->*table).find(name); found != (definitions->*table).end())
                return &found->second;
        }
        return nullptr;
    }

    const Element& requireTemplate(const std::string& name) const
    {
        if (const Element* found = lookUp(&Definitions::templates, name))
            return *found;
        throw BadValue(fmt::format("there is no template \"{}\"", name));
    }

    void expand(const Element& element, Scope& scope, Slot* slot, Output& output)
    {
        // The innermost element gives the line: its SourceError is not a BadValue and passes
        // through the outer calls unchanged.
        atLine(element.file, element.line, [&] {
            const std::string* condition = element.find("if");
            if (!condition || holds(*condition, scope))
                dispatch(element, scope, slot, output);
        });
    }

    static bool holds(const std::string& condition, const Scope& scope)
    {
        // A condition that is one pair of braces is already worked out by substitute(). In "{a} >
        // {b}" the first closing brace is not the last character, so the filled-in text still has
        // to be evaluated.
        const bool braced = condition.starts_with('{') && condition.find('}') + 1 == condition.size();
        const std::string text = substitute(condition, scope);
        return isTrue(braced ? text : evaluate(text, scope));
    }

    // The built-in tags are tested before the template names, so a template named "for" can be
    // reached only through <call>. A <defs> inside a picture normally falls through to the end and
    // stays in that drawing.
    void dispatch(const Element& element, Scope& scope, Slot* slot, Output& output)
    {
        if (element.tag == "let")
            bind(element, scope, scope);
        else if (element.tag == "for")
            expandLoop(element, scope, slot, output);
        else if (element.tag == "slot")
            fillSlot(slot, output);
        else if (element.tag == "picture")
            expandPicture(element, scope, slot);
        else if (element.tag == "defs" && !inPicture_)
            defineAll(element, scope, slot);
        else if (element.tag == "call")
            expandCall(requireTemplate(substitute(element.require("template"), scope)), element, scope, slot, output);
        else if (const Element* called = lookUp(&Definitions::templates, element.tag))
            expandCall(*called, element, scope, slot, output);
        else
            output.push_back(expandPlain(element, scope, slot));
    }

    void expandChildren(const Element& parent, const Scope& outer, Slot* slot, Output& output)
    {
        // Each parent opens a new scope, so a <let> reaches the siblings after it and their
        // children, but nothing outside the parent.
        Scope scope{&outer, {}};
        for (const Element& child : parent.children)
            expand(child, scope, slot, output);
    }

    Element expandPlain(const Element& element, const Scope& scope, Slot* slot)
    {
        Element result{element.tag, {}, {}, substitute(element.text, scope), element.file, element.line};
        for (const auto& [name, value] : element.attributes) {
            if (name != "if")
                result.attributes.emplace_back(name, substitute(value, scope));
        }
        expandChildren(element, scope, slot, result.children);
        return result;
    }

    // For a <let> both scopes are the same, so an attribute can use those before it. For a call
    // they differ, and the arguments see only the caller's variables.
    static void bind(const Element& element, const Scope& from, Scope& into)
    {
        for (const auto& [name, value] : element.attributes) {
            if (name != "if")
                into.variables[name] = substitute(value, from);
        }
    }

    void bindDefaults(const Element& called, Scope& scope, bool sizesPicture)
    {
        // Gives each call its own id, u1, u2 and so on, from which a template can build ids that
        // do not clash within a picture.
        scope.variables["uid"] = fmt::format("u{}", ++calls_);
        for (const auto& [name, value] : called.attributes) {
            // Only values given on the call itself replace a default; a variable of that name
            // further out does not.
            if (name == "name" || scope.variables.contains(name))
                continue;
            scope.variables[name] = substitute(value, scope);
            // Done at once, so that the defaults that follow can already use w and h.
            if (sizesPicture && (name == "size" || name == "view"))
                bindSides(scope);
        }
    }

    // The lists advance together: x="1 2" y="3 4" makes the passes (1, 3) and (2, 4). Without a
    // list there is no pass.
    void expandLoop(const Element& loop, const Scope& outer, Slot* slot, Output& output)
    {
        std::map<std::string, std::vector<std::string>> lists;
        for (const auto& [name, value] : loop.attributes) {
            if (name != "if")
                lists[name] = loopValues(substitute(value, outer));
        }
        const std::size_t count = lists.empty() ? 0 : lists.begin()->second.size();
        if (std::ranges::any_of(lists, [&](const auto& list) { return list.second.size() != count; }))
            throw BadValue("the lists of a <for> differ in length");
        for (std::size_t index = 0; index < count; ++index) {
            // The index is set first, so a list that is itself named "i" replaces it.
            Scope scope{&outer, {{"i", std::to_string(index)}}};
            for (const auto& [name, values] : lists)
                scope.variables[name] = values[index];
            expandChildren(loop, scope, slot, output);
        }
    }

    void fillSlot(Slot* slot, Output& output)
    {
        if (!slot)
            throw BadValue("<slot> is outside a template");
        slot->used = true;
        // Each <slot/> expands the children afresh, so a template may place them more than once.
        expandChildren(slot->call, slot->scope, slot->outer, output);
    }

    // A template without a slot draws the caller's children on top.
    void expandBody(const Element& called, const Scope& scope, Slot slot, Output& output)
    {
        // Stops the 65th nested body with a readable error before the recursion can use up the
        // stack.
        if (++depth_ > kDeepestCall)
            throw BadValue(fmt::format("template \"{}\" calls itself without end", called.require("name")));
        expandChildren(called, scope, &slot, output);
        if (!slot.used)
            fillSlot(&slot, output);
        --depth_;
    }

    void expandCall(const Element& called, const Element& call, const Scope& caller, Slot* slot, Output& output)
    {
        Scope scope{&caller, {}};
        bind(call, caller, scope);
        bindDefaults(called, scope, false);

        Element group{"g", {}, {}, "", call.file, call.line};
        // The call's presence test uses its raw attribute, while the group gets the value already
        // substituted into the scope. Without such attributes the body goes straight to the
        // output, with no group around it.
        for (const std::string_view name : kGroupAttributes) {
            if (call.find(name) && !called.find(name))
                group.set(name, *scope.find(name));
        }
        expandBody(called, scope, {call, caller, slot}, group.attributes.empty() ? output : group.children);
        if (!group.attributes.empty())
            output.push_back(std::move(group));
    }

    void expandPicture(const Element& element, const Scope& outer, Slot* slot)
    {
        if (inPicture_)
            throw BadValue("a picture is inside a picture");
        inPicture_ = true;
        // Counting starts again for each picture, so its ids do not change when another picture
        // gains a call.
        calls_ = 0;

        Picture picture;
        picture.name = prefix_ + substitute(element.require("name"), outer);
        picture.drawing = {"g", {}, {}, "", element.file, element.line};
        Scope scope{&outer, {}};
        bind(element, outer, scope);
        // The order matters: the picture's own size must give w and h before the defaults of the
        // used template are worked out, and those may in turn supply the size that setGeometry()
        // reads.
        bindSides(scope);
        const Element* called = element.find("use") ? &requireTemplate(*scope.find("use")) : nullptr;
        if (called)
            bindDefaults(*called, scope, true);
        setGeometry(picture, ownValue(scope, "size"), ownValue(scope, "view"), ownValue(scope, "slice"));

        // The picture acts as the call here, so its children fill the template's slot.
        if (called)
            expandBody(*called, scope, {element, scope, slot}, picture.drawing.children);
        else
            expandChildren(element, scope, slot, picture.drawing.children);
        pictures_.push_back(std::move(picture));
        inPicture_ = false;
    }

    void defineAll(const Element& defs, const Scope& scope, Slot* slot)
    {
        // Expanding the <defs> as a plain element also runs the loops and calls in it. A later
        // definition replaces an earlier one with the same id.
        for (const Element& definition : expandPlain(defs, scope, slot).children)
            own_.defs[definition.require("id")] = definition;
    }

    // Only what a picture refers to goes into it, so that a new definition does not redraw every picture.
    void addReferencedDefs(Element& drawing) const
    {
        Element defs = makeElement("defs");
        std::vector<std::string> ids;
        std::set<std::string> seen;
        collectReferences(drawing, ids);
        // The list grows during the loop, as each added definition may refer to others, such as a
        // gradient to its base. The set adds each id once and so ends circles; unknown ids are
        // passed over.
        for (std::size_t index = 0; index < ids.size(); ++index) {
            const Element* definition = lookUp(&Definitions::defs, ids[index]);
            if (definition && seen.insert(ids[index]).second)
                collectReferences(defs.children.emplace_back(*definition), ids);
        }
        if (!defs.children.empty())
            drawing.children.push_back(std::move(defs));
    }

    const Definitions& library_;
    Definitions& own_;
    const std::string prefix_;
    std::vector<Picture> pictures_;
    // Decides whether a <defs> is shared by the file or stays in the drawing.
    bool inPicture_ = false;
    int depth_ = 0;
    int calls_ = 0;
};

// Tries again those that failed for as long as others succeed, so the order of the files does not matter.
void expandInAnyOrder(std::vector<const Element*> pending, Expander& expander)
{
    // If one element needs a variable that a later one binds, it fails in the first round and
    // succeeds in the second.
    while (!pending.empty()) {
        const auto done = std::erase_if(pending, [&](const Element* element) {
            try {
                expander.expandTopLevel(*element);
                return true;
            } catch (const SourceError&) {
                return false;
            }
        });
        if (done == 0) {
            // Nothing moved forward, so the first element runs once more without the catch, and
            // its error reaches the caller.
            expander.expandTopLevel(*pending.front());
            pending.erase(pending.begin());
        }
    }
}

} // namespace

Definitions loadLibrary(const std::vector<Element>& files)
{
    Definitions library;
    std::vector<const Element*> elements;
    for (const Element& file : files) {
        addTemplates(file, library);
        // These pointers lead into files. The expansion waits until the templates of all files are
        // known.
        for (const Element& child : file.children)
            elements.push_back(&child);
    }
    Expander expander(library, library, "");
    expandInAnyOrder(std::move(elements), expander);
    for (const Picture& picture : expander.takePictures())
        throw SourceError(picture.drawing.file, picture.drawing.line, "the library cannot hold pictures");
    return library;
}

std::vector<Picture> expandPictures(const Element& file, const Definitions& library)
{
    Definitions own;
    // Links the file's variables to the library's, so the library must outlive this call's work.
    own.scope.outer = &library.scope;
    addTemplates(file, own);
    const std::string* prefix = file.find("prefix");
    Expander expander(library, own, prefix ? *prefix : "");
    // Runs once in file order, so unlike in the library a <let> must stand above its first use.
    for (const Element& child : file.children)
        expander.expandTopLevel(child);
    return expander.takePictures();
}

} // namespace pack
