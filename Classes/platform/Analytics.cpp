/*
 * Turns analytics calls into lines of JSON at the end of a local log. The public methods only
 * choose a call name, a subject and string details; record formats and writes them. TDCCAccount
 * keeps the player's name between calls, so setAccount comes before its setters, and onStart sets
 * an overgrown log aside before it writes its own line.
 */
#include "platform/Analytics.h"

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>

using engine::jsonQuoted;
using Parameters = TDCCGameAnalytics::Parameters;

namespace {

/// A log that has grown beyond this is set aside at the next start.
constexpr std::uintmax_t kLargestLog = 1 << 20;

// While this is null, the start line has no "java" entry.
JavaVM_* javaMachine = nullptr;

// `call` goes into the line without escaping, so it must be a plain word. Details are written as
// strings, numbers too: a use of 3 pieces ends in "with":{"amount":"3"}.
void record(std::string_view call, const std::string& subject, const Parameters& details = {})
{
    std::string values;
    for (const auto& [key, value] : details)
        values += fmt::format("{}{}:{}", values.empty() ? "" : ",", jsonQuoted(key), jsonQuoted(value));
    // The temporary stream closes at the end of the statement, so the line is flushed before the
    // caller goes on. If the file cannot be opened, the line is dropped silently.
    std::ofstream(TDCCGameAnalytics::logPath(), std::ios::app)
        << fmt::format(R"({{"time":{},"call":"{}","name":{},"with":{{{}}}}})", engine::wallClock().now(), call,
                       jsonQuoted(subject), values)
        << '\n';
}

} // namespace

std::string TDCCGameAnalytics::logPath()
{
    return engine::files::writableRoot() + "analytics.log";
}

void TDCCGameAnalytics::setJavaVm(JavaVM_* machine)
{
    javaMachine = machine;
}

JavaVM_* TDCCGameAnalytics::javaVm()
{
    return javaMachine;
}

void TDCCGameAnalytics::onStart(const std::string& applicationId, const std::string& channel)
{
    std::error_code error;
    // For a missing file, as on the first start, file_size returns the largest possible number,
    // which would pass the comparison; hence the test of `error`. A failed rename is ignored, and
    // logging goes on in the same file.
    if (std::filesystem::file_size(logPath(), error) > kLargestLog && !error)
        std::filesystem::rename(logPath(), logPath() + ".old", error);
    Parameters details = {{"channel", channel}};
    if (javaMachine)
        details["java"] = "attached";
    record("start", applicationId, details);
}

void TDCCGameAnalytics::onEvent(const std::string& name, const Parameters& parameters)
{
    record("event", name, parameters);
}

TDCCAccount* TDCCAccount::setAccount(const std::string& name)
{
    // There is one account object, so a pointer from an earlier call reports under the new name
    // from here on.
    static TDCCAccount account;
    account.name_ = name;
    record("account", name);
    return &account;
}

void TDCCAccount::setAccountType(int type)
{
    record("account", name_, {{"type", std::to_string(type)}});
}

void TDCCAccount::setGameServer(const std::string& server)
{
    record("account", name_, {{"server", server}});
}

void TDCCAccount::setLevel(int level)
{
    record("account", name_, {{"level", std::to_string(level)}});
}

void TDCCItem::onUse(const std::string& item, int amount)
{
    record("itemUse", item, {{"amount", std::to_string(amount)}});
}

void TDCCMission::onBegin(const std::string& mission)
{
    record("missionBegin", mission);
}

void TDCCMission::onCompleted(const std::string& mission)
{
    record("missionCompleted", mission);
}

void TDCCMission::onFailed(const std::string& mission, const std::string& cause)
{
    record("missionFailed", mission, {{"cause", cause}});
}

void TDCCVirtualCurrency::onChargeRequest(const std::string& orderId, const std::string& product, double price,
                                          const std::string& currency, double diamonds, const std::string& paymentType)
{
    // The default format keeps 6.5 as it is, where std::to_string would give 6.500000.
    record("chargeRequest", orderId,
           {{"product", product},
            {"price", fmt::format("{}", price)},
            {"currency", currency},
            {"diamonds", fmt::format("{}", diamonds)},
            {"paymentType", paymentType}});
}

void TDCCVirtualCurrency::onChargeSuccess(const std::string& orderId)
{
    // Only the order id ties this line to its charge request, so both calls need the same one.
    record("chargeSuccess", orderId);
}
