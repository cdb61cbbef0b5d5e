#pragma once

#include "core/GameMapDelegate.h"
#include "engine/base/Object.h"

#include <string>

namespace engine {
struct HttpResponse;
}

/// One running request for a tile. It stores the picture and reports to the map manager.
class MapDownLoader : public engine::Object {
public:
    using Place = GameMapDelegate::S_Map_Place;

    /// Snaps the place to its tile and sends the request.
    static MapDownLoader* getDownloader(Place& place, int zoom);
    /// Whether the file decodes and is as wide as a tile.
    static bool isTilePicture(const std::string& path);

    MapDownLoader(Place place, std::string path) : place_(place), path_(std::move(path)) {}

    Place place() const { return place_; }
    void mapResp(const engine::HttpResponse& response);

private:
    bool store(const std::string& body) const;

    Place place_;
    std::string path_;
};
