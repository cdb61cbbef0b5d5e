#pragma once

#include "tools/pack/Disk.h"
#include "tools/pack/Steps.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <unistd.h>

namespace pack {

/// A source folder, a pack and a cache of the test's own.
class PackFixture : public testing::Test {
protected:
    PackFixture() { std::filesystem::create_directories(folders.source); }
    ~PackFixture() override { std::filesystem::remove_all(root); }

    void put(const std::string& source, std::string_view text) { storeFile(folders.source + '/' + source, text); }
    std::string output(const std::string& path) const { return loadFile(folders.output + '/' + path).value_or(""); }

    /// Builds, and gives the message of the error if there is one.
    std::string buildError() const
    {
        try {
            buildPack(folders);
            return "";
        } catch (const std::exception& error) {
            return error.what();
        }
    }

    const std::string root = fmt::format("{}pack-test-{}", testing::TempDir(), getpid());
    Folders folders{root + "/source", root + "/pack", root + "/cache"};
};

} // namespace pack
