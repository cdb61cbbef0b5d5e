// A fight reply from the server, through the conversion into steps and some seconds of their playback.

#include "devserver/Server.h"
#include "devserver/fight/Lineups.h"
#include "devserver/fight/PendingFight.h"
#include "engine/base/Log.h"
#include "model/GameUser.h"
#include "pb/client.pb.h"
#include "scenes/FightScene/FightScene.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/Frames.h"
#include "tests/support/Sandbox.h"

#include <fmt/format.h>

#include <cstdint>

namespace {

// Arena fights between the local server's computer players.
void writeSeeds()
{
    devserver::Server server({.clock = &Sandbox::current().clock()});
    std::vector<devserver::Player> players = server.world().players();
    // Only computer players stay. At least one must remain, since the picks below divide by their
    // number.
    std::erase_if(players, [](devserver::Player player) { return !player->isComputer(); });
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        const devserver::Player own = players[seed % players.size()];
        // Each seed gives a fixed pair: with 20 players, seed 3 picks number 3 and number 21 % 20
        // = 1.
        const devserver::Player other = players[std::size_t{seed} * 7 % players.size()];
        clientpackage::clientall reply;
        reply.mutable_ret_jjc_challenge()->set_isok(0);
        devserver::startFight(own, devserver::playerFight(GameData::FightArena, own.account(), other.account(), seed),
                              {}, *reply.mutable_ret_jjc_challenge()->mutable_fightinfos());
        fuzzing::writeSeed(fmt::format("arena-{}", seed), reply.SerializeAsString());
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startGame();
    // Seeds are written only when a folder is set, and after the game has started.
    if (!fuzzing::seedFolder().empty())
        writeSeeds();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    constexpr int kFrames = 900;
    clientpackage::clientall reply;
    // Partial parsing accepts messages that lack required fields. Returning -1 tells libFuzzer to
    // keep the input out of its corpus.
    if (!reply.ParsePartialFromArray(data, static_cast<int>(size)))
        return -1;
    // Set again for each input, because the user object is shared by all rounds.
    GameUser::getInstance()->fight_auto = true;
    GameUser::getInstance()->fight_speed = GameUser::UserFightSpeedUp;
    if (FightScene::start(reply)) {
        // The fight may end by itself, so its instance is looked up before every ten frames and
        // once more before leaving.
        for (int frame = 0; frame < kFrames && FightScene::getInstance(); frame += 10)
            stepFrames(10);
        if (FightScene::getInstance())
            FightScene::leave();
    }
    // Reached even when the fight did not start, so that the next input begins a new round.
    fuzzing::endRound();
    return 0;
}
