// Measures the game's speed and memory in one run and prints a row each, "name value limit". Exits non-zero when a
// value is over its limit, unless asked only to report.

#include "core/GameSys.h"
#include "devserver/account/Pet.h"
#include "devserver/fight/Lineups.h"
#include "devserver/fight/PendingFight.h"
#include "devserver/world/Sections.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gfx/DrawList.h"
#include "engine/gfx/Texture.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "model/GameUser.h"
#include "net/GameMsg.h"
#include "net/TCPSocketManager.h"
#include "net/WorldPacket.h"
#include "pb/client.pb.h"
#include "scenes/FightScene/FightCtr.h"
#include "scenes/FightScene/FightScene.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/Navigation.h"
#include "tests/drive/Driver.h"
#include "tests/drive/FullSides.h"
#include "tests/drive/GameServer.h"
#include "tests/support/Frames.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <unordered_map>

namespace {

using clientpackage::clientall;

struct Row {
    std::string name;
    double value = 0;
    double limit = 0;
};

struct Settings {
    /// Fewer frames, fights and logins: enough to run every part, too few for the figures.
    bool quick = false;
};

// The processor time of the calling thread. Waiting and the work of other threads do not count,
// which keeps the figures steady on a busy machine.
double threadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Takes the nearest rank, without interpolating, from a copy that it may sort. Of 120 values a
// share of 0.99 gives rank 119, the second largest; of 21 values a share of 0.5 gives rank 11, the
// median. A single value is its own percentile.
double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
    return values[std::min(index, values.size() - 1)];
}

/// The bytes that the heap holds for the program.
double heapMb()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped apart from the arenas and are counted only in hblkhd, so both are
    // needed. Memory that was freed but is kept by the allocator is in neither.
    return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

// The first two fields of statm are the total and the resident size, both in pages, hence the
// factor of the page size.
double residentMb()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Plays frames as the driver does, and times what the game itself does in each: its step and its draw lists.
class Frames {
public:
    explicit Frames(drive::Driver& driver) : driver_(driver) {}

    /// `touch` runs before each frame with its number, and is timed with it.
    void play(int frames, const std::function<void(int)>& touch = {})
    {
        engine::DrawList list;
        for (int frame = 0; frame < frames; ++frame) {
            // The local server's turn comes before the clock starts, so that its work is not
            // charged to the game.
            driver_.serve();
            const double start = threadMs();
            if (touch)
                touch(frame);
            stepFrames(1);
            list.reset(engine::visibleSize());
            // The draw list is only built and counted here; it is what supplies the draw calls and
            // the textures below.
            engine::Engine::get().render(list);
            const double spent = threadMs() - start;
            times_.push_back(spent);
            mostDrawCalls_ = std::max(mostDrawCalls_, list.drawCalls());
            for (const auto& batch : list.batches())
                if (batch.texture)
                    textures_.emplace(batch.texture.get(), batch.texture);
        }
    }

    /// The 99th percentile since the last call.
    double takeSlowFrames()
    {
        const double slow = percentile(times_, 0.99);
        // Emptied so that the next scene gets a percentile of its own. The most draw calls and the
        // textures, in contrast, add up over the whole run.
        times_.clear();
        return slow;
    }

    int mostDrawCalls() const { return mostDrawCalls_; }

    /// The textures that have been drawn and are still alive.
    double textureMb() const
    {
        std::size_t bytes = 0;
        for (const auto& [address, texture] : textures_)
            if (const auto alive = texture.lock())
                bytes += alive->bytes();
        return static_cast<double>(bytes) / (1 << 20);
    }

private:
    // Not owned: the driver has to outlive this object.
    drive::Driver& driver_;
    std::vector<double> times_;
    int mostDrawCalls_ = 0;
    // Keyed by address, so a texture that many batches share counts once. The pointers are weak,
    // as holding the textures would itself keep memory in use that the game has let go.
    std::unordered_map<const engine::Texture*, std::weak_ptr<engine::Texture>> textures_;
};

