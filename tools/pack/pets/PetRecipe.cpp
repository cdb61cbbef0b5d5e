/*
 * Works out pet recipes by laying JSON objects over one another: a form's own keys hide those of
 * its build, then come its element and the common keys. The merged keys give the template
 * variables and the bones. Bones are placed first and reordered for drawing afterwards, so drawing
 * order never affects where they stand.
 */
#include "tools/pack/pets/PetRecipe.h"

#include "engine/anim/format/JsonStack.h"
#include "tools/pack/SourceError.h"

#include <algorithm>
#include <cmath>

namespace pack {

namespace {

using engine::Json;
using engine::JsonStack;

// Bounds the recursion in `place`, so that bones standing on each other in a ring end in an error.
constexpr int kLongestChain = 16;

Json entryOf(Json catalogue, const JsonStack& own, std::string_view key)
{
    const std::string_view name = own[key].top().asView();
    if (!catalogue[name])
        throw BadValue(fmt::format("there is no {} \"{}\"", key, name));
    return catalogue[name];
}

// Later forms lie over earlier ones: with `forms` 2, the second form hides the first, which hides
// the entry's own keys.
JsonStack upToForm(Json entry, int forms)
{
    JsonStack stack = entry;
    for (int form = 0; form < forms; ++form)
        stack = JsonStack(entry["forms"].at(form)).over(stack);
    return stack;
}

// Places the parent first, down to the ground. Only the magnitude of a parent's scale is passed
// on, so a mirrored parent flips neither its children nor their offsets, and its turn does not
// reach them. With size 2, a parent placed at [10, 0, -0.5] lands at (20, 0) with scale -1; its
// child at [4, 6] lands at (24, 6) with scale 1.
void place(PetBone& bone, const JsonStack& keys, Json bones, int depth = 0)
{
    PetBone parent;
    parent.name = bones[bone.name]["on"].asString();
    parent.scale = keys["size"].top().asFloat(1);
    if (depth > kLongestChain)
        throw BadValue(fmt::format("the bone \"{}\" stands on itself", bone.name));
    if (!parent.name.empty())
        place(parent, keys, bones, depth + 1);

    const Json own = keys["place"][bone.name].top();
    bone.parent = parent.name;
    bone.at = parent.at + engine::Vec2(own.at(0).asFloat(), own.at(1).asFloat()) * std::abs(parent.scale);
    bone.scale = own.at(2).asFloat(1) * std::abs(parent.scale);
    bone.turn = own.at(3).asFloat();
}

void addBones(PetRecipe& recipe, const JsonStack& keys, Json bones)
{
    for (const auto& [name, entry] : bones.members()) {
        PetBone& bone = recipe.bones.emplace_back();
        bone.name = name;
        bone.parts = keys[entry["part"].asView()].top().asString();
        bone.far = entry["far"].asBool();
        for (const Json mood : entry["moods"].elements())
            bone.moods.push_back(mood.asString());
        if (bone.moods.empty())
            bone.moods = {"open"};
        place(bone, keys, bones);
    }
    // Looked up only for the exception, so that an unknown bone under "place" is reported.
    for (const std::string_view name : keys["place"].keys())
        recipe.bone(name);
    for (const std::string_view name : keys["behind"].keys()) {
        // Copied because the erasure removes the original; the index is taken afterwards because
        // it may shift. Putting head behind body in [tail, body, head] gives [tail, head, body].
        const PetBone moved = recipe.bone(name);
        std::erase_if(recipe.bones, [&](const PetBone& bone) { return bone.name == name; });
        const auto index = &recipe.bone(keys["behind"][name].top().asView()) - recipe.bones.data();
        recipe.bones.insert(recipe.bones.begin() + index, moved);
    }
}

PetRecipe readForm(Json family, int form, Json anatomy)
{
    const JsonStack own = upToForm(family, form + 1);
    // Counts from 1 and decides how many forms of the build and of the common keys apply. A family
    // may state it to differ from the form's position.
    const int age = own["age"].top().asInt(form + 1);
    const JsonStack keys = own.over(upToForm(entryOf(anatomy["builds"], own, "build"), age))
                               .over(entryOf(anatomy["elements"], own, "element"))
                               .over(upToForm(anatomy["common"], age));
    PetRecipe recipe;
    recipe.rig = keys["rig"].top().asString();
    recipe.variables.emplace_back("age", std::to_string(age));
    for (const std::string_view key : keys.keys()) {
        const Json value = keys[key].top();
        if (key != "age" && (value.isString() || value.isNumber()))
            recipe.variables.emplace_back(key, value.isString() ? value.asString() : value.dump());
    }
    addBones(recipe, keys, anatomy["bones"]);
    return recipe;
}

} // namespace

const PetBone& PetRecipe::bone(std::string_view name) const
{
    const auto found = std::ranges::find(bones, name, &PetBone::name);
    if (found == bones.end())
        throw BadValue(fmt::format("there is no bone \"{}\"", name));
    return *found;
}

// `line` is left out, so moving a family within its file keeps the cached results. A new field
// that changes the pictures must be added here, since cache keys contain this text.
std::string PetRecipe::fingerprint() const
{
    std::string text = pid + ' ' + rig;
    for (const auto& [name, value] : variables)
        text += fmt::format(" {}={}", name, value);
    for (const PetBone& bone : bones)
        text += fmt::format("\n{} {} {} {} {} {} {} {} {}", bone.name, bone.parent, bone.parts,
                            fmt::join(bone.moods, ","), bone.far, bone.at.x, bone.at.y, bone.scale, bone.turn);
    return text;
}

std::vector<PetRecipe> readPetRecipes(const engine::JsonDocument& recipes, Json anatomy)
{
    std::vector<PetRecipe> all;
    for (const engine::Json::Member& family : recipes.root().members()) {
        const int line = recipes.lineOf(family.key);
        // A family without a list of forms still gives one pet; three forms of "p048" give p048a,
        // p048b and p048c.
        const int forms = std::max(1, static_cast<int>(family.value["forms"].size()));
        for (int form = 0; form < forms; ++form) {
            all.push_back(atLine(kPetRecipeFile, line, [&] { return readForm(family.value, form, anatomy); }));
            all.back().pid = fmt::format("{}{:c}", family.key, 'a' + form);
            all.back().line = line;
        }
    }
    return all;
}

} // namespace pack
