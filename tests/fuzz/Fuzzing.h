#pragma once

#include <string>

/// What the fuzzers share: the game, started once in a sandbox, and the cleaning up after each input.
namespace fuzzing {

/// The folder named by FUZZ_WRITE_SEEDS, to which a fuzzer writes its first corpus; empty when it is not set.
std::string seedFolder();

/// Writes one input into the seed folder.
void writeSeed(const std::string& name, const std::string& bytes);

/// Launches the game as the desktop does, without a display, and runs an empty scene.
void startGame();

/// Runs a few frames, drops the player model and runs an empty scene again.
void endRound();

} // namespace fuzzing
