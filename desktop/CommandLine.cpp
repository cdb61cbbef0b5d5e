/*
 * Turns the program's arguments into a `Launch` and fills the shared `settings()` on the way. A
 * scan of its own finds the data folder first, because the default path of the settings file is
 * built from it before anything is parsed. The parser then writes straight into the `Launch`, some
 * locals and the settings, so their values count only once `parse` has returned. Parse errors
 * other than a request for help pass on to the caller as exceptions.
 */
#include "desktop/CommandLine.h"

#include "engine/base/Files.h"
#include "platform/Settings.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <iostream>

namespace {

std::string defaultDataFolder()
{
    // An empty or relative XDG_DATA_HOME is passed over. Without HOME the path starts at the
    // current directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::string(data) + "/roamlings";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/roamlings";
}

/// The folder that `--data` names, looked for before the settings file is read, since that file lives there.
std::string dataFolderOf(int argc, char** argv)
{
    std::string folder = defaultDataFolder();
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        if (argument == "--")
            break;
        // A `--data` at the very end has no value, so it is left to the parser. The prefix
        // `--data=` is 7 characters long.
        if (argument == "--data" && index + 1 < argc)
            folder = argv[++index];
        else if (argument.starts_with("--data="))
            folder = argument.substr(7);
    }
    return folder;
}

/// Adds a setting that `Settings` parses itself.
void addParsed(CLI::App& app, const std::string& flag, const std::string& form, const std::string& help,
               bool (Settings::*set)(const std::string&), const std::string& initial)
{
    // Captures by value, because the parser calls this after `addParsed` has returned.
    const auto take = [=](const std::string& value) {
        if (!(settings().*set)(value))
            throw CLI::ValidationError(flag, "'" + value + "' is not " + form);
    };
    // The settings file splits a value at its commas, so the pieces are joined again.
    app.add_option_function<std::string>(flag, take, help)->type_name(form)->default_str(initial)->join(',');
}

void addSettings(CLI::App& app)
{
    Settings& values = settings();
    // These defaults reach only options added later, so the flags that `readCommandLine` adds
    // before `addSettings` stay out of the group.
    app.option_defaults()->always_capture_default()->group(
        "Settings (as flags, or as NAME=VALUE lines of the settings file)");
    app.add_option("--account", values.account, "The name that the login dialog suggests; try veteran");
    addParsed(app, "--server-list", "IPV4[:PORT]", "Where the list of game servers is", &Settings::setServerList,
              values.serverList());
    app.add_option("--map-service", values.mapService, "The address of the map's pictures");
    addParsed(app, "--location", "LAT,LON", "Where on the map you are", &Settings::setLocation, values.location());
    app.add_option("--analytics-id", values.analyticsId, "The application's id in the analytics log");
    app.add_option("--channel-game-id", values.channelGameId, "The game's number at the channel");
    app.add_option("--game-account-sid", values.gameAccountSid, "The channel's ticket for the game's own accounts");
    app.add_option("--payment-address", values.paymentAddress, "Where the channel reports payments");
}

} // namespace

Launch readCommandLine(int argc, char** argv)
{
    Launch launch{.dataFolder = dataFolderOf(argc, argv)};
    std::pair<int, int> size;
    std::string pack;
    bool describe = false;

    CLI::App app("Roamlings: collect pets, raise them and take them into battle.", "roamlings");
    app.set_config("--settings", launch.dataFolder + "/settings.ini", "The settings file");
    // An unknown name in the settings file fails the parse instead of being ignored.
    app.allow_config_extras(false);
    app.add_option("--data", launch.dataFolder, "The folder for the game's own files")->capture_default_str();
    app.add_option("--pack", pack, "The resource pack, when it is not the build's own");
    // `800x600` is split into 800 and 600, and each must lie within 64 to 4096. Without the flag
    // both stay 0.
    app.add_option("--size", size, "The window in pixels")
        ->delimiter('x')
        ->type_name("WxH")
        ->check(CLI::Range(64, 4096));
    app.add_flag("--where", describe, "Print the server list's address and the data folder, and exit");
    app.add_flag("--verbose", launch.verbose,
                 "Print the log as well as writing it to roamlings.log in the data folder");
    addSettings(app);

    try {
        // Help also ends the parse by an exception, a `Success`, whose text `exit` prints.
        app.parse(argc, argv);
    } catch (const CLI::Success& request) {
        app.exit(request);
        return {.play = false};
    }

    if (describe)
        std::cout << "server-list=" << settings().serverList() << "\ndata=" << launch.dataFolder << '\n';
    if (!pack.empty())
        engine::files::setPackRoot(pack);
    launch.play = !describe;
    launch.windowSize = {size.first, size.second};
    return launch;
}
