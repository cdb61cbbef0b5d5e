/*
 * Points the engine's writable root and wall clock at a temporary folder and a manual clock, and
 * undoes both on destruction. `active` holds a single sandbox, so two must not live at once.
 */
#include "tests/support/Sandbox.h"

#include "engine/base/Files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace {

Sandbox* active = nullptr;

} // namespace

Sandbox::Sandbox() : realPack_(engine::files::packRoot())
{
    root_ = (std::filesystem::temp_directory_path() / "roamlings-XXXXXX").string();
    // `mkdtemp` replaces the six X's in place, so they must still end the string; the separator
    // follows only afterwards.
    if (!mkdtemp(root_.data()))
        throw std::runtime_error("cannot create a temporary folder");
    root_ += '/';
    engine::files::setWritableRoot(root_ + "writable");
    engine::setWallClock(&clock_);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    active = this;
}

Sandbox::~Sandbox()
{
    active = nullptr;
    engine::setWallClock(nullptr);
    engine::files::setPackRoot(realPack_);
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

Sandbox& Sandbox::current()
{
    // Needs a living sandbox, as the pointer is null otherwise.
    return *active;
}

std::string Sandbox::makeFolder(const std::string& name) const
{
    std::filesystem::create_directories(root_ + name);
    return root_ + name + '/';
}

void Sandbox::useEmptyPack() const
{
    engine::files::setPackRoot(makeFolder("pack"));
}

void Sandbox::put(const std::string& path, const std::string& content) const
{
    const std::filesystem::path file = engine::files::fullPath(path);
    // This also stops a relative path while the real pack is still set.
    if (!file.string().starts_with(root_))
        throw std::runtime_error(file.string() + " lies outside the sandbox");
    std::filesystem::create_directories(file.parent_path());
    if (!engine::files::write(file.string(), content))
        throw std::runtime_error("cannot write " + file.string());
}