// Looks the account up in the local server's world. A missing account is an error that ends the
// whole run through the handler in main.
devserver::Player player(drive::Driver& driver, const std::string& nickname)
{
    const auto found = driver.state<drive::GameServer>().local().world().playerOf(nickname);
    if (!found)
        throw std::runtime_error("there is no account " + nickname);
    return *found;
}

/// Gives the account that many pets, of the kinds that it has.
void growPetBox(devserver::Account& account, std::size_t count)
{
    // The kinds are copied first, because adopt adds to the very pets that are being read. At
    // least one pet has to be there, as the new ones cycle through these kinds.
    std::vector<int> kinds;
    kinds.reserve(account.pets.size());
    for (const auto& [id, pet] : account.pets)
        kinds.push_back(pet.kind);
    // The size is tested rather than the index, so an account that already has enough pets stays
    // as it is, and none is ever removed. With three kinds the new pets take them as 0, 1, 2, 0
    // and so on.
    for (std::size_t index = 0; account.pets.size() < count; ++index)
        account.adopt(devserver::grownPet(kinds[index % kinds.size()], 1 + static_cast<int>(index % 30)));
}

/// The computer player whose team is the largest.
int strongestOpponent(drive::Driver& driver)
{
    int best = 0;
    std::size_t largest = 0;
    for (const devserver::Player& other : driver.state<drive::GameServer>().local().world().players()) {
        // A tie keeps the first one found. When no computer player has a team, the result stays 0.
        if (other->isComputer() && other->team.size() > largest) {
            largest = other->team.size();
            best = other->id;
        }
    }
    return best;
}

/// An arena fight of six against six on automatic and fast, as the local server sets it up.
void startArenaFight(drive::Driver& driver, int opponent, std::uint32_t seed = 1)
{
    // Set before the scene is started, so that the fight needs no taps to go on.
    GameUser::getInstance()->fight_auto = true;
    GameUser::getInstance()->fight_speed = GameUser::UserFightSpeedUp;
    const devserver::Player own = player(driver, "veteran");
    const auto other = own.world().player(opponent);
    if (!other)
        throw std::runtime_error("there is no opponent");
    devserver::FightSetup setup = devserver::playerFight(GameData::FightArena, own.account(), other->account(), seed);
    drive::fillSide(setup.own);
    drive::fillSide(setup.waves.front());
    // The scene starts from a reply message, so one is filled in here directly instead of being
    // requested over the connection.
    clientall reply;
    reply.mutable_ret_jjc_challenge()->set_isok(0);
    devserver::startFight(own, setup, {}, *reply.mutable_ret_jjc_challenge()->mutable_fightinfos());
    if (!FightScene::start(reply, {.opponentName = (*other)->name, .opponentIcon = (*other)->icon}))
        throw std::runtime_error("the battle scene does not open");
    driver.step();
}

void leaveFight(drive::Driver& driver)
{
    // Does nothing without an open fight, so it can follow any screen, whether or not that screen
    // led to a battle.
    if (FightScene::getInstance())
        FightScene::leave();
    driver.step(2);
}

/// A finger that moves to and fro across the middle of the screen, lifted and put down again every second.
std::function<void(int)> dragging(float reach)
{
    return [reach](int frame) {
        constexpr int kStroke = 60;
        const engine::Size screen = engine::visibleSize();
        const engine::Vec2 middle{screen.width / 2, screen.height / 2};
        const float phase = static_cast<float>(frame % kStroke) / kStroke;
        // Every other stroke runs backwards. With a reach of 600, frame 0 starts 300 left of the
        // middle and 300 above it on the y axis, frame 59 ends about 290 to the other side, and
        // frame 60 starts the way back from 300 there.
        const float sign = (frame / kStroke) % 2 == 0 ? 1.0F : -1.0F;
        const engine::Vec2 place{middle.x + sign * reach * (phase - 0.5F), middle.y + sign * reach * (0.5F - phase)};
        // The first and the last frame of a stroke are the touch's begin and end, so each finger
        // put down is lifted again before the next stroke.
        if (frame % kStroke == 0)
            engine::input().touchBegan(0, place);
        else if (frame % kStroke == kStroke - 1)
            engine::input().touchEnded(0, place);
        else
            engine::input().touchMoved(0, place);
    };
}

