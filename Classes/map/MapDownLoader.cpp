#include "map/MapDownLoader.h"

#include "engine/base/Files.h"
#include "engine/gfx/Image.h"
#include "engine/http/HttpClient.h"
#include "map/MapManager.h"
#include "platform/Settings.h"

#include <fmt/format.h>

#include <cstdio>

namespace {

/// The service signs the foot of its pictures, so a higher one is asked for than is shown.
constexpr int kAskedHeight = 274;
/// Several times what a tile takes without any compression.
constexpr std::size_t kLargestBody = 1 << 20;
constexpr int kHttpOk = 200;

} // namespace

MapDownLoader* MapDownLoader::getDownloader(Place& place, int zoom)
{
    std::string path = MapManager::getInstance()->getMapPicDir(place, zoom);
    auto* loader = engine::create<MapDownLoader>(place, std::move(path));
    const std::string address =
        fmt::format("{}/staticimage?center={:.7f},{:.7f}&width={}&height={}&zoom={}&copyright=1", settings().mapService,
                    place.longitude, place.latitude, MapManager::kTileSide, kAskedHeight, zoom);
    engine::http().post(address, "", engine::whileAlive(loader, &MapDownLoader::mapResp));
    return loader;
}

bool MapDownLoader::isTilePicture(const std::string& path)
{
    const auto image = engine::Image::load(path);
    return image && image->width >= MapManager::kTileSide;
}

void MapDownLoader::mapResp(const engine::HttpResponse& response)
{
    if (response.succeeded() && response.status == kHttpOk && store(response.body))
        MapManager::getInstance()->endDownMapPic(place_);
    else
        MapManager::getInstance()->stopDownMapPic(place_);
}

// Only a picture that decodes gets the tile's name.
bool MapDownLoader::store(const std::string& body) const
{
    if (body.empty() || body.size() > kLargestBody)
        return false;
    const std::string draft = path_ + ".part";
    if (engine::files::write(draft, body) && isTilePicture(draft) && std::rename(draft.c_str(), path_.c_str()) == 0)
        return true;
    engine::files::remove(draft);
    return false;
}
