/*
 * Reads the command line, builds a driver and plays one script against it, from a file or from
 * standard input. In the ordinary mode the driver plays the whole script; with a cut request,
 * playToTheCut feeds it line by line until the server drops the line and then checks the recovery.
 * Failures of the script end in play, which prints the state of the game, and other exceptions end
 * in main. Both give a failing exit code.
 */
#include "engine/base/Files.h"
#include "tests/drive/Driver.h"
#include "tests/drive/GameServer.h"
#include "tests/drive/Screen.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>

namespace {

std::string verbList()
{
    std::string list = "Verbs (docs/testing.md explains them):";
    for (const auto& [name, verb] : drive::Verbs::all())
        list += fmt::format("\n  {}", verb.usage);
    return list;
}

/// The game's log is of interest only when something went wrong, and then only its end.
void printTail(const std::vector<std::string>& log)
{
    constexpr std::size_t kLines = 15;
    // Taking the smaller number keeps the unsigned subtraction from wrapping: 40 lines start at
    // 25, and 4 lines start at 0.
    for (std::size_t line = log.size() - std::min(log.size(), kLines); line < log.size(); ++line)
        std::cerr << "log: " << log[line] << '\n';
}

/// Plays the script until the line is cut, and then checks that the game recovers. A script that ends before the cut
/// passes with a note, so a run over every request in turn knows where to stop.
void playToTheCut(drive::Driver& driver, std::istream& script, const std::string& name)
{
    drive::GameServer& server = driver.state<drive::GameServer>();
    int number = 0;
    // The cut is tested before getline, so no further line is read once it has happened.
    for (std::string line; !server.isCut() && std::getline(script, line);) {
        ++number;
        try {
            driver.run(line);
        } catch (const std::runtime_error& error) {
            // The command during which the line is cut may well fail, and that is expected. An
            // error before the cut is a real failure and is reported with its line.
            if (!server.isCut())
                throw drive::Failure("{}:{}: {}\n  {}", name, number, line, error.what());
        }
    }
    if (!server.isCut()) {
        std::cout << fmt::format("{} makes fewer than {} requests\n", name, driver.options().cutAtRequest);
        return;
    }
    // Runs once the loop has stopped at the cut, so number still names the line that was playing
    // when it happened.
    try {
        server.recoverFromCut(driver);
    } catch (const std::runtime_error& error) {
        throw drive::Failure("{}:{}: after the line was cut at request {}: {}", name, number,
                             driver.options().cutAtRequest, error.what());
    }
}

/// Appends to the file the path of each layout and skeleton that the game reads, once, so that a run over every
/// journey shows which of them none opens.
bool listLayoutsIn(const std::string& listFile)
{
    // Both are static because the observer goes on using them after this function has returned.
    static std::ofstream list;
    static std::set<std::string, std::less<>> listed;
    const std::filesystem::path folder = std::filesystem::path(listFile).parent_path();
    // A folder that cannot be created shows up as a file that cannot be opened, so the error is
    // not needed here.
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    list.open(listFile, std::ios::app);
    if (!list)
        return false;
    engine::files::setReadObserver([](std::string_view path) {
        const bool described = path.ends_with(".ExportJson") || path.ends_with(".json");
        // The path is put into the set last, after the other tests, so the set holds listed paths
        // alone. It starts empty in every process, so several runs may append the same path.
        if ((path.starts_with("controls/") || path.starts_with("bones/")) && described && listed.emplace(path).second)
            list << path << '\n' << std::flush;
    });
    return true;
}

int play(const drive::Driver::Options& options, const std::string& scriptFile)
{
    // Lives outside the try block, so the scene and the log still exist when the handler prints
    // them. An exception from building the driver goes on to main.
    drive::Driver driver(options);
    try {
        std::ifstream file(scriptFile);
        std::istream& script = scriptFile.empty() ? std::cin : file;
        const std::string name = scriptFile.empty() ? "input" : scriptFile;
        if (options.cutAtRequest > 0)
            playToTheCut(driver, script, name);
        else
            driver.play(script, name);
        return EXIT_SUCCESS;
    } catch (const drive::Failure& failure) {
        // The tree goes first and the reason last, where it is easy to find below a long print.
        drive::screen::printTree(std::cerr);
        if (!options.echoLog)
            printTail(driver.log());
        std::cerr << "FAILED " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace

int main(int argc, char** argv)
{
    try {
        drive::Driver::Options options;
        std::string script;
        std::pair<int, int> size{720, 1280};
        bool noShots = false;
        std::string layoutList;

        CLI::App app("Plays a script against the real game, with no display.");
        app.add_option("script", script, "The script; standard input without one")->check(CLI::ExistingFile);
        app.add_option("--size", size, "The screen in pixels")
            ->delimiter('x')
            ->type_name("WxH")
            ->check(CLI::Range(64, 4096));
        app.add_option("--server-list", options.serverList, "Use another server than the local one")
            ->type_name("HOST:PORT");
        app.add_option("--shots", options.shotFolder, "The folder for pictures");
        app.add_flag("--no-shots", noShots, "Take no pictures");
        app.add_option("--cut-at", options.cutAtRequest,
                       "Cut the line instead of answering that request, and check the recovery");
        app.add_option("--roam-actions", options.roamActions, "Play that many actions in each roam");
        app.add_flag("--verbose", options.echoLog, "Print the game's log");
        app.add_option("--layouts", layoutList, "Append the path of each layout and skeleton read to this file")
            ->type_name("FILE");
        // The help text is printed while the arguments are parsed, so the footer must be set
        // before that.
        app.footer(verbList());
        // The macro returns from main by itself, both on bad arguments and after printing the
        // help.
        CLI11_PARSE(app, argc, argv);

        options.size = {size.first, size.second};
        // Applied after parsing, so it wins over --shots in whatever order they are given. The
        // shot verb does nothing when the folder is empty.
        if (noShots)
            options.shotFolder.clear();
        if (!layoutList.empty() && !listLayoutsIn(layoutList)) {
            std::cerr << layoutList << " cannot be written\n";
            return EXIT_FAILURE;
        }
        const int result = play(options, script);
        // Reads during the program's exit must not reach the static stream and set, which are
        // destroyed then.
        engine::files::setReadObserver({});
        return result;
    } catch (const std::exception& failure) {
        std::cerr << "FAILED " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
