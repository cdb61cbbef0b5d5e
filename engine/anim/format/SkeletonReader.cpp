/*
 * Turns an animation file into bones and tracks. Each movement gets a reader of its own, which
 * takes the file's shared bones first, then the movement's bones, and last the tracks that the
 * movement gives to bones by name. Parameters and formula values travel down the bone tree in a
 * scope that is copied at each bone, so they reach children but not siblings. Texts have their
 * parameters filled in before they are read as numbers or tracks, and a fault there is reported at
 * its key. All readers add to one list of names, so an index means the same in every movement.
 */
#include "engine/anim/format/SkeletonReader.h"

#include "engine/anim/format/TrackText.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

// Keys outside these lists are errors, so a new key must be added here as well as read below.
constexpr std::string_view kFileKeys[] = {"include", "params", "parts", "bones", "movements", "size", "family"};
constexpr std::string_view kMovementKeys[] = {"length", "loop", "bones", "tracks", "like", "params"};
constexpr std::string_view kTrackKeys[] = {"at", "ease"};
constexpr std::string_view kBoneKeys[] = {"at",    "ease", "name",  "children", "pivot", "size", "add",   "skeleton",
                                          "delay", "life", "cycle", "repeat",   "each",  "use",  "params"};

/// Stops a part that contains itself.
constexpr int kDeepestBone = 32;
// The depth limit alone is not enough: a part that contains itself twice doubles at every level.
constexpr std::size_t kMostBones = 4096;

/// What a bone hands down to its children.
struct Scope {
    SkeletonSource::Params params;
    FormulaScope formula;
    // The parent of the bones to be read. In `named_` it is the named bone itself.
    int bone = Bone::kNone;
    int depth = 0;
};

/// Works out one movement's bones.
class MovementReader {
public:
    // Both are kept by reference and must outlive the reader.
    MovementReader(const SkeletonSource& source, std::vector<std::string>& names) : source_(source), names_(names) {}

    // Good for one call, because the finished movement is moved out. The scope is a copy, so one
    // movement's parameters don't reach the next.
    Movement read(std::string_view name, const JsonStack& own, Scope scope)
    {
        movement_.name = source_.expand(name, scope.params);
        const JsonStack spec = addSharedBones(name, own, scope);
        // A list of bones replaces an inherited one as a whole, while `tracks` merge by bone name
        // and property. Tracks come last, because they look for bones that must already be there.
        addBones(spec["bones"].top(), scope);
        for (const std::string_view bone : spec["tracks"].keys())
            addTracksByName(bone, spec["tracks"][bone]);
        return std::move(movement_);
    }

    /// The shared bones alone, under that movement's length and parameters.
    Movement readRest(std::string_view name, const JsonStack& own, Scope scope)
    {
        addSharedBones(name, own, scope);
        return std::move(movement_);
    }

    Vec2 pair(Json value, Scope& scope, std::string_view key)
    {
        const auto [first, second] = pairTexts(value, scope, key);
        return {number(first, key, scope), number(second, key, scope)};
    }

private:
    // Answers the movement's keys together with those that it inherits.
    JsonStack addSharedBones(std::string_view name, const JsonStack& own, Scope& scope)
    {
        // The link is followed before the movement's own parameters are bound, so its name can use
        // just those of the file.
        const JsonStack spec = source_.inherit(own, "like", source_.root()["movements"], scope.params);
        source_.checkKeys(spec, kMovementKeys);
        source_.bind(spec["params"], scope.params);
        // From here a percentage means a part of the movement's length. While the length itself is
        // read the span is still 0, so a length of "100%" comes to 0 and is refused below.
        movement_.length = scope.formula.span = number(spec, "length", scope).value_or(0);
        movement_.loop = flag(spec, "loop", scope).value_or(false);
        if (movement_.length <= 0)
            source_.fail(name, fmt::format("the movement '{}' needs a length", name));
        addBones(source_.root()["bones"].top(), scope);
        return spec;
    }

    void addBones(Json list, const Scope& outer)
    {
        // A value that is not a list is reported at its first key if it is an object, or else at
        // its text.
        if (list && !list.isArray())
            source_.fail(list.isObject() && list.size() ? list.members()[0].key : list.asView(), "bones are a list");
        for (const Json entry : list.elements()) {
            // `use` is resolved once for all copies, with the outer parameters, so a bone's own
            // repeat can't choose a different part for each copy.
            const JsonStack spec = source_.inherit(entry, "use", source_.root()["parts"], outer.params);
            // addBone relies on there being at least one key when it reports an error.
            if (!spec.top().isObject() || spec.keys().empty())
                source_.fail(entry.asView(), "a bone is an object with at least one key");
            source_.checkKeys(spec, kBoneKeys, tracktext::isProperty);
            addCopies(spec, outer);
        }
    }

