#pragma once

/// Lets the actors and the shared dialogs reach the battle scene.
void connectBattle();
