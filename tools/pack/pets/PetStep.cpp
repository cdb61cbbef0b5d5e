#include "tools/pack/pets/PetStep.h"

#include "tools/pack/Disk.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/art/ArtStep.h"
#include "tools/pack/pets/PetArtist.h"

#include <algorithm>
#include <optional>

namespace pack {

namespace {

// Raise this when a change to the builder alters the pets, so that cached ones are drawn again.
constexpr int kPetVersion = 6;

engine::JsonDocument readDocument(Build& build, const std::string& source)
{
    engine::JsonDocument document(build.read(source), engine::JsonDocument::Syntax::HandWritten);
    if (!document.ok())
        throw SourceError(source, document.errorLine(), document.error());
    return document;
}

/// Contents by the endings of the files' names.
using Files = std::map<std::string, std::string>;

// Files are cached whole: merely expanding the templates of all pets takes seconds.
void addCached(Build& build, const std::string& stem, std::initializer_list<const char*> endings,
               const std::string& inputs, const std::function<Files()>& make)
{
    Files files;
    for (const char* ending : endings) {
        const std::string key = fmt::format("pet {} {}{} {}", kPetVersion, stem, ending, inputs);
        build.addSource(stem + ending, build.cached(key, [&] {
            if (files.empty())
                files = make();
            return files[ending];
        }));
    }
}

void addPet(Build& build, const PetRecipe& recipe, const Definitions& parts, const std::string& partsKey)
{
    const std::string stem = "bones/pets/" + recipe.pid;
    addCached(build, stem, {".png", ".plist", ".ExportJson"}, partsKey + recipe.fingerprint(), [&] {
        const PetArt art = drawPet(recipe, parts);
        const PackedSheet sheet = packSheet(build, stem, art.frames);
        return Files{{".png", sheet.texture}, {".plist", sheet.description}, {".ExportJson", art.skeleton}};
    });
}

using DrawFace = Picture (*)(const PetRecipe&, const Definitions&);

// The faces share a sheet, so that a grid of all kinds needs one small texture and none of the pets' own. Their
// silhouettes have one of their own, which stays unloaded until a screen shows a pet not yet seen.
void addFaces(Build& build, const std::string& stem, DrawFace draw, const std::vector<PetRecipe>& recipes,
              const Definitions& parts, std::string inputs)
{
    for (const PetRecipe& recipe : recipes)
        inputs += recipe.fingerprint();
    addCached(build, stem, {".png", ".plist"}, inputs, [&] {
        std::vector<Picture> faces(recipes.size());
        parallelFor(faces.size(), [&](std::size_t index) { faces[index] = draw(recipes[index], parts); });
        const PackedSheet sheet = packSheet(build, stem, faces);
        return Files{{".png", sheet.texture}, {".plist", sheet.description}};
    });
}

/// The parts and recipes of all pets, and a digest of the parts.
struct PetSources {
    Definitions parts;
    std::string partsKey;
    std::vector<PetRecipe> recipes;
};

PetSources readPetSources(Build& build)
{
    PetSources sources;
    std::vector<Element> files;
    for (const std::string& source : build.sources("pets", ".svg")) {
        const std::string text = build.read(source);
        files.push_back(parseXml(source, text));
        sources.partsKey += digest(text);
    }
    sources.parts = loadLibrary(files);
    sources.recipes =
        readPetRecipes(readDocument(build, kPetRecipeFile), readDocument(build, "pets/anatomy.json").root());
    return sources;
}

} // namespace

void buildPets(Build& build)
{
    if (!build.has(kPetRecipeFile))
        return;
    const PetSources sources = readPetSources(build);
    parallelFor(sources.recipes.size(),
                [&](std::size_t index) { addPet(build, sources.recipes[index], sources.parts, sources.partsKey); });
    addFaces(build, "bones/pets/faces", drawPetFace, sources.recipes, sources.parts, sources.partsKey);
    addFaces(build, "bones/pets/silhouettes", drawPetSilhouette, sources.recipes, sources.parts, sources.partsKey);
}

std::vector<Picture> drawPetPictures(Build& build, const std::vector<std::string>& names)
{
    std::vector<Picture> pictures;
    if (!build.has(kPetRecipeFile))
        return pictures;
    std::optional<PetSources> sources;
    for (const std::string& name : names) {
        const bool face = name.starts_with("Face/");
        if ((!face && !name.starts_with("Body/")) || !name.ends_with(".png"))
            continue;
        if (!sources)
            sources = readPetSources(build);
        const std::string pid = name.substr(name.find('/') + 1, name.size() - name.find('/') - 5);
        const auto recipe = std::ranges::find(sources->recipes, pid, &PetRecipe::pid);
        if (recipe == sources->recipes.end())
            continue;
        if (face) {
            pictures.push_back(drawPetFace(*recipe, sources->parts));
            continue;
        }
        PetArt art = drawPet(*recipe, sources->parts);
        const auto body = std::ranges::find(art.frames, name, &Picture::name);
        if (body != art.frames.end())
            pictures.push_back(std::move(*body));
    }
    return pictures;
}

} // namespace pack