/// The worst frames of the three busiest scenes.
void measureFrames(drive::Driver& driver, Frames& frames, const Settings& settings, std::vector<Row>& rows)
{
    // The percentile passes over the slowest hundredth: 18 frames of 1800, but only one of 120.
    const int count = settings.quick ? 120 : 1800;
    double worst = 0;

    driver.run("account veteran");
    startArenaFight(driver, strongestOpponent(driver));
    frames.play(count);
    // Taken after each scene. One percentile over all three would let two quick scenes hide the
    // slow frames of the third.
    worst = std::max(worst, frames.takeSlowFrames());
    // Notes go to the error stream, so that the standard output holds nothing but the rows.
    std::cerr << fmt::format("fight: {} against {}\n", FightScene::teamList.size(), FightScene::enemyList.size());
    leaveFight(driver);

    growPetBox(player(driver, "veteran").account(), 500);
    // Logs in again after the pet box has grown on the server's side, so that the client is given
    // the larger box.
    driver.run("account veteran");
    driver.run("tap menu_pet");
    driver.run("wait <PetFace>");
    frames.play(count, dragging(600));
    worst = std::max(worst, frames.takeSlowFrames());

    driver.run("tap menu_map");
    driver.run("wait <MapView>");
    frames.play(count, dragging(500));
    worst = std::max(worst, frames.takeSlowFrames());

    rows.push_back({"frame_ms", worst, 2});
    // The maximum over every frame that this object has played, which includes the opened screens
    // when that part ran before.
    rows.push_back({"draw_calls", static_cast<double>(frames.mostDrawCalls()), 60});
}

/// Opens every screen that a button or a link of the main scene names, each on a fresh login, and times the frames
/// until its requests are answered.
void measureOpening(drive::Driver& driver, Frames& frames, std::vector<Row>& rows)
{
    // The flag tells a link from a button, as the two are opened through different calls.
    std::vector<std::pair<std::string, bool>> names;
    for (const Route& route : buttonRoutes())
        names.emplace_back(route.name, false);
    for (const Route& route : linkRoutes())
        names.emplace_back(route.name, true);

    double slowest = 0;
    std::string slowestName;
    for (const auto& [name, isLink] : names) {
        if (name.ends_with('*') || name == "menu_back")
            continue;
        driver.run("account veteran");
        frames.play(2);
        MainScene* scene = MainScene::getInstance();
        if (!scene)
            throw std::runtime_error("the main scene is not shown");
        const double start = threadMs();
        // Both branches of the conditional must have the same type, so the button call's result is
        // cast to void to match the link call.
        isLink ? scene->viewJumpByName(name) : static_cast<void>(scene->viewMenuByName(name));
        double spent = threadMs() - start;
        // The first frame builds what was opened; the ones that follow take the replies.
        for (int frame = 0; frame < 10; ++frame) {
            frames.play(1);
            spent += frames.takeSlowFrames();
            // At least two frames are played, as the requests may not be answered in the first. A
            // screen whose replies do not come is given up after ten.
            if (frame > 0 && GameMsg::getInstance()->isIdle())
                break;
        }
        if (spent > slowest) {
            slowest = spent;
            slowestName = name;
        }
        // An opened battle is left before the next login.
        leaveFight(driver);
    }
    std::cerr << fmt::format("slowest opening: {}\n", slowestName);
    rows.push_back({"open_ms", slowest, 50});
    // Read after all screens have been opened, so it includes whatever they leave behind, with the
    // live textures added to the process's own pages.
    rows.push_back({"memory_mb", residentMb() + frames.textureMb(), 120});
}

