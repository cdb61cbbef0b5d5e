/*
 * Supplies the script verbs that steer a run: letting time pass, sending the app to the
 * background, looping over commands, playing other scripts and recording the screen. The loops
 * pass the rest of their line back to Driver::run as text, so the repeated command may itself be a
 * loop.
 */
#include "app/GameApplication.h"
#include "engine/base/Files.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace drive {
namespace {

void sleep(Driver& driver, const Command& command)
{
    driver.sleep(command.number(0));
}

void skip(Driver& driver, const Command& command)
{
    // The clock jumps the whole span at once and a single step follows, so the game meets one long
    // gap.
    driver.sandbox().clock().advance(command.number(0));
    driver.step();
}

void background(Driver& driver, const Command& command)
{
    GameApplication::get().enterBackground();
    driver.sleep(command.number(0));
    GameApplication::get().enterForeground();
}

void repeat(Driver& driver, const Command& command)
{
    // A fraction is cut off, so 2.9 runs the command twice, and a count below one runs nothing.
    for (int times = static_cast<int>(command.number(0)); times > 0; --times)
        driver.run(command.rest(1));
}

// For a screen that needs one tap or several, such as a fight's results after a new pet or two.
void repeatWhile(Driver& driver, const Command& command, bool shown)
{
    constexpr double kPause = 1;
    constexpr double kLongest = 120;
    // The screen is looked at before the command runs, so nothing happens when the wait is already
    // over. The limit counts the pauses alone, not the time that the command itself takes.
    for (double waited = 0; (screen::front(command.word(0)) != nullptr) == shown; waited += kPause) {
        if (waited > kLongest)
            throw Failure("{} is {}", command.word(0), shown ? "still shown" : "not shown");
        driver.run(command.rest(1));
        driver.sleep(kPause);
    }
}

void whileShown(Driver& driver, const Command& command)
{
    repeatWhile(driver, command, true);
}

void untilShown(Driver& driver, const Command& command)
{
    repeatWhile(driver, command, false);
}

void include(Driver& driver, const Command& command)
{
    std::ifstream script(std::filesystem::path(JOURNEY_FOLDER) / command.word(0));
    if (!script)
        throw Failure("cannot read {}", command.word(0));
    driver.play(script, command.word(0));
}

void shot(Driver& driver, const Command& command)
{
    if (driver.options().shotFolder.empty())
        return;
    // The word may name subfolders, which is why the parent folder is created before the picture
    // is written.
    const auto file = std::filesystem::absolute(driver.options().shotFolder) / command.word(0);
    engine::files::createFolders(file.parent_path().string());
    if (!driver.host().capture().savePng(file.string()))
        throw Failure("cannot write {}", file.string());
}

void tree(Driver&, const Command&)
{
    screen::printTree(std::cout);
}

const Verbs verbs{
    {"sleep SECONDS", sleep},
    {"skip SECONDS", skip},
    {"background SECONDS", background},
    {"repeat TIMES COMMAND", repeat},
    {"while NODE COMMAND", whileShown},
    {"until NODE COMMAND", untilShown},
    {"include FILE", include},
    {"shot FILE", shot},
    {"tree", tree},
};

} // namespace
} // namespace drive
