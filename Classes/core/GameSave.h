#pragma once

#include <cstdint>
#include <string>

/// The few values that the client keeps between runs, and the writer of the files that the server sends.
/// Setters touch no file. A file is replaced whole or not at all.
class GameSave {
public:
    static constexpr const char* kMapButtonFile = "MapButton.json";
    static constexpr const char* kServerFile = "severdata.json";
    static constexpr const char* kVersionFile = "data_version.json";

    /// The last server that the player entered.
    struct E_SAVE_SEVER {
        std::string severName;
        std::string severIP;
        int severPort = 0;
    };

    static GameSave* getInstance();
    /// Reads both files, writing the defaults for one that is missing or damaged. The game has only the one instance.
    GameSave();

    int getFightSpeed() const { return buttons_.fightSpeed; }
    void setFightSpeed(int speed) { buttons_.fightSpeed = speed; }
    bool getFightAuto() const { return buttons_.fightAuto; }
    void setFightAuto(bool on) { buttons_.fightAuto = on; }
    /// In epoch seconds, so that it goes on past 2038.
    std::int64_t getTodaymaphunt() const { return buttons_.todayMapHunt; }
    void setTodaymaphunt(std::int64_t time) { buttons_.todayMapHunt = time; }
    void getSeverData(E_SAVE_SEVER& server) const { server = server_; }
    void setSeverData(const E_SAVE_SEVER& server) { server_ = server; }

    // Each of these tells whether the file was written.
    /// Writes the current values to kMapButtonFile or kServerFile.
    bool needSavedJson(const std::string& fileName) const;
    /// Writes the defaults of kMapButtonFile or kServerFile, or the current setting versions to kVersionFile.
    bool createjson(const std::string& fileName) const;
    /// Writes a server text unchanged into a folder ("data/") of the writable folder.
    [[nodiscard]] bool createMsgJson(const std::string& fileName, const std::string& text,
                                     const std::string& folder) const;

private:
    struct Buttons {
        int fightSpeed = 1;
        bool fightAuto = false;
        std::int64_t todayMapHunt = 0;
    };

    static bool write(const std::string& fileName, const Buttons& buttons, const E_SAVE_SEVER& server);

    Buttons buttons_;
    E_SAVE_SEVER server_;
};
