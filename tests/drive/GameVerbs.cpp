/*
 * Brings the game from launch to a logged-in account, and lets a script steer the local server and
 * check what it has received. The verbs share two objects held by the driver: GameServer, with the
 * server and the name of the last login, and Launched, which records that the game has been
 * started. Logging in is itself written as script lines, so each of its steps gets the checks that
 * follow any line. The server verb plants faults, pushes messages and reads or writes the account,
 * with a frame on either side of the change.
 */
#include "app/GameApplication.h"
#include "devserver/world/Presets.h"
#include "engine/scene/SceneStack.h"
#include "pb/Envelope.h"
#include "pb/client.pb.h"
#include "scenes/login/LoginScene.h"
#include "tests/drive/AccountFields.h"
#include "tests/drive/GameServer.h"
#include "tests/drive/Screen.h"

#include <algorithm>

namespace drive {
namespace {

using clientpackage::clientall;

struct Launched {
    // The driver constructs shared state from itself, so this constructor is required although it
    // uses nothing.
    explicit Launched(Driver&) {}
    bool yes = false;
};

int requestType(const std::string& name)
{
    clientall::CLIENTTYPE type{};
    // The name is tried as given and then with the prefix, so "X" and "MSG_REQ_X" select the same
    // request.
    if (!clientall::CLIENTTYPE_Parse(name, &type) && !clientall::CLIENTTYPE_Parse("MSG_REQ_" + name, &type))
        throw Failure("there is no request {}", name);
    return type;
}

// Follows the request's type to its reply's type, from there to the envelope field that carries
// the reply, and looks for the name in that field's message. A request without a known reply
// yields false.
bool replyHasField(int requestType, const std::string& field)
{
    const std::optional<int> reply = wire::replyTypeOf(requestType);
    const auto* message = reply ? clientall::descriptor()->FindFieldByNumber(wire::fieldOfType(*reply)) : nullptr;
    return message && message->message_type()->FindFieldByName(field);
}

void launch(Driver& driver, const Command&)
{
    // The flag is set before the attempt, so a launch that failed cannot be repeated in the same
    // run.
    if (std::exchange(driver.state<Launched>().yes, true))
        throw Failure("the game is running already");
    // Asking for the state constructs the server and points the settings at it, which has to
    // happen before the game launches.
    driver.state<GameServer>();
    if (!GameApplication::get().launch())
        throw Failure("{}", GameApplication::get().failure());
    driver.step();
}

void login(Driver& driver, const Command& command)
{
    driver.state<GameServer>().nickname = command.word(0);
    // The account field is erased before the name is typed, so that the name is not added to what
    // was there.
    for (const char* line : {"wait <LoginView>", "tap 360 400", "tap start_butten", "wait channel_account", "erase 24"})
        driver.run(line);
    driver.run(fmt::format("type \"{}\"", command.word(0)));
    driver.run("tap channel_login");
}

void reachTitle(Driver& driver, const Command& command)
{
    if (!driver.state<Launched>().yes) {
        launch(driver, command);
        engine::scenes().replace(LoginScene::createScene());
    } else if (!screen::front("<LoginScene>") && !screen::front("<LoadScene>")) {
        // Losing the line is what sends a running game back to its login. On the login or loading
        // scene there is nothing to drop, and the wait below is enough.
        driver.state<GameServer>().local().drop();
    }
    driver.waitForNode("<LoginView>");
}

void account(Driver& driver, const Command& command)
{
    reachTitle(driver, command);
    GameServer& server = driver.state<GameServer>();
    server.nickname = command.word(0);
    // A prepared account is made only when fields are given, because setting them needs a role. A
    // bare "account NAME" logs in with whatever the server has. The fields are set before the
    // login, so the game starts out with them.
    if (command.size() > 1 && !server.local().world().playerOf(server.nickname))
        devserver::createPreparedAccount(server.local().world(), server.nickname);
    for (std::size_t index = 1; index < command.size(); ++index)
        setField(server.player().account(), command.word(index));

    login(driver, command);
    driver.run("gone <LoginScene>");
    // The main scene opens its home page in its first frame, and the server's first pushes follow.
    driver.step(3);
}

void sent(Driver& driver, const Command& command)
{
    std::vector<int>& received = driver.state<GameServer>().local().faults().received;
    // Searches anew on each call, because the list grows while frames run and an iterator kept
    // from before could dangle. The type is parsed once, so an unknown name fails at once instead
    // of after the wait.
    const auto request = [&, type = requestType(command.word(0))] { return std::ranges::find(received, type); };
    driver.waitFor([&] { return request() != received.end() ? "" : "the server has had no such request"; });
    // Each request answers for one line only: a second "sent" of the same type needs a second
    // request. It also hides the request from a later "unsent".
    received.erase(request());
    // The reply arrives in the same frame as the request; this one shows what it has caused.
    driver.step();
}

void unsent(Driver& driver, const Command& command)
{
    // Gives requests that the previous line has set off time to reach the server before they are
    // counted.
    driver.step(2);
    if (std::ranges::count(driver.state<GameServer>().local().faults().received, requestType(command.word(0))) > 0)
        throw Failure("the server has had such a request");
}

void server(Driver& driver, const Command& command)
{
    GameServer& game = driver.state<GameServer>();
    devserver::Server& local = game.local();
    // What the game has sent so far is served before anything changes.
    driver.step();

    const std::string& order = command.word(0);
    if (order == "drop") {
        local.drop();
    } else if (order == "mute" || order == "unmute") {
        local.faults().muted = order == "mute";
    } else if (order == "cut") {
        local.faults().cuts.insert(requestType(command.word(1)));
    } else if (order == "refuse") {
        local.faults().refusals[requestType(command.word(1))] = static_cast<int>(command.number(2));
    } else if (order == "omit") {
        const int type = requestType(command.word(1));
        // Checked here so that a misspelt field fails this line, instead of leaving an omission
        // that never takes effect.
        if (!replyHasField(type, command.word(2)))
            throw Failure("the reply to {} has no field {}", command.word(1), command.word(2));
        local.faults().omissions[type] = command.word(2);
    } else if (order == "push") {
        if (!local.pushText(command.rest(1)))
            throw Failure("that is no envelope");
    } else if (order == "set") {
        for (std::size_t index = 1; index < command.size(); ++index)
            setField(game.player().account(), command.word(index));
    } else if (order == "has") {
        for (std::size_t index = 1; index < command.size(); ++index)
            driver.waitFor([&] { return mismatchOf(game.player().account(), command.word(index)); });
    } else {
        throw Failure("the server cannot '{}'", order);
    }
    // Lets the game meet the change before the next line runs.
    driver.step();
}

const Verbs verbs{
    {"launch", launch},
    {"login NAME", login},
    {"account NAME [FIELD=VALUE ...]", account},
    {"sent TYPE", sent},
    {"unsent TYPE", unsent},
    {"server drop | mute | unmute | cut TYPE | refuse TYPE CODE | omit TYPE FIELD | push TEXTPROTO | set FIELD=VALUE "
     "... | has FIELD=VALUE ...",
     server},
};

} // namespace
} // namespace drive
