/*
 * Keeps the description of each layout file that was read and builds new widgets from it on every
 * load, with the text look-up installed at that time.
 */
#include "engine/ui/Layouts.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/ui/LayoutBuilder.h"
#include "engine/ui/layout/LayoutReader.h"

namespace engine {
namespace {

TextLookUp& textLookUp()
{
    static TextLookUp lookUp = [](const std::string& id, const std::string&) { return id; };
    return lookUp;
}

const WidgetSpec* specOf(const std::string& path)
{
    static LayoutReader reader(files::read);
    static std::map<std::string, WidgetSpec> specs;
    if (const auto known = specs.find(path); known != specs.end())
        return &known->second;
    try {
        // Map entries stay where they are as others are added, so the pointer stays valid. When
        // read() throws, no entry is made and the next load tries the file again.
        return &specs.emplace(path, reader.read(path)).first->second;
    } catch (const LayoutError& error) {
        log("{}:{}: {}", *error.origin.file, error.origin.line, error.what());
        reportMissing(path);
        return nullptr;
    }
}

} // namespace

void setLayoutTextLookUp(TextLookUp lookUp)
{
    textLookUp() = std::move(lookUp);
}

Widget* loadLayout(const std::string& path)
{
    const WidgetSpec* spec = specOf(path);
    return spec ? buildLayout(*spec, visibleSize(), textLookUp()) : nullptr;
}

} // namespace engine
