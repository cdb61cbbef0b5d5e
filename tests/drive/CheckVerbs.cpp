/*
 * Defines the script verbs that check what the game shows, plays, logs and reports. Most hand the
 * driver a condition that returns an empty text once it holds and otherwise the reason it does
 * not, so they can wait for it. The verbs absent, unlogged and unsaid look once and throw at once.
 */
#include "engine/base/Files.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneStack.h"
#include "platform/Analytics.h"
#include "tests/drive/Driver.h"
#include "tests/drive/Screen.h"

#include <fmt/format.h>

#include <algorithm>

namespace drive {
namespace {

bool isRead(const std::string& wanted)
{
    return !screen::find('@' + wanted).empty();
}

void wait(Driver& driver, const Command& command)
{
    driver.waitForNode(command.word(0), command.number(1, Driver::kPatience));
}

void gone(Driver& driver, const Command& command)
{
    driver.waitFor([&] { return screen::front(command.word(0)) ? command.word(0) + " is still shown" : ""; },
                   command.number(1, Driver::kPatience));
}

void absent(Driver&, const Command& command)
{
    // Looks at this moment only, whereas gone gives the node time to disappear.
    if (screen::front(command.word(0)))
        throw Failure("{} is shown", command.word(0));
}

void count(Driver& driver, const Command& command)
{
    driver.waitFor([&] {
        const std::size_t found = screen::find(command.word(0)).size();
        // The wanted number is a double, so the count is converted for the comparison.
        return static_cast<double>(found) == command.number(1) ? "" : fmt::format("there are {}", found);
    });
}

void see(Driver& driver, const Command& command)
{
    driver.waitFor([&] { return isRead(command.rest(0)) ? "" : "no text on the screen holds that"; });
}

void text(Driver& driver, const Command& command)
{
    // The return type is spelled out because the branches yield different types of text.
    driver.waitFor([&]() -> std::string {
        engine::Node* node = screen::front(command.word(0));
        if (!node)
            return command.word(0) + " is not shown";
        // Joins all texts in the node with spaces, so "Level" and "5" match the value "Level 5"
        // exactly.
        const std::string read = fmt::format("{}", fmt::join(screen::textsIn(node), " "));
        return read == command.rest(1) ? "" : fmt::format("it reads \"{}\"", read);
    });
}

void sound(Driver& driver, const Command& command)
{
    std::vector<std::string>& heard = driver.sounds();
    // Searches anew on each call, as the list may grow during the wait and leave older iterators
    // invalid.
    const auto played = [&] { return std::ranges::find(heard, "music/" + command.word(0)); };
    driver.waitFor([&] { return played() != heard.end() ? "" : fmt::format("heard only: {}", fmt::join(heard, " ")); });
    // Drops the sound and all before it, so consecutive checks also test the order: after a, b, c,
    // finding b leaves just c.
    heard.erase(heard.begin(), played() + 1);
}

void analytics(Driver& driver, const Command& command)
{
    driver.waitFor([&] {
        // Read again on each try, and a log that cannot be read counts as empty.
        const std::string log = engine::files::read(TDCCGameAnalytics::logPath()).value_or("");
        return log.find(command.rest(0)) != log.npos ? "" : "the analytics log holds only:\n" + log;
    });
}

void unlogged(Driver&, const Command& command)
{
    const std::string log = engine::files::read(TDCCGameAnalytics::logPath()).value_or("");
    if (log.find(command.rest(0)) != log.npos)
        throw Failure("the analytics log holds {}", command.rest(0));
}

void unsaid(Driver& driver, const Command& command)
{
    const auto& log = driver.log();
    // Matches part of a line and covers what was logged so far, not what comes later in the
    // script.
    const auto said =
        std::ranges::find_if(log, [&](const std::string& line) { return line.find(command.rest(0)) != line.npos; });
    if (said != log.end())
        throw Failure("the game has logged \"{}\"", *said);
}

void ended(Driver& driver, const Command&)
{
    driver.waitFor([] { return engine::Engine::get().quitRequested() ? "" : "the application goes on"; });
}

// Words in brackets are optional, matching the handlers that pass a default to number().
const Verbs verbs{
    {"wait NODE [SECONDS]", wait},
    {"gone NODE [SECONDS]", gone},
    {"absent NODE", absent},
    {"count NODE NUMBER", count},
    {"see TEXT", see},
    {"text NODE VALUE", text},
    {"sound FILE", sound},
    {"analytics TEXT", analytics},
    {"unlogged TEXT", unlogged},
    {"unsaid TEXT", unsaid},
    {"ended", ended},
};

} // namespace
} // namespace drive