std::vector<std::filesystem::path> tableFiles()
{
    std::vector<std::filesystem::path> files;
    // An empty name asks for the folder of the tables itself. Subfolders are not searched.
    const std::filesystem::path folder = engine::files::fullPath(GameSys::getDataResDir(""));
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".json")
            files.push_back(entry.path());
    return files;
}

// Runs the work that many times and gives the shortest wall time. Disturbances can only make a run
// longer, so the minimum is the steadiest figure. Unlike threadMs, this clock also counts waiting,
// such as for the disk.
template <class Work>
double fastestMs(int times, Work work)
{
    double fastest = 1e300;
    for (int time = 0; time < times; ++time) {
        const auto start = std::chrono::steady_clock::now();
        work();
        fastest = std::min(fastest,
                           std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return fastest;
}

void measureTables(const Settings& settings, std::vector<Row>& rows)
{
    const int times = settings.quick ? 2 : 20;
    const double loading = fastestMs(times, [] { GameData::getInstance()->setLoadJson(); });
    // Both read the files: what is compared is the work done with the JSON.
    const std::vector<std::filesystem::path> files = tableFiles();
    const double parsing = fastestMs(times, [&] {
        for (const std::filesystem::path& path : files) {
            std::ifstream file(path, std::ios::binary);
            std::string text(std::filesystem::file_size(path), '\0');
            file.read(text.data(), static_cast<std::streamsize>(text.size()));
            rapidjson::Document document;
            document.Parse(text.data(), text.size());
            // A table that stops early at an error would make the parse look faster than it is,
            // and so the ratio worse.
            if (document.HasParseError())
                throw std::runtime_error("a table does not parse");
        }
    });
    // Dividing by a bare parse of the same files takes most of the machine's speed out of the
    // figure. 60 ms of loading against 30 ms of parsing gives 2, which is within the limit of 3.
    rows.push_back({"tables_ratio", loading / parsing, 3});
}

/// The player's snapshot as the server sends it when the game is entered.
std::string snapshotOf(devserver::Player player)
{
    clientall envelope;
    envelope.mutable_ret_entergame()->set_isok(0);
    devserver::fill(*envelope.mutable_ret_entergame()->mutable_info(), player);
    return envelope.SerializeAsString();
}

/// Receiving and applying a snapshot, and a bare parse of it.
std::pair<double, double> snapshotMs(drive::Driver& driver, std::size_t pets, int times)
{
    const devserver::Player veteran = player(driver, "veteran");
    growPetBox(veteran.account(), pets);
    const std::string payload = snapshotOf(veteran);
    // Both timings build a fresh envelope in each run, so that cost is in both and the difference
    // is the applying alone.
    const double applying = fastestMs(times, [&] {
        clientall envelope;
        GameMsg::getInstance()->hooks.applyPayload(payload, envelope);
    });
    const double parsing = fastestMs(times, [&] {
        clientall envelope;
        envelope.ParseFromString(payload);
    });
    return {applying, parsing};
}

void measureSnapshots(drive::Driver& driver, const Settings& settings, std::vector<Row>& rows)
{
    const int times = settings.quick ? 2 : 20;
    driver.run("account veteran");
    // The smaller box has to come first, as growPetBox only adds pets: the second call goes on
    // from 500 to 2000.
    const auto [few, fewParse] = snapshotMs(driver, 500, times);
    const auto [many, manyParse] = snapshotMs(driver, 2000, times);
    rows.push_back({"snapshot_ratio", few / fewParse, 5});
    // Four times the pets should take about four times as long, which the limit of 5 allows. Work
    // that grew with the square of their number would come near 16.
    rows.push_back({"snapshot_growth", many / few, 5});
}

void measureLeaks(drive::Driver& driver, const Settings& settings, std::vector<Row>& rows)
{
    const int fights = settings.quick ? 25 : 200;
    const int logins = settings.quick ? 5 : 50;
    driver.run("account veteran");
    const int opponent = strongestOpponent(driver);
    double fightGrowth = 0;
    for (int fight = 1; fight <= fights; ++fight) {
        // The first 19 fights fill caches and pools, which is no leak. The heap's size before the
        // 20th is stored negated, and the size after the last is added: -100 and 101.5 leave a
        // growth of 1.5. The count of fights must therefore reach 20.
        if (fight == 20)
            fightGrowth = -heapMb();
        // Each fight gets its own number as its seed, so a run repeats the same series.
        startArenaFight(driver, opponent, static_cast<std::uint32_t>(fight));
        driver.sleep(2);
        leaveFight(driver);
    }
    fightGrowth += heapMb();

    const double beforeLogins = heapMb();
    for (int login = 0; login < logins; ++login)
        driver.run("account veteran");
    // The two growths are compared and not added up: the row shows the worse one.
    rows.push_back({"leak_mb", std::max(fightGrowth, heapMb() - beforeLogins), 2});
}

/// The far end of a loopback connection that, like most servers' systems, acknowledges what it receives late.
class SlowAcknowledger {
public:
    SlowAcknowledger() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        // The port is left at 0, which lets the system pick a free one; getsockname then reads it
        // back. The address is loopback, so nothing outside this machine can connect.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 1) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            throw std::runtime_error("the loopback peer cannot listen");
        port_ = ntohs(address.sin_port);
    }
    // A copy would close the same descriptors a second time.
    SlowAcknowledger(const SlowAcknowledger&) = delete;
    SlowAcknowledger& operator=(const SlowAcknowledger&) = delete;
    ~SlowAcknowledger()
    {
        // Until a client was accepted this is -1, for which close merely reports an error.
        close(peer_);
        close(listener_);
    }

    int port() const { return port_; }

    void accept()
    {
        // Waits for at most five seconds before accepting, so a client that never connects ends in
        // an error and not in a hang.
        pollfd waiting{listener_, POLLIN, 0};
        if (poll(&waiting, 1, 5000) == 1)
            peer_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer_ < 0)
            throw std::runtime_error("the client does not connect to the loopback peer");
        // Set before the first byte arrives, so that the first request is already acknowledged
        // late.
        delayAcknowledgements();
    }

    /// Waits for that many bytes; false when they have not come within a second.
    bool receive(std::size_t count)
    {
        std::array<char, 256> bytes{};
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (count > 0 && std::chrono::steady_clock::now() < limit) {
            pollfd waiting{peer_, POLLIN, 0};
            // Wakes every millisecond to look at the time limit again.
            if (poll(&waiting, 1, 1) != 1)
                continue;
            // Never reads beyond the bytes asked for, so those of a later pair stay in the socket.
            const ssize_t received = recv(peer_, bytes.data(), std::min(count, bytes.size()), 0);
            // Zero means that the other side has closed the connection; below zero is an error.
            if (received <= 0)
                return false;
            count -= static_cast<std::size_t>(received);
            // The system goes back to acknowledging at once after some segments; this keeps it waiting.
            delayAcknowledgements();
        }
        return count == 0;
    }

private:
    void delayAcknowledgements() const
    {
        const int off = 0;
        // Quick acknowledgement is a state that the system may change by itself and not a lasting
        // option, which is why this is called again after every receive.
        setsockopt(peer_, IPPROTO_TCP, TCP_QUICKACK, &off, sizeof off);
    }

    int listener_;
    int peer_ = -1;
    int port_ = 0;
};

