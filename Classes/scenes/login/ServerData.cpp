/*
 * Keeps the server list in an XML file and picks the server to offer first. SeverSave and
 * savedServers each spell out the element and attribute names, so a change to one needs the same
 * change in the other; preselected works on a list in memory and touches no file.
 */
#include "scenes/login/ServerData.h"

#include "core/GameSys.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <tinyxml2.h>

#include <algorithm>

namespace {

std::string filePath()
{
    return GameSys::getWriteResDir("ServerData.xml");
}

std::string textOf(const tinyxml2::XMLElement& element, const char* attribute)
{
    // A missing attribute gives null, from which a std::string must not be built.
    const char* text = element.Attribute(attribute);
    return text ? text : "";
}

} // namespace

void SeverSave(const std::vector<S_LOGIN_SERVER>& servers)
{
    // An empty list is not written, so the one saved before survives.
    if (servers.empty())
        return;
    tinyxml2::XMLPrinter printer;
    printer.OpenElement("Servers");
    for (const S_LOGIN_SERVER& server : servers) {
        printer.OpenElement("Server");
        printer.PushAttribute("Name", server.name.c_str());
        printer.PushAttribute("IP", server.ip.c_str());
        printer.PushAttribute("Port", server.port);
        printer.PushAttribute("State", server.state);
        printer.CloseElement();
    }
    printer.CloseElement();
    if (!engine::files::write(filePath(), printer.CStr()))
        engine::log("cannot write {}", filePath());
}

std::vector<S_LOGIN_SERVER> savedServers()
{
    tinyxml2::XMLDocument document;
    // A file that cannot be read is parsed as empty text, which has no root and so yields an empty
    // list.
    document.Parse(engine::files::read(filePath()).value_or("").c_str());
    const tinyxml2::XMLElement* root = document.FirstChildElement("Servers");

    std::vector<S_LOGIN_SERVER> servers;
    for (auto* row = root ? root->FirstChildElement("Server") : nullptr; row; row = row->NextSiblingElement("Server")) {
        // A number that is missing or malformed becomes 0.
        servers.push_back({.name = textOf(*row, "Name"),
                           .ip = textOf(*row, "IP"),
                           .port = row->IntAttribute("Port"),
                           .state = row->IntAttribute("State")});
    }
    return servers;
}

// With servers A, B and C, the last name B gives B and an unknown name gives C. Among equal names
// the first one wins.
std::optional<S_LOGIN_SERVER> preselected(const std::vector<S_LOGIN_SERVER>& servers, const std::string& lastName)
{
    if (servers.empty())
        return std::nullopt;
    const auto last = std::ranges::find(servers, lastName, &S_LOGIN_SERVER::name);
    return last != servers.end() ? *last : servers.back();
}
