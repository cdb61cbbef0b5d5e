#pragma once

#include "engine/base/Geometry.h"

#include <string>

/// What the launcher itself was asked for.
struct Launch {
    /// False when the command line only asked for a text, which has been printed.
    bool play = true;
    std::string dataFolder;
    engine::Size windowSize;
    /// The log goes to the terminal as well as to its file.
    bool verbose = false;
};

/// Fills `settings()` from the settings file and then from the flags. Throws std::runtime_error with one line.
Launch readCommandLine(int argc, char** argv);