    void addCopies(const JsonStack& spec, const Scope& outer)
    {
        const Json each = spec["each"].top();
        std::optional<float> copies;
        if (each) {
            copies = static_cast<float>(each.size());
        } else if (spec["repeat"]) {
            // The count is needed before any copy exists, so it is worked out as if for the first
            // copy of one.
            Scope counting = scopeOfCopy(spec, outer, 0, 1);
            copies = number(spec, "repeat", counting);
        }
        // Compared as floats, so a count need not be whole: 2.5 gives the indices 0, 1 and 2. A
        // count of 0 gives no bone, and no count gives one.
        for (int index = 0; static_cast<float>(index) < copies.value_or(1); ++index)
            addBone(spec, scopeOfCopy(spec, outer, index, copies));
    }

    Scope scopeOfCopy(const JsonStack& spec, Scope scope, int index, std::optional<float> copies) const
    {
        // A bone that is not repeated keeps the index and count around it, so the children of a
        // copy can still use them.
        if (copies) {
            scope.formula.index = static_cast<float>(index);
            scope.formula.count = *copies;
            scope.params["i"] = std::to_string(index);
            scope.params["k"] = std::to_string(index + 1);
        }
        // The entry of `each` lies over `params`, so `params` act as defaults for the copies.
        source_.bind(JsonStack(spec["each"].top().at(index)).over(spec["params"]), scope.params);
        return scope;
    }

    void addBone(const JsonStack& spec, Scope scope)
    {
        // The depth is counted in this call's copy of the scope, so it grows with nesting and not
        // with the number of siblings.
        if (++scope.depth > kDeepestBone || movement_.bones.size() >= kMostBones)
            source_.fail(spec.keys().back(), "too many bones");
        // Seeds start 256 apart: the bone at index 2 begins at 512. Up to 256 draws stay clear of
        // the next bone's, and depend on the bone's place in the movement.
        scope.formula.seed = static_cast<std::uint32_t>(movement_.bones.size()) << 8;

        Bone bone;
        bone.parent = scope.bone;
        bone.name = text(spec, "name", scope).value_or("");
        // A bone without `add` follows its parent.
        bone.additive = flag(spec, "add", scope).value_or(bone.parent >= 0 && movement_.bones[bone.parent].additive);
        if (const auto file = text(spec, "skeleton", scope))
            bone.skeleton = fmt::format("bones/{}.ExportJson", *file);
        if (spec["pivot"])
            bone.pivot = pair(spec["pivot"].top(), scope, keyIn(spec, "pivot"));
        if (spec["size"]) {
            const Vec2 size = pair(spec["size"].top(), scope, keyIn(spec, "size"));
            bone.size = Size(size.x, size.y);
        }
        // Must come before the tracks, whose percentages are parts of the span set here. Size and
        // pivot above still use the outer span.
        readClock(spec, bone, scope);
        addTracks(spec, bone, scope);

        // From here the scope speaks for this bone: its children take it as their parent, and
        // tracks given by name later are read with the same parameters and span.
        scope.bone = static_cast<int>(movement_.bones.size());
        if (!bone.name.empty())
            named_.emplace(bone.name, scope);
        // Stored before its children are read, as poseAt needs parents first. The list may move as
        // it grows, so bones are remembered by index and not by address.
        movement_.bones.push_back(std::move(bone));
        addBones(spec["children"].top(), scope);
    }

    void readClock(const JsonStack& spec, Bone& bone, Scope& scope)
    {
        bone.delay = number(spec, "delay", scope).value_or(0);
        const std::optional<float> cycle = number(spec, "cycle", scope);
        const std::optional<float> life = number(spec, "life", scope);
        bone.cycle = cycle.value_or(0);
        bone.life = life.value_or(bone.life);
        // Life counts first, then the cycle, then what the delay leaves of the outer span: 4 with
        // a delay of 1 gives 3. A delay longer than the span gives 0.
        scope.formula.span = std::max(0.0f, life.value_or(cycle.value_or(scope.formula.span - bone.delay)));
    }

    void addTracksByName(std::string_view name, const JsonStack& spec)
    {
        source_.checkKeys(spec, kTrackKeys, tracktext::isProperty);
        const auto [first, last] = named_.equal_range(name);
        if (first == last)
            source_.fail(name, fmt::format("there is no bone '{}'", name));
        // Copies may share a name. Each one reads the tracks in its own scope, so the same formula
        // can give each a different value.
        for (auto entry = first; entry != last; ++entry)
            addTracks(spec, movement_.bones[entry->second.bone], entry->second);
    }

