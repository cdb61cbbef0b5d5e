/*
 * Reads each layout with the engine's reader and walks its widget tree, checking that pictures,
 * text ids, number characters and animation movements exist. One ReferenceCheck serves all
 * layouts, which lets it drop repeated faults and keep the text ids it has loaded. A layout that
 * cannot be read is reported, and the walk goes on with the next.
 */
#include "engine/anim/format/SkeletonReader.h"
#include "engine/ui/layout/LayoutReader.h"
#include "tools/pack/Layouts.h"
#include "tools/pack/check/Checker.h"

#include <fmt/format.h>

#include <set>

namespace pack {
namespace {

using engine::WidgetSpec;

/// Reports each dangling reference once, however many layouts include or repeat it.
class ReferenceCheck {
public:
    explicit ReferenceCheck(Checker& checker) : checker_(checker) {}

    // `blamed` is the place a fault is reported at. Children answer for themselves; decoration
    // from another file is charged to the widget that brought it in, because the author has to
    // look there.
    void follow(const WidgetSpec& spec, const engine::LayoutOrigin& blamed)
    {
        for (const std::string& picture :
             {spec.picture, spec.pressed, spec.disabled, spec.icon, spec.track, spec.thumb})
            if (!picture.empty() && !checker_.hasPicture(picture))
                fail(blamed, "unknown picture \"" + picture + "\"");
        if (!spec.textId.empty() && !textIds(spec.textCategory).contains(spec.textId))
            fail(blamed, "unknown text id \"" + spec.textId + "\"");
        // With the characters 0123456789, the value "12:30" fails at the colon. An empty value
        // passes.
        if (spec.kind == WidgetSpec::Kind::Number && spec.value.find_first_not_of(spec.chars) != std::string::npos)
            fail(blamed, "the number atlas cannot write \"" + spec.value + "\"");
        if (!spec.bones.empty() && !hasMovement(spec.bones, spec.movement))
            fail(blamed, fmt::format("{} is missing or has no movement \"{}\"", spec.bones, spec.movement));

        // Decoration that a style brings is filled in by the widget that uses the style.
        for (const WidgetSpec& part : spec.decor)
            follow(part, *part.origin.file == *blamed.file ? part.origin : blamed);
        for (const WidgetSpec& child : spec.children)
            follow(child, child.origin);
    }

    void fail(const engine::LayoutOrigin& origin, const std::string& reason)
    {
        const std::string place = fmt::format("{}:{}", *origin.file, origin.line);
        // The key holds file, line and reason, so two different faults on one line are both kept.
        if (reported_.insert(place + reason).second)
            checker_.fail(place, reason);
    }

private:
    bool hasMovement(const std::string& file, const std::string& movement)
    {
        try {
            return engine::readSkeleton(file, checker_.reader()).find(movement) != nullptr;
        } catch (const engine::SkeletonError&) {
            // An animation that cannot be read counts as lacking the movement; the reader's own
            // message is not passed on here.
            return false;
        }
    }

    const std::set<std::string>& textIds(const std::string& category)
    {
        // The entry is made before the file is looked for, so a category is loaded at most once.
        // If its file is missing the set stays empty and the ids asked of it are reported as
        // unknown.
        const auto [table, isNew] = textIds_.try_emplace(category);
        const std::string file = fmt::format("string/{}.json", category.empty() ? "ch_text" : category);
        if (isNew && checker_.hasFile(file))
            if (const rapidjson::Document rows = checker_.json(file); rows.IsArray())
                for (const auto& row : rows.GetArray())
                    if (row.IsObject() && row.HasMember("id") && row["id"].IsString())
                        table->second.insert(row["id"].GetString());
        return table->second;
    }

    Checker& checker_;
    std::map<std::string, std::set<std::string>> textIds_;
    std::set<std::string> reported_;
};

} // namespace

void checkLayouts(Checker& checker)
{
    engine::LayoutReader reader(checker.reader());
    ReferenceCheck check(checker);
    for (const std::string& layout : checker.files("controls", ".ExportJson")) {
        try {
            const WidgetSpec root = reader.read(layout);
            check.follow(root, root.origin);
        } catch (const engine::LayoutError& error) {
            check.fail(error.origin, error.what());
        }
    }
}

} // namespace pack
