#pragma once

#include <string>

/// Where the game finds the outside world. The defaults point at the local server; the launcher fills in the rest
/// before the application starts.
struct Settings {
    /// A dotted IPv4 address.
    std::string serverListHost = "127.0.0.1";
    int serverListPort = 1130;

    /// Addresses without a trailing slash; the game adds the paths.
    std::string mapService = "http://127.0.0.1:1132";
    std::string paymentAddress = "http://127.0.0.1:1132";

    /// The place that the desktop reports in place of a phone's location.
    double latitude = 31.245328;
    double longitude = 121.49159;

    std::string analyticsId = "00000000000000000000000000000000";

    /// The number that the channel's operator gave the game.
    int channelGameId = 1;

    /// The ticket that the channel gets for an account of the game's own. Empty accepts no such account.
    std::string gameAccountSid;

    /// Fills in the account name of the channel's login.
    std::string account;

    /// Takes "HOST" or "HOST:PORT"; false, and no change, when the host is no dotted address or the port no port.
    bool setServerList(const std::string& address);
    std::string serverList() const;

    /// Takes "LAT,LON" in degrees; false, and no change, when that is no place on Earth.
    bool setLocation(const std::string& place);
    std::string location() const;
};

Settings& settings();
