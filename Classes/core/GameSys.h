#pragma once

#include <string>

/// The game's resource folders and its sound.
class GameSys {
public:
    static GameSys* getInstance();

    // Paths for a name, which may hold sub-folders. Nothing checks that the file exists.
    static std::string getImageResDir(const std::string& name) { return "images/" + name; }
    static std::string getStringResDir(const std::string& name) { return "string/" + name; }
    static std::string getDataResDir(const std::string& name) { return "data/" + name; }
    static std::string getMusicResDir(const std::string& name) { return "music/" + name; }
    static std::string getAniResDir(const std::string& name) { return "bones/" + name; }
    static std::string getViewResDir(const std::string& name) { return "controls/" + name; }
    static std::string getWriteResDir(const std::string& name);

    /// Asking again for the looping track that plays does not restart it.
    void playBackMusic(const std::string& name, bool loop);
    void stopBackMusic();
    void playEffect(const std::string& name, bool loop = false);

    // The switches only set volumes: music that is switched off plays on silently.
    void setBackMusicOn(bool on);
    void setEffectOn(bool on);

private:
    std::string currentMusic_;
};

/// Creates one folder, whose parent must exist; true when it exists afterwards.
bool gameCreateDir(const std::string& path);
