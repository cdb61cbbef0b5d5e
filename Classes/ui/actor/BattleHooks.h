#pragma once

#include <functional>

class Pet;

/// What actors tell the battle scene, which lives in a later layer. A hook that is not set is not called.
struct BattleHooks {
    /// The camera effect that a critical hit asks for.
    static constexpr int kCameraShake = 1;

    static BattleHooks& installed();

    std::function<void(float seconds)> addRunTime;
    std::function<void(int kind, Pet* actor)> showCameraEffect;
};

/// The player's fight time factor: every delay of a battle is a multiple of it.
float fightTimeFactor();
