#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

/// The desktop channel moves no money. Its bill ids say who paid how much, "desktop-bill:PLAYER:AMOUNT:SERIAL", so
/// that the local server can hold a reported bill against the offer that it is reported for.
inline constexpr std::string_view kDesktopBillPrefix = "desktop-bill:";

struct DesktopBill {
    std::string player;
    int amount = 0;
};

inline std::string desktopBill(std::string_view player, int amount, long long serial)
{
    return std::string(kDesktopBillPrefix)
        .append(player)
        .append(":")
        .append(std::to_string(amount))
        .append(":")
        .append(std::to_string(serial));
}

/// Nothing for a bill of any other form.
inline std::optional<DesktopBill> readDesktopBill(std::string_view bill)
{
    if (!bill.starts_with(kDesktopBillPrefix))
        return std::nullopt;
    bill.remove_prefix(kDesktopBillPrefix.size());
    const std::size_t first = bill.find(':');
    const std::size_t second = first == bill.npos ? bill.npos : bill.find(':', first + 1);
    if (first == 0 || second == bill.npos || second + 1 == bill.size())
        return std::nullopt;
    DesktopBill read{std::string(bill.substr(0, first))};
    const std::string_view amount = bill.substr(first + 1, second - first - 1);
    const auto [end, error] = std::from_chars(amount.data(), amount.data() + amount.size(), read.amount);
    if (error != std::errc{} || end != amount.data() + amount.size() || read.amount <= 0)
        return std::nullopt;
    return read;
}