/// Two small requests sent in one frame, as a screen sends them, timed until the second has reached the peer.
void measureLatency(drive::Driver& driver, const Settings& settings, std::vector<Row>& rows)
{
    constexpr int kSocketId = 9;
    SlowAcknowledger peer;
    TCPSocketManager& transport = *TCPSocketManager::getInstance();
    // The game's own transport connects here, so its socket options are part of what is measured.
    // TCP by default holds back a second small packet until the first is acknowledged; against
    // this peer that wait shows as tens of milliseconds, far over the limit of 5.
    if (!transport.createSocket("127.0.0.1", peer.port(), kSocketId, 10, true))
        throw std::runtime_error("the transport cannot open a socket");
    peer.accept();
    driver.step(2);

    WorldPacket first;
    // Both requests are much smaller than a segment; full segments would be sent without waiting
    // for an acknowledgement.
    first.append(std::string(40, 'a'));
    WorldPacket second;
    second.append(std::string(24, 'b'));
    std::vector<double> times;
    for (int time = 0; time < (settings.quick ? 3 : 21); ++time) {
        // Wall time, as the delay in question is spent waiting and would not show as processor
        // time.
        const auto start = std::chrono::steady_clock::now();
        transport.SendPacket(kSocketId, &first);
        transport.SendPacket(kSocketId, &second);
        if (!peer.receive(first.contents().size() + second.contents().size()))
            throw std::runtime_error("the loopback peer does not receive both requests");
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Lets the peer's acknowledgement go before the next pair, as between frames.
        poll(nullptr, 0, 20);
    }
    transport.removeSocket(kSocketId);
    // The median, so a few rounds held up by the machine do not decide the result.
    rows.push_back({"second_request_ms", percentile(times, 0.5), 5});
}

} // namespace

