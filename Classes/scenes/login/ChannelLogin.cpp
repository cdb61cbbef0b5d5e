/*
 * Carries the player from the channel's login window to the main scene through a chain of
 * requests, in which the answer to one triggers the next. The SDK's success callback stores the
 * sid and asks for the account, and the nickname in that answer goes into the login request. The
 * login's answer either calls LoginScene::enterGame or starts the opening story, whose role
 * creation comes back to enterGame. The answer to that opens the main scene or, for a refused
 * version, a tip that quits. The handler for bill updates stands apart from this chain.
 */
#include "scenes/login/ChannelLogin.h"

#include "core/ClientVersion.h"
#include "core/GameSave.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/SceneStack.h"
#include "platform/Analytics.h"
#include "platform/Settings.h"
#include "scenes/intro/VideoPlayer.h"
#include "scenes/login/LoginScene.h"
#include "scenes/login/ServerView.h"
#include "scenes/main/MainScene.h"
#include "ui/Screen.h"

using quvogamesdk::CQuvoGameSdk;

namespace {

constexpr int kVersionRefused = 2;
constexpr Vec2 kFloatButtonPlace{100, 30};

void onPlatformAccount(const clientall& reply)
{
    if (accepted(reply, clientall::MSG_REQ_PLATFORM_ACCINFO))
        QuvoSdkCallback::login_callSuccess(reply.ret_platform_accinfo().quvo_accinfo().nickname());
}

void onLoggedIn(const clientall& reply)
{
    if (!accepted(reply, clientall::MSG_REQ_LOGIN, {{-1, "tips_3"}, {1, "tips_4"}}))
        return;
    // A player id of 0 stands for an account without a role; the story then leads to the creation
    // of one.
    if (reply.ret_login().playerid() != 0)
        LoginScene::enterGame();
    else
        GameScene::replaceScene(VideoPlayer::createScene());
}

void onEntered(const clientall& reply)
{
    // Tested before accepted, so that this result opens the quitting tip and does not pass through
    // the common handling of results.
    if (wire::resultOf(reply, clientall::MSG_REQ_ENTERGAME) == kVersionRefused)
        return VersionTip::show("tips_105");
    const PlayerPtr self = GameUser::getInstance()->self_player;
    if (!accepted(reply, clientall::MSG_REQ_ENTERGAME) || !self)
        return;

    const S_LOGIN_SERVER& server = ServerView::server;
    // The server is remembered only once the entry has succeeded. LoginScene::onServerList looks
    // for this name when it preselects a server.
    GameSave::getInstance()->setSeverData({server.name, server.ip, server.port});
    GameSave::getInstance()->needSavedJson(GameSave::kServerFile);
    CQuvoGameSdk::submitExtendData("loginGameRole", roleReport(self->level, self->id, self->name, server.name));
    GameScene::replaceScene(MainScene::createScene());
}

} // namespace

void openChannelLogin()
{
    // Stays false until the callback for the game's own account runs or a new LoginScene starts;
    // the title screen reports it with a touch.
    GameData::login_is_touch_start = false;
    CQuvoGameSdk::login(false, "", QuvoSdkCallback::login_callback, QuvoSdkCallback::gameUserLogin_callback);
    TDCCGameAnalytics::onEvent("touch_enter_game", {{"touch_enter_game_type", "QUVO"}});
}

void QuvoSdkCallback::login_callback(int code, const char* msg)
{
    engine::log("received login_callback: code={}, msg={}", code, msg);
    // A closed window differs from a failed login only in what is logged; neither sends a request.
    if (code == quvogamesdk::kLoginClosed)
        return engine::log("login UI exit, back to game UI");
    if (code != quvogamesdk::kSuccess)
        return engine::log("Failed login, code={}, msg={}", code, msg);

    QuvoSdk::s_logined = true;
    QuvoSdk::s_sid = CQuvoGameSdk::getSid();
    CQuvoGameSdk::createFloatButton(floatMenu_callback);
    CQuvoGameSdk::showFloatButton(kFloatButtonPlace.x, kFloatButtonPlace.y, true);

    clientall request;
    request.mutable_req_platform_accinfo()->mutable_quvo_acc()->set_sid(QuvoSdk::s_sid);
    send(clientall::MSG_REQ_PLATFORM_ACCINFO, request, onPlatformAccount);
}

