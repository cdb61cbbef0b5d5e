/*
 * Reads the version entries from the resource folder and formats the last one as text.
 */
#include "core/ClientVersion.h"

#include "core/GameSys.h"
#include "engine/base/Files.h"

#include <fmt/core.h>
#include <tinyxml2.h>

std::string getVersionNumber()
{
    const std::string text = engine::files::readResource(GameSys::getDataResDir("versions.xml")).value_or("");
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    const tinyxml2::XMLElement* last =
        tinyxml2::XMLConstHandle(document).FirstChildElement("Versions").LastChildElement().ToElement();
    const auto number = [last](const char* name) { return last ? last->IntAttribute(name) : 0; };
    return fmt::format("{}.{}.{}.{}", number("Title"), number("LargeTitle"), number("MediuTitle"),
                       number("SmailTitle"));
}
