// The map manager's tile cache and download queue.

#include "core/GameSys.h"
#include "core/tables/Truncate.h"
#include "engine/base/Scheduler.h"
#include "map/MapDownLoader.h"
#include "map/MapLayer.h"
#include "map/MapManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

/// The seconds before each further try of a failed tile.
constexpr float kRetryPauses[] = {1, 2, 4};
/// After the last try, the tile is left alone for this long, and then until the map asks for it again.
constexpr float kRestSeconds = 30;

} // namespace

std::string MapManager::getMapPicDir(Place& place, int level)
{
    constexpr double kNameFactor = 10'000'000;
    place = algiPlace(place, level);
    const std::string root = GameSys::getWriteResDir("maps");
    const std::string folder = fmt::format("{}/{:02}", root, level == 0 ? zoom : level);
    makeFolder(root);
    makeFolder(folder);
    return fmt::format("{}/{}_{}.png", folder, truncateToInt(place.latitude * kNameFactor),
                       truncateToInt(place.longitude * kNameFactor));
}

// A folder that could not be made is tried again by the next tile that needs it.
void MapManager::makeFolder(const std::string& folder)
{
    if (!madeFolders_.contains(folder) && gameCreateDir(folder))
        madeFolders_.insert(folder);
}

void MapManager::startDownMapPic(Place place, bool front)
{
    const std::string path = getMapPicDir(place);
    const auto isIt = [&](Place other) { return GameMapDelegate::placeEqual(other, place); };
    if (engine::scheduler().has(this, path) || std::ranges::any_of(running_, isIt, &MapDownLoader::place))
        return;

    if (running_.size() < kMostDownloads) {
        running_.emplace_back(MapDownLoader::getDownloader(place, zoom));
        std::erase_if(waiting_, isIt);
    } else if (std::ranges::none_of(waiting_, isIt)) {
        waiting_.insert(front ? waiting_.begin() : waiting_.end(), place);
    }
}

void MapManager::endDownMapPic(Place place)
{
    const std::string path = getMapPicDir(place);
    failures_.erase(path);
    if (MapLayer* layer = MapLayer::getCurLayer())
        layer->showPicByPlace(place);
    freeSlot(place);
}

// The tile's timer, named by its file, is what holds further requests for it back.
void MapManager::stopDownMapPic(Place place)
{
    const std::string path = getMapPicDir(place);
    const std::size_t retries = failures_[path]++;
    if (retries < std::size(kRetryPauses)) {
        engine::scheduler().once(this, path, kRetryPauses[retries], [this, place, path] {
            engine::scheduler().cancel(this, path);
            startDownMapPic(place, true);
        });
    } else {
        failures_.erase(path);
        engine::scheduler().once(this, path, kRestSeconds, [] {});
    }
    freeSlot(place);
}

void MapManager::freeSlot(Place tile)
{
    std::erase_if(running_, [&](const auto& loader) { return GameMapDelegate::placeEqual(loader->place(), tile); });
    if (waiting_.empty())
        checkDownList();
    else
        startDownMapPic(waiting_.front(), true);
}

void MapManager::checkDownList()
{
    if (running_.empty() && delegate_)
        delegate_->getMapRet(true);
}
