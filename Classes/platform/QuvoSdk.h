#pragma once

#include "platform/CQuvoGameSdk.h"

#include <string>

/// The game's settings for the channel, and what it knows of the channel's state.
class QuvoSdk {
public:
    static constexpr bool s_debugMode = false;
    static constexpr int s_loglevel = 2;
    static constexpr int s_cpid = 0;
    static constexpr int s_serverid = 0;
    static constexpr const char* s_servername = "正式环境参数";
    static constexpr bool s_enablePayHistory = true;
    static constexpr bool s_enableLogout = false;
    static constexpr int s_orientation = 0;
    /// Taken from the settings by `start`.
    static inline int s_gameid = 0;

    static inline bool s_inited = false;
    static inline int s_initRetryTimes = 0;
    static inline bool s_logined = false;
    /// The login ticket: a secret, never to be logged.
    static inline std::string s_sid;
    /// The recharge-shop entry of the charge under way.
    static inline int s_shop_id = 0;

    /// Configures and initialises the SDK.
    static void start();
};

/// What the SDK calls back. The callbacks that talk to the game server are declared beside their screens.
namespace QuvoSdkCallback {

/// Tries again after a failure, nine times at most.
void init_callback(int code, const char* msg);
void logout_callback(int code, const char* msg);
void floatMenu_callback(int code, const char* msg);
/// Ends the application once the player has confirmed.
void exit_callback(int code, const char* msg);

} // namespace QuvoSdkCallback
