/*
 * Checks the engine's basic helpers at their edges: number formatting, UTF-8, JSON, files and
 * timers. Malformed input is expected to give a fallback, a mark or a false result. The file tests
 * write to the sandbox's writable folder, and the timer tests advance a local scheduler by hand,
 * so they wait for no real time.
 */
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Utf8.h"
#include "tests/support/Sandbox.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

TEST(Format, UnderstandsOnlyIntegerConversions)
{
    EXPECT_EQ(formatNumbers("%d/%03d %+ld 5%%", 1, 2, 3), "1/002 +3 5%");
    // printf would take the "% d" of "50% damage" as a conversion; here it stays text, so 7 fills
    // the first real %d and the second, without an argument, stays as written.
    EXPECT_EQ(formatNumbers("%s %n %999999d 50% damage %d %d %", 7), "%s %n %999999d 50% damage 7 %d %");
    EXPECT_EQ(formatNumbers("%d"), "%d");
}

TEST(Utf8, CountsCharactersAndMarksBrokenBytes)
{
    const std::string text = "aé宠🐾";
    EXPECT_EQ(utf8::length(text), 4u);
    EXPECT_EQ(utf8::prefix(text, 3), "aé宠");
    EXPECT_EQ(utf8::encode(utf8::decode(text)), text);
    // A stray continuation, an overlong form, a surrogate and a sequence cut short.
    EXPECT_EQ(utf8::decode("\x80|\xC0\xAF|\xED\xA0\x80|\xE5\xAE"),
              U"\uFFFD|\uFFFD\uFFFD|\uFFFD\uFFFD\uFFFD|\uFFFD\uFFFD");
}

TEST(Json, WrongTypesAndHugeNumbersReadAsTheFallback)
{
    const JsonDocument document(R"({"fraction": -2.9, "huge": 1e30, "wide": 5000000000, "text": "7", "list": [1]})");
    const Json root = document.root();
    EXPECT_EQ(root["fraction"].asInt(), -2);
    // wide is past 2147483647, the top of a 32-bit int, so it falls back instead of wrapping.
    for (const char* key : {"huge", "wide", "text", "list", "absent"})
        EXPECT_EQ(root[key].asInt(42), 42) << key;
    EXPECT_EQ(root["list"].at(1)["deeper"].asString("none"), "none");
    EXPECT_FALSE(JsonDocument(std::string(1'000'000, '[')).ok());
}

TEST(Json, TellsTheLineOfAValueAndOfAnError)
{
    const JsonDocument source("// one\n[\"a\\nb\",\n {\"key\": 1},\n]", JsonDocument::Syntax::HandWritten);
    EXPECT_EQ(source.lineOf(source.root().at(1)), 3);
    EXPECT_EQ(JsonDocument("[1,\n2 3]").errorLine(), 2);
}

TEST(Files, AFailedWriteIsReported)
{
    const std::string file = files::writableRoot() + "save";
    ASSERT_TRUE(files::write(file, "old"));
    EXPECT_FALSE(files::write(file + "/inside", "new"));
    EXPECT_FALSE(files::setWritableRoot(file + "/folder"));
    EXPECT_EQ(files::read(file), "old");
}

TEST(Files, TheObserverHearsFilesOfThePackReadByEitherPath)
{
    Sandbox::current().useEmptyPack();
    Sandbox::current().put("controls/a.ExportJson", "{}");
    ASSERT_TRUE(files::write(files::writableRoot() + "outside", "x"));
    std::vector<std::string> heard;
    files::setReadObserver([&](std::string_view path) { heard.emplace_back(path); });

    files::read("controls/a.ExportJson");
    files::read(files::fullPath("controls/a.ExportJson"));
    files::read("controls/missing.ExportJson");
    files::read(files::writableRoot() + "outside");
    // The observer refers to the local list, so it must be removed before the test returns.
    files::setReadObserver({});
    files::read("controls/a.ExportJson");
    EXPECT_THAT(heard, testing::ElementsAre("controls/a.ExportJson", "controls/a.ExportJson"));
}

TEST(Files, AKillDuringAWriteLeavesTheOldFileWhole)
{
    const std::string file = files::writableRoot() + "SystemSet.json";
    const std::string old(1 << 20, 'o');
    for (int milliseconds = 1; milliseconds <= 12; ++milliseconds) {
        ASSERT_TRUE(files::write(file, old));
        const pid_t writer = fork();
        // A failed fork gives -1, and kill with -1 would signal every process it may.
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child writes until it is killed, somewhere in the middle of a write.
            for (char fill = 'a';; fill = fill == 'z' ? 'a' : char(fill + 1))
                files::write(file, std::string(old.size(), fill));
        }
        usleep(milliseconds * 1000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        const std::string left = files::read(file).value_or("");
        // The kill may fall between writes, so a whole newer file passes too; only a short or
        // mixed one fails.
        ASSERT_EQ(left.size(), old.size());
        EXPECT_EQ(left.find_first_not_of(left.front()), std::string::npos);
    }
}

TEST(Scheduler, CallbacksMayChangeTheSchedule)
{
    Scheduler timers;
    std::string ran;
    timers.everyFrame(&ran, "a", [&](float) {
        ran += 'a';
        // Cancels a itself and b within the update that runs them; c, with no delay, still waits
        // for the next update.
        timers.cancelAll(&ran);
        timers.once(&ran, "c", 0, [&] { ran += 'c'; });
    });
    timers.everyFrame(&ran, "b", [&](float) { ran += 'b'; });
    timers.update(1);
    EXPECT_EQ(ran, "a");
    timers.update(1);
    timers.update(1);
    EXPECT_EQ(ran, "ac");
}

TEST(Scheduler, IntervalsDoNotDrift)
{
    Scheduler timers;
    int runs = 0;
    timers.every(&runs, "tick", 0.125f, [&](float) { ++runs; });
    for (int frame = 0; frame < 600; ++frame)
        timers.update(1.0f / 60);
    // 600 frames are 10 seconds, or 80 intervals; restarting from zero after each run would round
    // 7.5 frames up to 8 and give 75.
    EXPECT_EQ(runs, 80);
}
