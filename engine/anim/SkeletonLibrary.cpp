/*
 * Loads each skeleton file once and shares the parsed data among all who ask for it; a file that
 * cannot be read is logged and answered with null.
 */
#include "engine/anim/SkeletonLibrary.h"

#include "engine/anim/format/SkeletonReader.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {

SkeletonLibrary& SkeletonLibrary::instance()
{
    static SkeletonLibrary library;
    return library;
}

std::shared_ptr<const SkeletonData> SkeletonLibrary::load(const std::string& file)
{
    if (const auto known = loaded_.find(file); known != loaded_.end())
        return known->second;
    try {
        // The right side is evaluated first, so a throwing read leaves no empty entry in
        // `loaded_`, and the next call tries the file again.
        return loaded_[file] = std::make_shared<SkeletonData>(readSkeleton(file, files::read));
    } catch (const SkeletonError& error) {
        log("{}:{}: {}", error.file, error.line, error.what());
        reportMissing(file);
        return nullptr;
    }
}

bool SkeletonLibrary::exists(const std::string& file) const
{
    // True also for a file that is present but not yet parsed, so `load` can still answer null for
    // it.
    return loaded_.contains(file) || files::exists(file);
}

} // namespace engine
