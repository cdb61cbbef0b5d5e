/*
 * Reads the layouts with the game's own reader and copies each file into the pack as the reader
 * asks for it.
 */
#include "tools/pack/Layouts.h"

#include "engine/ui/layout/LayoutReader.h"
#include "tools/pack/Build.h"

namespace pack {

void buildLayouts(Build& build)
{
    engine::LayoutReader reader([&build](const std::string& source) -> std::optional<std::string> {
        if (!build.has(source))
            return std::nullopt;
        std::string text = build.read(source);
        // write() refuses a second copy, so the one reader shared by all layouts must fetch each
        // file only once.
        build.write(source, text);
        return text;
    });
    try {
        for (const std::string& layout : build.sources("controls", ".ExportJson"))
            reader.read(layout);
    } catch (const engine::LayoutError& error) {
        throw SourceError(*error.origin.file, error.origin.line, error.what());
    }
}

} // namespace pack
