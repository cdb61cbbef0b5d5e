#pragma once

#include "pb/Forward.h"
#include "platform/QuvoSdk.h"
#include "ui/EngineNames.h"

// The way into the game: the channel's login gives a sid, the server turns the sid into a nickname, the nickname logs
// in, and a player who has a role enters.

void openChannelLogin();

namespace QuvoSdkCallback {

void login_callback(int code, const char* msg);
/// The one account of the game's own has the configured sid for its password.
int gameUserLogin_callback(const std::string& name, const std::string& password, std::string& sid);
void login_callSuccess(const std::string& nickname);

} // namespace QuvoSdkCallback

/// The reply handler of the bill update that follows a channel payment.
void onBillUpdated(const clientpackage::clientall& reply);

/// What the channel is told about the player's role, as JSON.
std::string roleReport(int level, int playerId, const std::string& name, const std::string& serverName);

/// Tells the player that this client is too old. Its button ends the application, and there is no other way out.
class VersionTip : public Widget {
public:
    static void show(const std::string& textId);

    bool init() override;
    virtual void CallbackMenu(Widget* sender, TouchPhase phase);
};
