#pragma once

#include <string>

namespace quvogamesdk {

/// The result codes that the channel's callbacks receive.
enum Result {
    kSuccess = 0,
    kNotInitialised = -10,
    kAccountRefused = -201,
    kLoginClosed = -600,
    kSdkOpened = -700,
    kSdkClosed = -701,
    kExitConfirmed = -702,
    kExitCancelled = -703,
    kPayCancelled = -800,
};

/// The channel operator's SDK, in its desktop form: it draws its own dialogs over the running scene and knows a player
/// by the account name alone. Every call returns at once; results come through the callbacks, on the main thread.
class CQuvoGameSdk {
public:
    using Callback = void (*)(int code, const char* message);
    /// Code, the channel's bill id, the amount, and the id and name of the way of payment.
    using PayCallback = void (*)(int code, const char* bill, float amount, int way, const char* wayName);
    /// Checks an account of the game's own and gives its sid.
    using GameAccountCallback = int (*)(const std::string& name, const std::string& password, std::string& sid);

    /// From 0, errors only, to 3, every call.
    static void setLogLevel(int level);
    static void setOrientation(int orientation);
    static void setLogoutCallback(Callback onLogout);
    static void initSDK(bool debugMode, int logLevel, int cpId, int gameId, int serverId, const std::string& serverName,
                        bool payHistory, bool allowLogout, Callback onResult);

    /// The first two arguments and the last are for a game with accounts of its own, which the desktop does not offer.
    static void login(bool gameAccounts, const std::string& gameAccountTitle, Callback onResult,
                      GameAccountCallback checkGameAccount);
    /// Empty while nobody is logged in.
    static std::string getSid();

    static void createFloatButton(Callback onEvent);
    /// The place is in percent of the screen, from its top left. The button docks at the nearer side, in every scene.
    static void showFloatButton(float x, float y, bool visible);
    static void destroyFloatButton();

    static void submitExtendData(const std::string& kind, const std::string& data);
    static void exitSDK(Callback onResult);

    /// Asks the player to pay. The desktop's dialog says that no money moves; paying gives a bill of its own form
    /// (pb/DesktopBill.h), closing it or cancelling gives kPayCancelled. The notify address and the ratio are for the
    /// channel's servers, which the desktop does not have.
    static void pay(bool landscape, float price, int serverId, const char* playerId, const char* playerName,
                    const char* playerLevel, const char* extra, const char* notifyAddress, const char* ratio,
                    PayCallback onResult);
};

} // namespace quvogamesdk
