#include "core/MapCells.h"
#include "model/GameUser.h"
#include "model/Helpers.h"
#include "model/apply/Rules.h"
#include "net/Send.h"
#include "pb/client.pb.h"

#include <cmath>

using namespace model;
using clientpackage::clientall;
using Place = GameUser::Place;

namespace {

constexpr int kRingCharacters = 7;
/// After an answer that brought nobody, the map asks again only this much later, so that an empty world costs the
/// server one request a while rather than one a frame.
constexpr float kRoamRetrySeconds = 5;

// Where character `number` stands on a ring about two cells from the centre.
Place placeOnRing(Place centre, int number)
{
    constexpr int kDegreesApart = 50;
    constexpr float kRadiansPerDegree = 0.017453292f;
    constexpr Place kRadius{0.0056, 0.006};

    const int tenths = GameData::rand_num(13, 7);
    const double angle = static_cast<float>(number * kDegreesApart) * kRadiansPerDegree;
    return {centre.latitude + std::sin(angle) * kRadius.latitude * tenths / 10,
            centre.longitude + std::cos(angle) * kRadius.longitude * tenths / 10};
}

bool isInside(Place place, Place centre, Place size)
{
    const auto within = [](double value, double middle, double span) {
        return middle - span * 0.5 <= value && value <= middle + span * 0.5;
    };
    return within(place.latitude, centre.latitude, size.latitude) &&
           within(place.longitude, centre.longitude, size.longitude);
}

void takePlace(std::vector<Place>& places, Place taken)
{
    const auto found =
        std::ranges::find_if(places, [&](Place place) { return GameMapDelegate::placeEqual(place, taken); });
    if (found != places.end())
        places.erase(found);
}

// Adds `shown` unless somebody on the list stands at the place already.
void showIfFree(std::vector<PlayerPtr>& list, const PlayerPtr& shown, Place place)
{
    if (std::ranges::none_of(list,
                             [&](const PlayerPtr& other) { return GameMapDelegate::placeEqual(other->place, place); }))
        list.push_back(shown);
}

// Shows the player at `place`, or in their stead whoever holds the cell that they stand on.
void showOnCell(GameUser& user, std::vector<PlayerPtr>& list, const PlayerPtr& player, Place place)
{
    if (const PlayerPtr holder = recordAt(user.map_players, GameMapDelegate::convertPlaceToId(player->place))) {
        showIfFree(list, holder, player->place);
        return;
    }
    player->place = place;
    showIfFree(list, player, place);
    user.map_players[GameMapDelegate::convertPlaceToId(place)] = player;
}

void onRoamingPlayers(const clientall& reply)
{
    GameUser* user = GameUser::current();
    if (!user || !reply.has_ret_map_roamplayer())
        return;

    auto place = user->free_places.begin();
    for (const auto& info : reply.ret_map_roamplayer().roamplayers()) {
        if (place == user->free_places.end())
            break;
        const PlayerPtr player = addMapPlayer(*user, info, true);
        player->place = *place++;
        user->roam_players[player->id] = player;
    }
    user->roam_request_pending = false;
    user->roam_players_arrived = true;
    // Players that came when no place was free are asked for again as soon as there is one.
    if (reply.ret_map_roamplayer().roamplayers().empty())
        user->roam_retry_timer = kRoamRetrySeconds;
}

} // namespace

PlayerPtr GameUser::getPlayerData(Place place)
{
    for (const auto& [id, player] : players)
        if (GameMapDelegate::placeEqual(player->place, place))
            return player;
    if (players.size() > 1 || !self_player)
        return nullptr;

    players[self_player->id] = self_player;
    self_player->place = place;
    for (int number = 1; number <= kRingCharacters; ++number) {
        if (const PlayerPtr character = UserPlayer::createTempPlayer(number)) {
            character->place = placeOnRing(place, number);
            players.try_emplace(character->id, character);
        }
    }
    return self_player;
}

void GameUser::getPlayerListByArea(std::vector<PlayerPtr>& list, Place centre, bool roam, Place size)
{
    list.clear();
    free_places = roam ? cells::roamingPlaces(self_place) : std::vector<Place>();
    showVisitors(list, centre, size);
    showRoamingPlayers(list);
    if (!free_places.empty() && !roam_request_pending && roam_retry_timer <= 0)
        requestRoamingPlayers(list);
}

// Each cell of the window shows its latest visitor who is not shown elsewhere.
void GameUser::showVisitors(std::vector<PlayerPtr>& list, Place centre, Place size)
{
    for (const auto& [cellId, visits] : map_visit_lists) {
        if (!isInside(GameMapDelegate::convertIdToPlace(cellId), centre, size))
            continue;
        const auto visit =
            std::ranges::find_if(visits, [&](const auto& entry) { return !contains(list, entry.player); });
        if (visit == visits.end())
            continue;
        takePlace(free_places, visit->place);
        showOnCell(*this, list, visit->player, visit->place);
    }
}

void GameUser::showRoamingPlayers(std::vector<PlayerPtr>& list)
{
    for (const auto& [id, player] : roam_players)
        showOnCell(*this, list, player, player->place);
    // One answer is enough: with any roaming player known, no more are asked for.
    if (!roam_players.empty())
        free_places.clear();
}

void GameUser::requestRoamingPlayers(const std::vector<PlayerPtr>& shown)
{
    clientall request;
    auto& body = *request.mutable_req_map_roamplayer();
    body.set_req_player_num(static_cast<int>(free_places.size()));
    for (const PlayerPtr& player : shown)
        body.add_showed_playerids(player->id);
    roam_request_pending = true;
    send(clientall::MSG_REQ_MAP_ROAMPLAYER, request, onRoamingPlayers, SendMode::Quiet);
}
