#pragma once

#include <map>
#include <memory>
#include <string>

namespace engine {

struct SkeletonData;

/// Keeps the animation files that have been read. Files are named from the pack's root.
class SkeletonLibrary {
public:
    static SkeletonLibrary& instance();

    /// Reads the file on first use. A missing or faulty one is reported and answers null.
    std::shared_ptr<const SkeletonData> load(const std::string& file);

    /// Reports nothing.
    bool exists(const std::string& file) const;

private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> loaded_;
};

} // namespace engine
