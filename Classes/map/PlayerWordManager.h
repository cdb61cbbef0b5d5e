#pragma once

#include <vector>

class MapPlayer;

/// Lets the avatars on the map take turns at speaking: every five seconds it picks one at random.
class PlayerWordManager {
public:
    static void addWord(MapPlayer* avatar);
    /// Also pauses the turns until another avatar is added.
    static void delWord(MapPlayer* avatar);

    void running(float dt);
    void randomShow();

private:
    static PlayerWordManager& instance();

    bool active_ = false;
    float elapsed_ = 0;
    MapPlayer* speaker_ = nullptr;
    /// An avatar that leaves frees its slot for the next.
    std::vector<MapPlayer*> slots_;
};
