// The files that the game reads from its writable folder: the server's copies of tables and the saved values.

#include "engine/base/Files.h"
#include "core/GameData.h"
#include "core/GameSave.h"
#include "core/GameSys.h"
#include "engine/base/Log.h"
#include "tests/fuzz/Fuzzing.h"
#include "tests/support/Sandbox.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

/// The writable files that the game reads at its start, found by damaging each candidate and hearing it complain.
std::vector<std::string> readFiles;

std::string writablePath(const std::string& name)
{
    return GameSys::getWriteResDir(name);
}

void write(const std::string& path, std::string_view bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Reads what the game reads at its start. Only a new instance of the tables reads the options and the daily tips,
/// which is slow, so only those two files make one.
void readEverything(const std::string& name)
{
    GameData::getInstance()->setLocaJson();
    const GameSave save;
    GameSave::E_SAVE_SEVER server;
    save.getSeverData(server);
    if (!name.starts_with(GameSys::getDataResDir(""))) {
        GameData fresh;
        static_cast<void>(fresh.isDailyStageNew(1));
    }
}

void findReadFiles()
{
    std::set<std::string> candidates = {GameData::kOptionsFile, GameSave::kMapButtonFile, GameSave::kServerFile,
                                        "PlayerTip.json"};
    const std::filesystem::path tables = engine::files::fullPath(GameSys::getDataResDir(""));
    for (const auto& entry : std::filesystem::directory_iterator(tables))
        candidates.insert(GameSys::getDataResDir(entry.path().filename().string()));

    std::vector<std::string> lines;
    engine::setLogSink([&](std::string_view line) { lines.emplace_back(line); });
    for (const std::string& name : candidates) {
        write(writablePath(name), "[{");
        lines.clear();
        GameData::getInstance()->setLocaJson();
        const GameSave save;
        const GameData fresh;
        const std::string file = std::filesystem::path(name).filename().string();
        const bool complained =
            std::ranges::any_of(lines, [&](const std::string& line) { return line.find(file) != std::string::npos; });
        if (complained || !name.starts_with(GameSys::getDataResDir("")))
            readFiles.push_back(name);
        std::filesystem::remove(writablePath(name));
    }
    engine::setLogSink([](std::string_view) {});
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzing::startGame();
    findReadFiles();
    if (readFiles.empty())
        std::abort();
    // Each file with the packaged copy of its table, or with a row of the saved values.
    for (std::size_t index = 0; index < readFiles.size() && !fuzzing::seedFolder().empty(); ++index) {
        const std::string& name = readFiles[index];
        std::ifstream packaged(engine::files::fullPath(name), std::ios::binary);
        std::ostringstream content;
        content << packaged.rdbuf();
        const std::string text = packaged ? content.str() : R"([{"fightspeed":2,"severName":"a","severPort":1}])";
        fuzzing::writeSeed(std::filesystem::path(name).filename().string(), static_cast<char>(index) + text);
    }
    return 0;
}

// The first byte chooses the file; the rest is its content.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return -1;
    const std::string& name = readFiles[data[0] % readFiles.size()];
    write(writablePath(name), std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    readEverything(name);
    std::filesystem::remove(writablePath(name));
    return 0;
}
