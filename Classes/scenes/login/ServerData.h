#pragma once

#include <optional>
#include <string>
#include <vector>

/// A game server of the server list.
struct S_LOGIN_SERVER {
    enum State { kSmooth = 0, kBusy = 1, kMaintenance = 2 };

    std::string name{};
    std::string ip{};
    /// Filled in only by the list's rows.
    std::string stateText{};
    int port = 0;
    int state = kSmooth;

    bool inMaintenance() const { return state == kMaintenance; }
};

/// Writes the list to the writable folder. An empty one leaves the old file.
void SeverSave(const std::vector<S_LOGIN_SERVER>& servers);

/// Empty when the file is missing or damaged.
std::vector<S_LOGIN_SERVER> savedServers();

/// The server that the choice starts with: the one that was entered last, found by its exact name, or else the last of
/// the list. None from an empty list.
std::optional<S_LOGIN_SERVER> preselected(const std::vector<S_LOGIN_SERVER>& servers, const std::string& lastName);
