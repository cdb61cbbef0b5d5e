#pragma once

#include <string>
#include <string_view>

/// The desktop channel has no accounts of its own: its sid only carries the name that the player typed, and the local
/// server reads the nickname back out of it.
inline constexpr std::string_view kDesktopSidPrefix = "desktop:";

inline std::string desktopSid(std::string_view accountName)
{
    return std::string(kDesktopSidPrefix).append(accountName);
}