int main(int argc, char** argv)
{
    // Declared outside the try block, since the handler prints from it.
    std::vector<std::string> log;
    try {
        Settings settings;
        bool report = false;
        CLI::App app("Measures the game's speed and memory.");
        app.add_flag("--quick", settings.quick, "Run every part briefly; the figures mean little");
        app.add_flag("--report", report, "Print the figures but fail on none");
        std::string only;
        app.add_option("--only", only, "Measure only one part, such as under a profiler")
            ->check(CLI::IsMember({"tables", "opening", "frames", "leaks", "snapshots", "latency"}));
        // On bad arguments, and for the help text, this macro returns from main by itself.
        CLI11_PARSE(app, argc, argv);

        // The lines are kept and not printed; they are shown only when the run fails.
        engine::setLogSink([&](std::string_view line) { log.emplace_back(line); });
        std::vector<Row> rows;
        {
            // The inner block ends the driver while the sink is still set, so what it logs on the
            // way out is kept too. Frames refers to the driver, so it is declared after it and
            // destroyed before it.
            drive::Driver driver({.shotFolder = ""});
            Frames frames(driver);
            // Without a chosen part all of them run, in this order and on the one driver.
            const auto wanted = [&](std::string_view part) { return only.empty() || only == part; };
            if (wanted("tables"))
                measureTables(settings, rows);
            if (wanted("opening"))
                measureOpening(driver, frames, rows);
            if (wanted("frames"))
                measureFrames(driver, frames, settings, rows);
            if (wanted("leaks"))
                measureLeaks(driver, settings, rows);
            if (wanted("snapshots"))
                measureSnapshots(driver, settings, rows);
            if (wanted("latency"))
                measureLatency(driver, settings, rows);
        }
        // The sink refers to the local log, so it is taken off before that goes.
        engine::setLogSink({});

        bool over = false;
        for (const Row& row : rows) {
            std::cout << fmt::format("{} {:.3g} {}\n", row.name, row.value, row.limit);
            // A value equal to its limit passes. The comparison uses the full value and not the
            // three digits printed: 2.004 is shown as 2, yet is over a limit of 2.
            over = over || row.value > row.limit;
        }
        return over && !report ? EXIT_FAILURE : EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        // Needed here as well, as a failure skips the reset above.
        engine::setLogSink({});
        // Starts at the last 15 lines: 25 of 40, or 0 when there are fewer than 15, as the
        // subtraction never goes below zero.
        for (std::size_t line = log.size() - std::min<std::size_t>(log.size(), 15); line < log.size(); ++line)
            std::cerr << "log: " << log[line] << '\n';
        std::cerr << "bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
