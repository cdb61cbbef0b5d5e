#pragma once

/// Lets the message layer, the player model and the shared widgets reach the scenes and dialogs above them.
void connectScreens();
