#pragma once

#include "engine/base/Clock.h"

#include <string>

/// Cuts the process off from the machine while it lives: a temporary writable folder, a clock that only moves when
/// told to, no display and no sound device. Every test and every journey runs in one.
class Sandbox {
public:
    Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    static Sandbox& current();

    engine::ManualClock& clock() { return clock_; }

    /// A new, empty folder of that name, ending in a separator.
    std::string makeFolder(const std::string& name) const;

    /// Makes an empty folder the resource pack, for tests that bring their own resources.
    void useEmptyPack() const;

    /// Writes a file and its folders. A relative path goes into the pack, after `useEmptyPack` only.
    void put(const std::string& path, const std::string& content) const;

private:
    std::string root_;
    std::string realPack_;
    engine::ManualClock clock_;
};
