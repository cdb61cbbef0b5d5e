#pragma once

#include "engine/scene/Layer.h"

/// Runs a new, empty scene in place of all others.
engine::Scene* runEmptyScene();

/// Leaves nothing of the game to a later test in the same process: no scene, no player, no request waiting for its
/// reply, no connection, whose loss would cover that test's screen with the network tip, and no wiring of the message
/// layer, which would show a tip for a connection of that test's own. Every test ends with it.
void endGame();

/// Steps the engine, and the sandbox's clock with it.
void stepFrames(int frames);
void stepSeconds(double seconds);

/// A finger down and up again at a place on the screen.
void tapAt(engine::Vec2 place);
