#include "platform/Settings.h"
#include "tests/drive/GameServer.h"

namespace drive {
namespace {

void location(Driver&, const Command& command)
{
    if (!settings().setLocation(command.word(0)))
        throw Failure("{} is no place", command.word(0));
}

void tiles(Driver& driver, const Command& command)
{
    using enum devserver::TileService::Fault;
    static const std::map<std::string, devserver::TileService::Fault> kFaults{
        {"ok", None}, {"down", Down}, {"silent", Silent}, {"garbage", Garbage}};
    const auto found = kFaults.find(command.word(0));
    if (found == kFaults.end())
        throw Failure("the tile service cannot be '{}'", command.word(0));
    driver.state<GameServer>().local().tiles().fault = found->second;
}

const Verbs verbs{
    {"location LAT,LON", location},
    {"tiles ok | down | silent | garbage", tiles},
};

} // namespace
} // namespace drive
