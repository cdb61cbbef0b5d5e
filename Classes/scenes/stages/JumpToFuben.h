#pragma once

/// The short way into the story, for the screens that tell where something drops.
class JumpToFuben {
public:
    /// Pushes the chapter screen and the level screen and opens the level's dialog. False, with a prompt where the
    /// player can do something about it, for a level that is unknown or not open yet.
    static bool JumpToLevel(int levelId, bool elite);
};