    void addTracks(const JsonStack& spec, Bone& bone, Scope& scope)
    {
        const std::string usual = text(spec, "ease", scope).value_or("linear");
        // The curve applies to all tracks of this object, and so is settled before the first is
        // read.
        const Ease curve = guarded(keyIn(spec, "ease"), usual, [&] { return tracktext::curve(usual); });
        const auto add = [&](std::string_view key, std::string_view property, const std::string& value) {
            const auto read = [&] { return tracktext::tracks(property, value, curve, scope.formula, names_); };
            std::ranges::move(guarded(key, value, read), std::back_inserter(bone.tracks));
        };
        // A property found in several layers gives tracks from its topmost value alone. Those
        // added later by name don't replace the bone's own but combine with them.
        for (const std::string_view key : spec.keys()) {
            if (key == "at") {
                const auto [x, y] = pairTexts(spec[key].top(), scope, key);
                add(key, "x", x);
                add(key, "y", y);
            } else if (tracktext::isProperty(key)) {
                add(key, key, source_.text(spec[key].top(), key, scope.params));
            }
        }
    }

    // The source's own copy of a key, by which an error finds its line.
    static std::string_view keyIn(const JsonStack& spec, std::string_view key)
    {
        for (const std::string_view own : spec.keys())
            if (own == key)
                return own;
        return key;
    }

    template <class Read>
    std::invoke_result_t<Read> guarded(std::string_view key, const std::string& value, Read read) const
    {
        // Formula and track errors carry a reason but no place; the key and the text are added
        // here.
        try {
            return read();
        } catch (const std::invalid_argument& fault) {
            source_.fail(key, fmt::format("\"{}\": \"{}\": {}", key, value, fault.what()));
        }
    }

    std::optional<std::string> text(const JsonStack& spec, std::string_view key, const Scope& scope) const
    {
        const Json value = spec[key].top();
        // Absent keys stay apart from written ones, so each caller chooses its own default.
        return value ? std::optional(source_.text(value, keyIn(spec, key), scope.params)) : std::nullopt;
    }

    std::optional<bool> flag(const JsonStack& spec, std::string_view key, const Scope& scope) const
    {
        const std::optional<std::string> value = text(spec, key, scope);
        // Tested after the parameters are filled in, so a parameter can switch a flag.
        if (value && value != "true" && value != "false")
            source_.fail(keyIn(spec, key), fmt::format("'{}' is true or false", key));
        return value ? std::optional(value == "true") : std::nullopt;
    }

    float number(const std::string& value, std::string_view key, Scope& scope) const
    {
        return guarded(key, value, [&] { return tracktext::number(value, scope.formula); });
    }

    std::optional<float> number(const JsonStack& spec, std::string_view key, Scope& scope) const
    {
        const std::optional<std::string> value = text(spec, key, scope);
        return value ? std::optional(number(*value, keyIn(spec, key), scope)) : std::nullopt;
    }

    std::pair<std::string, std::string> pairTexts(Json value, const Scope& scope, std::string_view key) const
    {
        if (!value.isArray() || value.size() != 2)
            source_.fail(key, fmt::format("'{}' is a list of two", key));
        return {source_.text(value.at(0), key, scope.params), source_.text(value.at(1), key, scope.params)};
    }

    const SkeletonSource& source_;
    std::vector<std::string>& names_;
    Movement movement_;
    // Transparent comparison allows a lookup by string_view.
    std::multimap<std::string, Scope, std::less<>> named_;
};

} // namespace

SkeletonData readSkeleton(const std::string& file, const FileReader& read)
{
    // Keys are views into the source's documents, so it must outlive all the reading below.
    const SkeletonSource source(file, read);
    const JsonStack& root = source.root();
    source.checkKeys(root, kFileKeys);

    Scope scope;
    // "bones/crab.ExportJson" gives "crab". Without a slash, rfind answers npos, and adding 1
    // makes it 0, the start of the text.
    const std::string leaf = file.substr(file.rfind('/') + 1);
    const std::string name = scope.params["name"] = leaf.substr(0, leaf.rfind('.'));
    // The file's entry in `family` overrides `params`. The name is set before, so that values can
    // use it.
    source.bind(root["family"][name].over(root["params"]), scope.params);

    SkeletonData data;
    if (root["size"]) {
        const Vec2 size = MovementReader(source, data.names).pair(root["size"].top(), scope, "size");
        data.size = Size(size.x, size.y);
    }
    const std::vector<std::string_view> movements = root["movements"].keys();
    if (movements.empty())
        source.fail({}, "there is no movement");
    for (const std::string_view movement : movements)
        data.movements.push_back(MovementReader(source, data.names).read(movement, root["movements"][movement], scope));
    // The first movement supplies the length and parameters that shared bones need. Its own bones
    // and tracks are left out.
    data.rest = MovementReader(source, data.names).readRest(movements[0], root["movements"][movements[0]], scope);
    return data;
}

} // namespace engine
