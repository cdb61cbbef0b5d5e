/*
 * Lets a test script set the game's location, choose how the local tile service fails, and tap a
 * map cell by its ID, with a Failure thrown for a word that names no place or fault.
 */
#include "platform/Settings.h"
#include "tests/drive/GameServer.h"
#include "tests/drive/Screen.h"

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

// A cell claims no touch: the map layer works out which one a tap means.
void cell(Driver& driver, const Command& command)
{
    engine::Vec2 place;
    // An empty answer ends the wait. Each poll writes place anew, so the tap below uses the centre
    // found by the last poll, when nothing touchable covered it, even if the map was still moving
    // before.
    driver.waitFor([&]() -> std::string {
        const engine::Node* hexagon = screen::front(command.word(0) + "/map_plan");
        if (!hexagon)
            return "that cell is not on the map";
        place = hexagon->worldBox().center();
        const engine::Node* cover = screen::touchableAt(place);
        return cover ? "that cell is covered by " + screen::describe(*cover) : "";
    });
    driver.run(fmt::format("tap {} {}", place.x, place.y));
}

const Verbs verbs{
    {"cell ID", cell},
    {"location LAT,LON", location},
    {"tiles ok | down | silent | garbage", tiles},
};

} // namespace
} // namespace drive
