/*
 * Expands family files into one animation source per member, parses all animations and then writes
 * them with the .json files they may include. The texts are gathered in one map first, so that
 * validation can follow an include without going back to the build. Families are handled before
 * the animations are listed, since they add to them.
 */
#include "tools/pack/bones/BoneStep.h"

#include "engine/anim/format/SkeletonReader.h"
#include "tools/pack/Parallel.h"

namespace pack {

namespace {

constexpr std::string_view kFolder = "bones/";

void addFamily(Build& build, const std::string& source, const std::string& text)
{
    const engine::JsonDocument document(text, engine::JsonDocument::Syntax::HandWritten);
    if (!document.ok())
        throw SourceError(source, document.errorLine(), document.error());
    const auto members = document.root()["family"].members();
    if (members.empty())
        throw SourceError(source, 1, "the family has no members");
    // A member p1 in bones/pets/a.family.json gives bones/pets/p1.ExportJson, which includes
    // "pets/a.family.json": the include path leaves out the bones/ folder.
    for (const auto& member : members)
        build.addSource(fmt::format("{}{}.ExportJson", source.substr(0, source.rfind('/') + 1), member.key),
                        fmt::format("{{\"include\":{}}}\n", engine::jsonQuoted(source.substr(kFolder.size()))));
}

void validate(const std::string& source, const std::map<std::string, std::string>& texts)
{
    try {
        engine::readSkeleton(source, [&](const std::string& path) {
            const auto found = texts.find(path);
            return found == texts.end() ? std::nullopt : std::optional(found->second);
        });
    } catch (const engine::SkeletonError& error) {
        // The fault is reported at the file the reader names, which may be an included one and not
        // `source`.
        throw SourceError(error.file, error.line, error.what());
    }
}

} // namespace

void buildBones(Build& build)
{
    std::map<std::string, std::string> texts;
    for (const std::string& source : build.sources("bones", ".json")) {
        texts[source] = build.read(source);
        if (source.ends_with(".family.json"))
            addFamily(build, source, texts[source]);
    }
    const std::vector<std::string> animations = build.sources("bones", ".ExportJson");
    for (const std::string& source : animations)
        texts[source] = build.read(source);

    // The map is complete by now and the parallel calls only read it, so they need no lock.
    parallelFor(animations.size(), [&](std::size_t index) { validate(animations[index], texts); });
    for (const auto& [source, text] : texts)
        build.write(source, text);
}

} // namespace pack
