#include "core/GameData.h"

#include "core/GameSys.h"
#include "core/tables/TableFile.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"

#include <fmt/core.h>

namespace {

struct Option {
    const char* key;
    int GameData::*value;
    int initial;                            ///< what a player who has stored nothing has
    void (GameSys::*sound)(bool) = nullptr; ///< the switch of the sound that a stored 0 turns off
};

constexpr Option kOptions[] = {
    {"Music", &GameData::optionMusic, 1, &GameSys::setBackMusicOn},
    {"Effect", &GameData::optionEffect, 1, &GameSys::setEffectOn},
    {"VisitMap", &GameData::optionVisitMap, 0},
    {"RecoverTL", &GameData::optionRecoverTL, 0},
    {"GetTL", &GameData::optionGetTL, 0},
    {"Gather", &GameData::optionGather, 0},
};

} // namespace

void GameData::loadOptions()
{
    // A folder without the file, or a file without an option, gives its initial value, not one read before.
    for (const Option& option : kOptions)
        this->*option.value = option.initial;
    const auto document = engine::JsonDocument::load(GameSys::getWriteResDir(kOptionsFile));
    if (!document.root().isObject()) {
        SaveJson(kOptionsFile);
        return;
    }
    const engine::Json info = document.root()["Info"];
    if (!info.isArray())
        engine::log("{} has no \"Info\" list: the options keep their defaults", kOptionsFile);
    // Every element that stores a sound as 0 switches it off, whatever a later one stores; a sound that is on keeps
    // the engine's own volume.
    for (const engine::Json& element : info.elements()) {
        const table::Row row(element, kOptionsFile);
        for (const Option& option : kOptions) {
            if (!element[option.key].exists())
                continue;
            this->*option.value = row.integer(option.key, this->*option.value);
            if (option.sound && this->*option.value == 0)
                (GameSys::getInstance()->*option.sound)(false);
        }
    }
}

void GameData::SaveJson(const std::string& fileName) const
{
    std::string members;
    for (const Option& option : kOptions)
        members += fmt::format(R"({}"{}":{})", members.empty() ? "" : ",", option.key, this->*option.value);
    engine::files::write(GameSys::getWriteResDir(fileName), R"({"Info":[{)" + members + "}]}");
}
