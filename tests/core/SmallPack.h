#pragma once

#include "core/GameData.h"
#include "core/GameSys.h"
#include "engine/base/Log.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

/// A pack that holds only the tables which a test writes.
class SmallPack : public testing::Test {
protected:
    SmallPack() { sandbox.useEmptyPack(); }
    ~SmallPack() override { engine::takeMissingResources(); }

    void packaged(const std::string& name, const std::string& rows) { sandbox.put("data/" + name, rows); }
    void writable(const std::string& name, const std::string& text)
    {
        sandbox.put(GameSys::getWriteResDir(name), text);
    }

    /// Loads on first use, so a test writes its files before.
    static GameData& data() { return *GameData::getInstance(); }

    Sandbox& sandbox = Sandbox::current();
};

/// One field of every record.
template <class List, class Field>
std::vector<int> column(const List& list, Field field)
{
    std::vector<int> values;
    values.reserve(std::size(list));
    for (const auto& record : list)
        values.push_back(record.*field);
    return values;
}
