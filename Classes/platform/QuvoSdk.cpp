/*
 * Starts the channel's SDK with the game's constants and keeps the state in QuvoSdk in step with
 * what the SDK reports. `start` sets the SDK up and asks for initialisation; from then on the
 * callbacks drive everything, and `init_callback` asks again after a failure.
 */
#include "platform/QuvoSdk.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "platform/Settings.h"

using quvogamesdk::CQuvoGameSdk;

namespace {

constexpr int kMostRetries = 9;

void initialise()
{
    CQuvoGameSdk::initSDK(QuvoSdk::s_debugMode, QuvoSdk::s_loglevel, QuvoSdk::s_cpid, QuvoSdk::s_gameid,
                          QuvoSdk::s_serverid, QuvoSdk::s_servername, QuvoSdk::s_enablePayHistory,
                          QuvoSdk::s_enableLogout, QuvoSdkCallback::init_callback);
}

} // namespace

void QuvoSdk::start()
{
    // Has to come before `initialise`, which passes the id on and would otherwise send the default
    // 0.
    s_gameid = settings().channelGameId;
    CQuvoGameSdk::setLogLevel(s_loglevel);
    CQuvoGameSdk::setOrientation(s_orientation);
    CQuvoGameSdk::setLogoutCallback(QuvoSdkCallback::logout_callback);
    initialise();
}

void QuvoSdkCallback::init_callback(int code, const char* msg)
{
    engine::log("received init_callback: code={}, msg={}", code, msg);
    // Once initialisation has succeeded, a further result changes nothing.
    if (QuvoSdk::s_inited)
        return;
    if (code == quvogamesdk::kSuccess) {
        QuvoSdk::s_inited = true;
        engine::log("init succeeded , inited = {:d}", QuvoSdk::s_inited);
        return;
    }
    engine::log("Failed initing QUVO game sdk, code={}, msg={}", code, msg);
    // The counter goes up before the test: failures one to nine each start another attempt, the
    // tenth gives up. That makes ten attempts with the first.
    if (++QuvoSdk::s_initRetryTimes > kMostRetries)
        return;
    engine::log("retry initing sdk...");
    initialise();
}

void QuvoSdkCallback::logout_callback(int code, const char* msg)
{
    engine::log("received logout_callback: code={}, msg={}", code, msg);
    // Login flag and ticket are dropped together. Another code leaves the player logged in.
    if (code == quvogamesdk::kSuccess) {
        QuvoSdk::s_logined = false;
        QuvoSdk::s_sid.clear();
    }
}

void QuvoSdkCallback::floatMenu_callback(int code, const char* msg)
{
    engine::log("received floatMenu_callback: code={}, msg={}", code, msg);
    if (code == quvogamesdk::kSdkOpened)
        engine::log("user opened the SDK UI");
    else if (code == quvogamesdk::kSdkClosed)
        engine::log("user closed the SDK UI, backed to game UI");
}

void QuvoSdkCallback::exit_callback(int code, const char* msg)
{
    engine::log("received exit_callback: code={}, msg={}", code, msg);
    // Any other code, a cancelled exit among them, leaves the game running.
    if (code == quvogamesdk::kExitConfirmed) {
        CQuvoGameSdk::destroyFloatButton();
        engine::Engine::get().quit();
    }
}
