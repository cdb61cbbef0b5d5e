#pragma once

/// How a request waits for its reply. A tracked request that gets none within a minute ends the player's login.
enum class SendMode {
    Untracked = -1,
    /// Tracked, while the player goes on playing.
    Quiet = 0,
    /// Tracked; with a callback the loading overlay swallows touches until the reply.
    Overlay = 1,
};
