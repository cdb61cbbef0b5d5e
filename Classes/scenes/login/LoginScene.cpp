/*
 * Shows the title and turns named commands into the steps towards the login. A touch on LoginView
 * sends "start" to its delegate; start opens the server choice at once or first fetches the server
 * list, whose reply picks a server and then opens the choice. "enter" goes on to the channel's
 * login unless the chosen server is in maintenance. ServerView::server holds the choice
 * throughout, and LoginView::cur_view keeps a second login scene from being built.
 */
#include "scenes/login/LoginScene.h"

#include "core/ClientVersion.h"
#include "core/GameSave.h"
#include "engine/anim/Skeleton.h"
#include "engine/base/Log.h"
#include "platform/Analytics.h"
#include "scenes/login/ChannelLogin.h"
#include "scenes/login/ServerView.h"
#include "ui/Screen.h"

namespace {

constexpr int kViewTag = 1;
constexpr float kLogoDrop = 403;

// The outcome is only reported to analytics and stops nothing; maintenance takes precedence over
// the touch flag.
const char* startOutcome()
{
    if (ServerView::server.inMaintenance())
        return "state_weihu";
    return GameData::login_is_touch_start ? "succeed" : "bukedianji";
}

} // namespace

engine::Scene* LoginScene::createScene()
{
    return LoginView::cur_view ? nullptr : engine::Scene::createWith(engine::create<LoginScene>());
}

bool LoginScene::init()
{
    plistNames.push_back("LoginScene.plist");
    if (!GameScene::init())
        return false;
    GameData::login_is_touch_start = true;
    addChild(engine::create<LoginView>(), 0, kViewTag);
    return true;
}

bool LoginScene::viewMenuByName(std::string name)
{
    const bool hasView = childByTag<LoginView>(kViewTag) != nullptr;
    engine::log("LoginScene::view == nullptr ({:d}) , name = {}", hasView, name);
    if (!hasView)
        engine::log("LoginScene::viewMenuByName( name = {} )", name);

    // Only this command can answer false, when its request does not go out. An unknown name does
    // nothing and answers true.
    if (name == "start")
        return start();
    if (name == "setrverlist")
        addChild(MsgServerList::create());
    else if (name == "enter" && ServerView::server.inMaintenance())
        prompt::fading("tips_138");
    else if (name == "enter")
        openChannelLogin();
    return true;
}

bool LoginScene::start()
{
    TDCCGameAnalytics::onEvent("touch_start", {{"touch_start_type", startOutcome()}});
    // A server that was chosen earlier still has its address, so the list is not fetched again.
    if (!ServerView::server.ip.empty()) {
        addChild(ServerView::create());
        return true;
    }
    clientall request;
    request.mutable_req_superserver_list();
    return send(clientall::MSG_REQ_SUPERSERVER_LIST, request, whileAlive(this, &LoginScene::onServerList));
}

// Preselects the server that was entered last, or else the last of the list.
void LoginScene::onServerList(const clientall& reply)
{
    std::vector<S_LOGIN_SERVER> servers;
    for (const auto& entry : reply.ret_superserver_list().servers())
        servers.push_back({.name = entry.name(), .ip = entry.ip(), .port = entry.port(), .state = entry.state()});
    // An empty list leaves both the saved file and the present choice as they are.
    SeverSave(servers);

    GameSave::E_SAVE_SEVER last;
    GameSave::getInstance()->getSeverData(last);
    if (auto chosen = preselected(servers, last.severName))
        ServerView::server = std::move(*chosen);
    addChild(ServerView::create());
}

bool LoginView::init()
{
    cur_view = this;
    rootWidget = Widget::create();
    rootWidget->setAnchor({0, 0});
    rootWidget->setSize(engine::visibleSize());
    rootWidget->setTouchable(true);
    rootWidget->setTouchHandler(whileAlive(this, &LoginView::loginCallback));
    addChild(rootWidget);

    setPlay(true);
    GameSys::getInstance()->playBackMusic("bgm_lobby2.mp3", true);

    Widget* version = loadControls("banben_text.ExportJson");
    fill::text(version, "text", getVersionNumber());
    addChild(version);
    return true;
}

void LoginView::setPlay(bool play)
{
    const Vec2 centre = engine::visibleSize().center();
    // The three are movements of one skeleton file, each placed at its own y. In a view 960 high
    // the centre is 480, which puts the logo at 480 - 403 = 77.
    const std::pair<const char*, float> layers[] = {
        {"bg", centre.y}, {"logo", centre.y - kLogoDrop}, {"start_butten", 0}};
    for (const auto& [movement, y] : layers) {
        auto* layer = engine::Skeleton::create(GameSys::getAniResDir("login/login.ExportJson"));
        // All layers come from the same file, so when one cannot be created the remaining ones are
        // given up too.
        if (!layer)
            return;
        layer->setName("login");
        layer->setPosition({centre.x, y});
        if (play)
            layer->play(movement);
        addChild(layer);
    }
}

void LoginView::loginCallback(Widget*, TouchPhase phase)
{
    if (phase == TouchPhase::Began && delegate)
        delegate->viewMenuByName("start");
}

void LoginView::cleanup()
{
    // From here on createScene can build a login scene again.
    cur_view = nullptr;
    GameView::cleanup();
}
