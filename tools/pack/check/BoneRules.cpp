/*
 * Reads all skeletal animations of the pack into one map, then looks up what their bones name:
 * pictures through the checker, inner animations in the map itself. The reading has to finish
 * first because an animation may refer to one that sorts after it. Pets are also held to a fixed
 * list of movements.
 */
#include "tools/pack/check/BoneRules.h"

#include "engine/anim/format/SkeletonReader.h"

#include <fmt/format.h>

#include <set>

namespace pack {

namespace {

using Skeletons = std::map<std::string, engine::SkeletonData>;

// A fight waits for these to complete, so one that a pet lacks would hang it.
constexpr const char* kPetMovements[] = {"stand", "run",  "attack01", "attack02", "magic",
                                         "hurt",  "dead", "power",    "alpha"};

Skeletons readAll(Checker& checker)
{
    Skeletons all;
    for (const std::string& file : checker.files("bones", ".ExportJson")) {
        try {
            // If the reader throws, nothing is stored, so animations that use the faulty file will
            // report it as missing too.
            all[file] = engine::readSkeleton(file, checker.reader());
        } catch (const engine::SkeletonError& error) {
            checker.fail(error.file, error.what());
        }
    }
    return all;
}

bool isPicture(const Checker& checker, const std::string& name)
{
    // The fill name stands for no picture and is accepted without a lookup.
    return name == engine::SkeletonData::kFill || checker.hasPicture(name);
}

void findMissing(const Checker& checker, const Skeletons& all, const engine::SkeletonData& data,
                 const engine::Bone& bone, std::set<std::string>& missing)
{
    for (const int index : bone.namesOf(engine::Channel::Picture))
        if (!isPicture(checker, data.names[index]))
            missing.insert("picture " + data.names[index]);

    const auto inner = all.find(bone.skeleton);
    if (inner == all.end() && !bone.skeleton.empty())
        missing.insert("animation " + bone.skeleton);
    // A bone without a found inner animation has nothing to play, so any movement it names counts
    // as missing.
    for (const int index : bone.namesOf(engine::Channel::Play))
        if (inner == all.end() || !inner->second.find(data.names[index]))
            missing.insert("inner movement " + data.names[index]);
}

} // namespace

void checkBones(Checker& checker)
{
    const Skeletons all = readAll(checker);
    for (const auto& [file, data] : all) {
        // The set merges what several bones or movements lack, so a file gets one fault for each
        // missing thing.
        std::set<std::string> missing;
        for (const engine::Movement& movement : data.movements)
            for (const engine::Bone& bone : movement.bones)
                findMissing(checker, all, data, bone, missing);
        for (const char* movement : kPetMovements)
            if (file.starts_with("bones/pets/") && !data.find(movement))
                missing.insert(fmt::format("movement {}", movement));
        for (const std::string& what : missing)
            checker.fail(file, fmt::format("the {} is missing", what));
    }
}

} // namespace pack
