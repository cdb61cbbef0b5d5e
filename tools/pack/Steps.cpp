/*
 * Runs the build steps in a fixed order and skips them all when a stamp shows that nothing has
 * changed. The stamp combines the size and date of this program with fingerprints of the source
 * and output folders.
 */
#include "tools/pack/Steps.h"

#include "tools/pack/Disk.h"
#include "tools/pack/Json.h"
#include "tools/pack/Layouts.h"
#include "tools/pack/art/ArtStep.h"
#include "tools/pack/bones/BoneStep.h"
#include "tools/pack/pets/PetStep.h"
#include "tools/pack/sound/SoundStep.h"
#include "tools/pack/tables/TablesStep.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace pack {

namespace {

void copyTheRest(Build& build)
{
    for (const std::string& source : build.unreadSources()) {
        if (source.ends_with(".md"))
            continue;
        const std::string bytes = build.read(source);
        // The parsed result is dropped; parsing only makes a broken file stop the build.
        if (source.ends_with(".json") || source.ends_with(".ExportJson") || source.ends_with(".plist"))
            parseJson(source, bytes);
        build.write(source, bytes);
    }
}

// In order: a step sees the sources that earlier ones generated.
constexpr void (*kSteps[])(Build&) = {
    buildTables, buildTexts, buildPets, buildBones, buildArt, buildLayouts, buildSounds, copyTheRest,
};

std::string describeFile(const std::string& path)
{
    return fmt::format("{} {}\n", fs::file_size(path), fs::last_write_time(path).time_since_epoch().count());
}

// Changes whenever a file below the folder is added, removed or written.
std::string fingerprint(const std::string& folder)
{
    // The listing is sorted, so the digest does not depend on the order in which the disk returns
    // files.
    std::string listing;
    const std::string below = folder + '/';
    for (const std::string& file : listFiles(folder))
        listing += file + ' ' + describeFile(below + file);
    return digest(listing);
}

} // namespace

bool buildPack(const Folders& folders)
{
    // The leading dot hides the stamp from listFiles(), so it does not enter the fingerprint of
    // the output it describes.
    const std::string stampPath = folders.output + "/.stamp";
    const std::string inputs = describeFile("/proc/self/exe") + fingerprint(folders.source);
    const auto stamp = loadFile(stampPath);
    if (stamp == inputs + fingerprint(folders.output))
        return false;
    // Stale files are deleted, so a mistyped output folder must not get that far.
    if (!stamp && !listFiles(folders.output).empty())
        throw std::runtime_error(fmt::format("{} is neither empty nor a pack", folders.output));

    Build build(folders);
    // This text matches no fingerprint, so a build that stops halfway runs again, and its presence
    // marks the folder as a pack. The Build comes first, so a missing source folder throws before
    // anything is written.
    storeFile(stampPath, "unfinished");
    for (const auto step : kSteps)
        step(build);
    build.removeStaleOutputs();
    // The inputs were taken before the steps ran, so a source edited meanwhile leads to another
    // build.
    storeFile(stampPath, inputs + fingerprint(folders.output));
    return true;
}

} // namespace pack
