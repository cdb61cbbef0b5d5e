/*
 * Holds the fight buttons' state and the last server in memory and mirrors them in two JSON files
 * of the writable folder. The constructor fills both from disk; after that the setters change
 * memory alone, so a new value reaches the next run through needSavedJson. That method and
 * createjson share write, which takes its values as arguments so that current ones and defaults
 * get the same format. Texts that arrive ready-made go through createMsgJson instead.
 */
#include "core/GameSave.h"

#include "core/GameData.h"
#include "core/GameSys.h"
#include "core/tables/TableFile.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "platform/JavaBridge.h"

#include <cstdlib>

namespace {

// Ids count from 1 while the array counts from 0: versions 3 and 0 at the front start the list as
// [{"id":1,"version":3},{"id":2,"version":0}.
std::string versionsText()
{
    std::string rows;
    for (size_t index = 0; index < GameData::kSavedSettings; ++index) {
        rows += fmt::format(R"({}{{"id":{},"version":{}}})", rows.empty() ? "" : ",", index + 1,
                            GameData::getInstance()->settingVersion[index]);
    }
    return "[" + rows + "]";
}

} // namespace

GameSave* GameSave::getInstance()
{
    static GameSave* const instance = [] {
        auto* save = new GameSave;
        // Seeds the generator behind lrand48, from which cells::roamingPlaces draws.
        srand48(engine::wallClock().seed());
        return save;
    }();
    return instance;
}

GameSave::GameSave()
{
    const auto load = [this](const char* fileName, const table::RowHandler& readRow) {
        if (table::forEachRowAt(GameSys::getWriteResDir(fileName), readRow) == 0)
            createjson(fileName);
    };
    load(kMapButtonFile, [this](const table::Row& row) {
        // Each row replaces the whole struct, so the last one counts if a file has several.
        buttons_ = {row.integer("fightspeed", 1), row.integer("fightauto") == 1, row.wideInteger("todaymaphunt")};
    });
    load(kServerFile, [this](const table::Row& row) {
        server_ = {row.text("severName"), row.text("severIP"), row.integer("severPort")};
    });
}

bool GameSave::needSavedJson(const std::string& fileName) const
{
    if (fileName == kMapButtonFile)
        engine::log("begin in MapButton.json");
    return write(fileName, buttons_, server_);
}

bool GameSave::createjson(const std::string& fileName) const
{
    if (fileName == kVersionFile)
        return createMsgJson(fileName, versionsText(), GameSys::getDataResDir(""));
    return write(fileName, {}, {});
}

bool GameSave::createMsgJson(const std::string& fileName, const std::string& text, const std::string& folder) const
{
    engine::log("NUBO begin -- Save initMsgSave");
    // The folder must end in a slash, since the file name is appended directly, and it has to
    // exist before the write.
    const std::string folderPath = GameSys::getWriteResDir(folder);
    java::createpathmkdirs(folderPath);
    const bool written = engine::files::write(folderPath + fileName, text);
    if (!written)
        engine::log("cannot write {}{}", folderPath, fileName);
    return written;
}

bool GameSave::write(const std::string& fileName, const Buttons& buttons, const E_SAVE_SEVER& server)
{
    std::string members;
    if (fileName == kMapButtonFile) {
        // `{:d}` turns the bool into 0 or 1, the form that the constructor compares with 1.
        members = fmt::format(R"("fightspeed":{},"fightauto":{:d},"todaymaphunt":{})", buttons.fightSpeed,
                              buttons.fightAuto, buttons.todayMapHunt);
    } else if (fileName == kServerFile) {
        members = fmt::format(R"("severName":{},"severIP":{},"severPort":{})", engine::jsonQuoted(server.severName),
                              engine::jsonQuoted(server.severIP), server.severPort);
    } else {
        return false;
    }
    return engine::files::write(GameSys::getWriteResDir(fileName), "[{" + members + "}]");
}
