#pragma once

// Hands every incoming payload to the player model and lets the tables ask it for the player's progress.
void connectModel();
