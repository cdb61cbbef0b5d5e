/*
 * Plays the channel's part on the desktop with dialogs for login, account, payment and leaving,
 * and answers through the caller's callbacks. The static methods share one Channel state: initSDK
 * sets the log level and whether logout is allowed, login stores the name from which getSid builds
 * the sid, and logout in the account dialog clears the login again. createFloatButton has to store
 * its callback before showFloatButton shows the button that opens that dialog. pay only makes up a
 * bill id.
 */
#include "platform/CQuvoGameSdk.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextEntry.h"
#include "pb/DesktopBill.h"
#include "pb/DesktopSid.h"
#include "platform/Settings.h"
#include "platform/channel/ChannelDialog.h"
#include "platform/channel/FloatButton.h"

#include <cmath>

using namespace engine;

namespace quvogamesdk {
namespace {

// A line is logged when the level that was set is at least its own: level 2 shows results, level 3
// calls as well.
constexpr int kLogResults = 2;
constexpr int kLogCalls = 3;
/// The way of payment that the desktop reports.
constexpr int kDesktopWay = 1;
/// A bill's serial is the second that it was paid in, times this, plus a running count.
constexpr long long kBillsPerSecond = 1000;

struct Channel {
    int logLevel = 0;
    bool allowLogout = false;
    bool loggedIn = false;
    /// The last name that was used, which the next login suggests.
    std::string account;
    CQuvoGameSdk::Callback onLogout = nullptr;
    CQuvoGameSdk::Callback onFloatEvent = nullptr;
};

// Created on first use, so the setters work before initSDK too.
Channel& channel()
{
    static Channel state;
    return state;
}

void trace(int level, std::string_view line)
{
    if (channel().logLevel >= level)
        engine::log("channel: {}", line);
}

void report(CQuvoGameSdk::Callback callback, Result code, const char* message)
{
    if (callback)
        callback(code, message);
}

// Strips spaces only, not tabs. For " Ann Lee " the first letter is at 1 and the last at 7, which
// makes 7 characters. Text of nothing but spaces gives "", where substr would throw.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

void openAccountDialog()
{
    const auto closed = [] { report(channel().onFloatEvent, kSdkClosed, "closed"); };
    ChannelDialog* dialog = ChannelDialog::open("account", closed);
    if (!dialog)
        return;
    if (auto* name = dialog->findByName<Text>("channel_name"))
        name->setText(channel().account);
    dialog->closeOn("channel_back", closed);
    dialog->closeOn("channel_logout", [closed] {
        // Cleared before the report, so that getSid is already empty when the logout callback
        // runs. The name stays as the next login's suggestion.
        channel().loggedIn = false;
        report(channel().onLogout, kSuccess, "logged out");
        closed();
    });
    if (auto* logout = dialog->findByName<Widget>("channel_logout"))
        logout->setEnabled(channel().allowLogout && channel().loggedIn);
    report(channel().onFloatEvent, kSdkOpened, "opened");
}

} // namespace

void CQuvoGameSdk::setLogLevel(int level)
{
    channel().logLevel = level;
}

void CQuvoGameSdk::setOrientation(int orientation)
{
    trace(kLogCalls, fmt::format("orientation {}; the desktop's dialogs follow the window", orientation));
}

void CQuvoGameSdk::setLogoutCallback(Callback onLogout)
{
    channel().onLogout = onLogout;
}

void CQuvoGameSdk::initSDK(bool, int logLevel, int cpId, int gameId, int serverId, const std::string& serverName, bool,
                           bool allowLogout, Callback onResult)
{
    setLogLevel(logLevel);
    channel().allowLogout = allowLogout;
    trace(kLogCalls, fmt::format("game {} of maker {} on server {} ({})", gameId, cpId, serverId, serverName));
    // Either answer arrives before initSDK returns, so the caller must have ready whatever its
    // callback uses.
    if (gameId < 0)
        return report(onResult, kNotInitialised, "no such game");
    report(onResult, kSuccess, "ready");
}

void CQuvoGameSdk::login(bool, const std::string&, Callback onResult, GameAccountCallback)
{
    ChannelDialog* dialog = ChannelDialog::open("login", [onResult] { report(onResult, kLoginClosed, "closed"); });
    auto* entry = dialog ? dialog->findByName<TextEntry>("channel_account") : nullptr;
    if (!entry)
        return;

    const auto submit = [dialog, entry, onResult] {
        const std::string name = trimmed(entry->text());
        // A blank name keeps the dialog open and puts the focus back into the field.
        if (name.empty())
            return entry->focus();
        // Set before the report, so that the callback can call getSid at once.
        channel().account = name;
        channel().loggedIn = true;
        dialog->removeFromParent();
        report(onResult, kSuccess, "logged in");
    };
    dialog->onTap("channel_login", submit);
    entry->setEditHandler([submit](TextEntry* sender, EditEvent event) {
        if (event == EditEvent::Returned && !trimmed(sender->text()).empty())
            submit();
    });
    // A name used since the program started wins over the one in the settings.
    entry->setText(channel().account.empty() ? settings().account : channel().account);
    entry->focus();
}

std::string CQuvoGameSdk::getSid()
{
    // The flag decides, not the name, because the name outlives a logout.
    return channel().loggedIn ? desktopSid(channel().account) : "";
}

void CQuvoGameSdk::createFloatButton(Callback onEvent)
{
    channel().onFloatEvent = onEvent;
}

void CQuvoGameSdk::showFloatButton(float x, float y, bool visible)
{
    // Percentages become fractions and y is turned over: (10, 25) gives (0.1, 0.75). Without a
    // stored callback the button stays hidden.
    if (visible && channel().onFloatEvent)
        FloatButton::show({x / 100, 1 - y / 100}, openAccountDialog);
    else
        FloatButton::hide();
}

void CQuvoGameSdk::destroyFloatButton()
{
    // An account dialog that is still open looks the callback up when it closes, so it reports
    // nothing after this.
    channel().onFloatEvent = nullptr;
    FloatButton::hide();
}

void CQuvoGameSdk::submitExtendData(const std::string& kind, const std::string& data)
{
    trace(kLogResults, fmt::format("{} {}", kind, data));
}

void CQuvoGameSdk::exitSDK(Callback onResult)
{
    // On a phone the channel's dialogs lie above the game and take the back key themselves.
    if (ChannelDialog* shown = ChannelDialog::shown())
        return shown->dismiss();

    // Dismissing the question counts as staying. When another dialog was open instead, onResult
    // has not been called at all.
    const auto cancelled = [onResult] { report(onResult, kExitCancelled, "cancelled"); };
    if (ChannelDialog* dialog = ChannelDialog::open("exit", cancelled)) {
        dialog->closeOn("channel_stay", cancelled);
        dialog->closeOn("channel_leave", [onResult] { report(onResult, kExitConfirmed, "confirmed"); });
    }
}

void CQuvoGameSdk::pay(bool, float price, int serverId, const char* playerId, const char* playerName,
                       const char* playerLevel, const char*, const char*, const char*, PayCallback onResult)
{
    // A copy, because the pay button runs after this call has returned, when the caller's text may
    // be gone. Null becomes "", as a std::string must not be built from null.
    const std::string player = playerId ? playerId : "";
    trace(kLogCalls, fmt::format("pay {:.2f} on server {} for player {} at level {}", price, serverId, player,
                                 playerLevel ? playerLevel : ""));
    const auto cancelled = [onResult, price] {
        if (onResult)
            onResult(kPayCancelled, "", price, 0, "");
    };
    ChannelDialog* dialog = ChannelDialog::open("pay", cancelled);
    if (!dialog)
        return;
    if (auto* amount = dialog->findByName<Text>("channel_price"))
        amount->setText(fmt::format("¥{:.2f}", price));
    if (auto* name = dialog->findByName<Text>("channel_payer"))
        name->setText(playerName ? playerName : "");
    dialog->closeOn("channel_cancel", cancelled);
    dialog->closeOn("channel_pay", [onResult, price, player] {
        static long long serial = 0;
        // The time keeps serials apart across restarts, the count within a second: the first bill
        // in second 1,700,000,000 gets 1700000000001. The price is rounded to a whole amount, so
        // 5.99 is billed as 6, and one below 0.5 becomes 0, which readDesktopBill refuses.
        const std::string bill =
            desktopBill(player, static_cast<int>(std::lround(price)),
                        static_cast<long long>(wallClock().now()) * kBillsPerSecond + ++serial % kBillsPerSecond);
        // The text lives only until this handler returns, so a receiver that keeps the id must
        // copy it.
        if (onResult)
            onResult(kSuccess, bill.c_str(), price, kDesktopWay, "desktop");
    });
}

} // namespace quvogamesdk