// sid is an output that is written on success alone; a refusal leaves the caller's string as it
// was.
int QuvoSdkCallback::gameUserLogin_callback(const std::string& name, const std::string& password, std::string& sid)
{
    GameData::login_is_touch_start = true;
    if (name.empty() || password.empty() || password != settings().gameAccountSid)
        return quvogamesdk::kAccountRefused;
    sid = settings().gameAccountSid;
    return quvogamesdk::kSuccess;
}

void QuvoSdkCallback::login_callSuccess(const std::string& nickname)
{
    engine::log("login Change sid succeeded , Nickname: {} ", nickname);
    clientall request;
    request.mutable_req_login()->set_platform("QUVO_PlayerInfo");
    request.mutable_req_login()->set_plat_user(nickname);
    send(clientall::MSG_REQ_LOGIN, request, onLoggedIn);
}

void LoginScene::enterGame()
{
    GameUser::login_server_name = ServerView::server.name;

    clientall request;
    request.mutable_req_entergame()->set_version(getVersionNumber());
    // The versions of the settings held by the client go along field by field, so a further kind
    // of setting needs an index in GameData and a setter here.
    auto& sent = *request.mutable_req_entergame()->mutable_client_setting_ver();
    const auto& held = GameData::getInstance()->settingVersion;
    sent.set_xinshouwuri_setting(held[GameData::SettingLoginGifts]);
    sent.set_shouchongaward_setting(held[GameData::SettingFirstRecharge]);
    sent.set_youhuihuodong_setting(held[GameData::SettingOfferEvents]);
    sent.set_qiandao_setting(held[GameData::SettingSignIn]);
    sent.set_jjcshop_setting(held[GameData::SettingHonourShop]);
    sent.set_jjcsaijiaward_setting(held[GameData::SettingSeasonAwards]);
    sent.set_gundongtiao_setting(held[GameData::SettingNotice]);
    sent.set_shenmozhita_setting(held[GameData::SettingTower]);
    sent.set_huodong_setting(held[GameData::SettingEventTexts]);
    send(clientall::MSG_REQ_ENTERGAME, request, onEntered);
}

void onBillUpdated(const clientall& reply)
{
    if (!accepted(reply, clientall::MSG_REQ_UPDATE_BILLINFO))
        return;
    // Assigned and not counted up, so a repeated reply leaves the entry at 1.
    GameUser::getInstance()->rmbshop_times[QuvoSdk::s_shop_id] = 1;
    TDCCVirtualCurrency::onChargeSuccess(GameUser::TalkingOrderId);
}

// Doubled braces are literal ones in fmt. The id is sent as text, while the two names get their
// quotes from jsonQuoted, which is why their placeholders have none. Level 5, id 12, name Ann and
// server S1 give {"roleLevel":5,"roleId":"12","roleName":"Ann","zoneId":1,"zoneName":"S1 "}; the
// space after S1 is added here.
std::string roleReport(int level, int playerId, const std::string& name, const std::string& serverName)
{
    return fmt::format(R"({{"roleLevel":{},"roleId":"{}","roleName":{},"zoneId":1,"zoneName":{}}})", level, playerId,
                       engine::jsonQuoted(name), engine::jsonQuoted(serverName + ' '));
}

bool VersionTip::init()
{
    setAnchor({0, 0});
    setSize(engine::visibleSize());
    setTouchable(true);
    addChild(engine::ColorLayer::create(engine::kBlack.withAlpha(GameDlg::kBackingAlpha)));
    return true;
}

void VersionTip::show(const std::string& textId)
{
    Widget* layout = loadControls("login/1butten_tip_popup.ExportJson");
    // Checked before the tip is created: without a layout, or a running scene to hold it, nothing
    // is shown.
    if (!layout || !engine::scenes().running())
        return;
    auto* tip = engine::create<VersionTip>();
    if (Widget* button = widgetAt(layout, "1_butten_popup/1butten_popup_butten"))
        button->setTouchHandler(whileAlive(tip, &VersionTip::CallbackMenu));
    fill::text(layout, "1_butten_popup/error_text2", gameText(textId, "tips"));
    layout->setAnchor({0.5f, 0.5f});
    layout->setPosition(engine::visibleSize().center());
    tip->addChild(layout);
    engine::scenes().running()->addChild(tip);
}

void VersionTip::CallbackMenu(Widget*, TouchPhase phase)
{
    if (phase == TouchPhase::Ended)
        engine::Engine::get().quit();
}
