/*
 * Keeps the map's scale within its limits, turns zoom levels into spans in degrees, and hands
 * location fixes to whoever needs them. A fix from the platform and one already held both go
 * through placeGet, which stores it, then serves the user, the current layer and the waiting
 * delegate in that order. There is a single waiting slot, delegate_, held as a bare pointer, so a
 * delegate must call forget before it dies.
 */
#include "map/MapManager.h"

#include "core/MapCells.h"
#include "core/MapTileGrid.h"
#include "engine/base/Scheduler.h"
#include "map/MapLayer.h"
#include "model/GameUser.h"
#include "platform/JavaBridge.h"

#include <algorithm>
#include <utility>

namespace {

constexpr float kScaleStep = 0.1f;
constexpr const char* kHandOverTimer = "hand over the fix";

} // namespace

MapManager* MapManager::getInstance()
{
    // Never freed: it must outlast the scheduler and the HTTP client, which call back into it.
    static const auto* instance = [] {
        // The handler calls getInstance() itself, so it must not run before this initialiser has
        // finished; entering it again from within is undefined.
        java::setLocationHandler(
            [](double latitude, double longitude) { getInstance()->placeGet(latitude, longitude); });
        return new engine::Ptr<MapManager>(engine::create<MapManager>());
    }();
    return *instance;
}

void MapManager::addScale()
{
    // The limit cuts the last step short: 1.95 becomes 2.0, not 2.05.
    scale = std::min(scale + kScaleStep, kGreatestScale);
}

void MapManager::descScale()
{
    scale = std::max(scale - kScaleStep, kLeastScale);
}

int MapManager::getScaleByZoom(int level) const
{
    return tiles::scaleOf(level == 0 ? zoom : level);
}

double MapManager::getFactorByZoom(E_MAP_FAT_KIND kind, int level) const
{
    // Indexed by E_MAP_FAT_KIND, so the order must match the enum. A kind outside the table yields
    // 0.
    constexpr double kSpans[] = {tiles::kSpan.latitude, tiles::kSpan.longitude, cells::kHalfRow * 2,
                                 cells::kHalfColumn * 2};
    return static_cast<std::size_t>(kind) < std::size(kSpans) ? kSpans[kind] * getScaleByZoom(level) : 0;
}

MapManager::Place MapManager::alggPlace(Place place, int) const
{
    return cells::snap(place);
}

MapManager::Place MapManager::algiPlace(Place place, int level) const
{
    return tiles::snap(place, level == 0 ? zoom : level);
}

bool MapManager::reqLocalPlace(GameMapDelegate* delegate)
{
    // A null delegate leaves the slot free and still sends the request.
    if (!awaitPlace(delegate))
        return false;
    mapReqLocation();
    return true;
}

bool MapManager::awaitPlace(GameMapDelegate* delegate)
{
    if (delegate_)
        return false;
    delegate_ = delegate;
    return true;
}

MapManager::Place MapManager::getCurPlace(GameMapDelegate* delegate, bool renew)
{
    if (fix_.latitude < 0 || renew) {
        reqLocalPlace(delegate);
    } else if (delegate && !delegate_) {
        // The slot is taken now but answered from the scheduler, so the caller has the return
        // value before getPlaceRet runs. The timer reads fix_ when it fires and so passes on the
        // latest one.
        delegate_ = delegate;
        engine::scheduler().once(this, kHandOverTimer, 0, [this] { placeGet(fix_.latitude, fix_.longitude); });
    }
    return fix_;
}

void MapManager::placeGet(double latitude, double longitude)
{
    fix_ = {latitude, longitude};
    if (GameUser* user = GameUser::current(); user && fix_.isPlace()) {
        user->getPlayerData(fix_);
        user->self_place = fix_;
        user->place_fixed = true;
    }
    if (MapLayer* layer = MapLayer::getCurLayer(); layer && !MapLayer::center_place.isPlace())
        layer->setCenterPlace(fix_, true);
    // The slot is emptied before the call, so the delegate can ask again from inside getPlaceRet.
    if (GameMapDelegate* waiting = std::exchange(delegate_, nullptr))
        waiting->getPlaceRet(fix_);
}

void MapManager::forget(const GameMapDelegate* delegate)
{
    // Another delegate's wait is left untouched.
    if (delegate_ == delegate)
        delegate_ = nullptr;
}

void mapReqLocation()
{
    java::requestLocation();
}
