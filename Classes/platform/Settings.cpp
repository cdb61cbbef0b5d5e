/*
 * Reads the server address and the location from text and writes them back in the same form. Each
 * setter checks the whole text before it assigns anything, so a refused text leaves the old values
 * in place.
 */
#include "platform/Settings.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace {

template <class Number>
bool parseWhole(std::string_view text, Number& number)
{
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must fill the text: "80x", an empty text and a value too large for the type are
    // all refused.
    return error == std::errc() && end == text.end();
}

} // namespace

bool Settings::setServerList(const std::string& address)
{
    const std::size_t colon = address.find(':');
    const std::string host = address.substr(0, colon);
    // Without a port the default applies, not the one set earlier. The 16-bit type makes parsing
    // refuse 70000.
    auto port = static_cast<std::uint16_t>(Settings().serverListPort);
    in_addr parsed{};
    if (inet_pton(AF_INET, host.c_str(), &parsed) != 1)
        return false;
    if (colon != std::string::npos && (!parseWhole(address.substr(colon + 1), port) || port == 0))
        return false;
    serverListHost = host;
    serverListPort = port;
    return true;
}

std::string Settings::serverList() const
{
    return fmt::format("{}:{}", serverListHost, serverListPort);
}

bool Settings::setLocation(const std::string& place)
{
    const std::size_t comma = place.find(',');
    double north = 0;
    double east = 0;
    if (comma == std::string::npos || !parseWhole(place.substr(0, comma), north) ||
        !parseWhole(place.substr(comma + 1), east))
        return false;
    // A parsed "nan" fails these comparisons too and is refused.
    const bool onEarth = std::abs(north) <= 90 && std::abs(east) <= 180;
    if (onEarth) {
        latitude = north;
        longitude = east;
    }
    return onEarth;
}

std::string Settings::location() const
{
    return fmt::format("{},{}", latitude, longitude);
}

Settings& settings()
{
    // Made on the first call; all callers share and change this one object.
    static Settings instance;
    return instance;
}
