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
};

constexpr Option kOptions[] = {
    {"Music", &GameData::optionMusic},       {"Effect", &GameData::optionEffect},
    {"VisitMap", &GameData::optionVisitMap}, {"RecoverTL", &GameData::optionRecoverTL},
    {"GetTL", &GameData::optionGetTL},       {"Gather", &GameData::optionGather},
};

} // namespace

void GameData::loadOptions()
{
    const auto document = engine::JsonDocument::load(GameSys::getWriteResDir(kOptionsFile));
    if (!document.root().isObject()) {
        SaveJson(kOptionsFile);
        return;
    }
    const engine::Json info = document.root()["Info"];
    if (!info.isArray())
        engine::log("{} has no \"Info\" list: the options keep their defaults", kOptionsFile);
    for (const engine::Json& element : info.elements()) {
        const table::Row row(element, kOptionsFile);
        for (const Option& option : kOptions)
            this->*option.value = row.integer(option.key, this->*option.value);
    }
    // A sound that is on keeps the engine's own volume.
    if (optionMusic == 0)
        GameSys::getInstance()->setBackMusicOn(false);
    if (optionEffect == 0)
        GameSys::getInstance()->setEffectOn(false);
}

void GameData::SaveJson(const std::string& fileName) const
{
    std::string members;
    for (const Option& option : kOptions)
        members += fmt::format(R"({}"{}":{})", members.empty() ? "" : ",", option.key, this->*option.value);
    engine::files::write(GameSys::getWriteResDir(fileName), R"({"Info":[{)" + members + "}]}");
}
