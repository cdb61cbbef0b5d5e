#include "tools/pack/pets/PetStep.h"

#include "tools/pack/Disk.h"
#include "tools/pack/Parallel.h"
#include "tools/pack/art/ArtStep.h"
#include "tools/pack/pets/PetArtist.h"

namespace pack {

namespace {

// Raise this when a change to the builder alters the pets, so that cached ones are drawn again.
constexpr int kPetVersion = 2;

engine::JsonDocument readDocument(Build& build, const std::string& source)
{
    engine::JsonDocument document(build.read(source), engine::JsonDocument::Syntax::HandWritten);
    if (!document.ok())
        throw SourceError(source, document.errorLine(), document.error());
    return document;
}

// A pet is cached whole: merely expanding the templates of all of them takes seconds.
void addPet(Build& build, const PetRecipe& recipe, const Definitions& parts, const std::string& partsKey)
{
    const std::string stem = "bones/pets/" + recipe.pid;
    std::map<std::string, std::string> files;
    const auto make = [&] {
        const PetArt art = drawPet(recipe, parts);
        const PackedSheet sheet = packSheet(build, stem, art.frames);
        files = {{".png", sheet.texture}, {".plist", sheet.description}, {".ExportJson", art.skeleton}};
    };
    for (const char* ending : {".png", ".plist", ".ExportJson"}) {
        const std::string key = fmt::format("pet {} {} {} {}", kPetVersion, ending, partsKey, recipe.fingerprint());
        build.addSource(stem + ending, build.cached(key, [&] {
            if (files.empty())
                make();
            return files[ending];
        }));
    }
}

} // namespace

void buildPets(Build& build)
{
    if (!build.has(kPetRecipeFile))
        return;
    std::vector<Element> files;
    std::string partsKey;
    for (const std::string& source : build.sources("pets", ".svg")) {
        const std::string text = build.read(source);
        files.push_back(parseXml(source, text));
        partsKey += digest(text);
    }
    const Definitions parts = loadLibrary(files);
    const std::vector<PetRecipe> recipes =
        readPetRecipes(readDocument(build, kPetRecipeFile), readDocument(build, "pets/anatomy.json").root());
    parallelFor(recipes.size(), [&](std::size_t index) { addPet(build, recipes[index], parts, partsKey); });
}

} // namespace pack
