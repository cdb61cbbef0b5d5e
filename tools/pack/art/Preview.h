#pragma once

#include "tools/pack/Build.h"

namespace pack {

/// Which pictures a contact sheet shows, and how large.
struct PreviewOptions {
    /// An art source or a folder of them.
    std::string path;
    std::string match;
    double zoom = 1;
};

/// Writes a contact sheet of the pictures with their names to the PNG file `folders.output`.
void writePreview(const Folders& folders, const PreviewOptions& options);

} // namespace pack
