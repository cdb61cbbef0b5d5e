/*
 * Runs the local server from the command line, either alone until a signal stops it or for as long
 * as a program that it starts. Both ways poll the server in a loop on the one thread, and a signal
 * only sets a flag that the loops look at between polls. With a program, the flag is passed on and
 * the program's end decides the exit status; without one, the flag ends the loop.
 */
#include "devserver/Server.h"
#include "engine/base/Log.h"
#include "pb/Envelope.h"

#include <CLI/CLI.hpp>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kPollMilliseconds = 100;
constexpr int kExitBySignal = 128;

// The handler does nothing but store the signal's number here, because little else is allowed in a
// handler. 0 means that none is waiting.
volatile std::sig_atomic_t stopSignal = 0;

// Takes the words by value because the argument array needs writable strings, which must stay
// alive until the spawn has returned.
pid_t start(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command)
        arguments.push_back(word.data());
    // The array must end in a null pointer, for which the reserve above counts one more.
    arguments.push_back(nullptr);
    pid_t child = 0;
    // The error is the return value, not errno. The program is looked up in PATH.
    if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ))
        throw std::runtime_error(fmt::format("cannot start {}: {}", command[0], std::strerror(error)));
    return child;
}

/// Answers the command's exit status. A signal to the server is passed on to it.
int serveWhileRunning(devserver::Server& server, const std::vector<std::string>& command)
{
    const pid_t child = start(command);
    int status = 0;
    // With WNOHANG, 0 means that the child still runs. Its id stays valid for `kill` until this
    // call has collected it.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (stopSignal != 0) {
            kill(child, stopSignal);
            // Cleared so that the signal is sent on once, and a later one can follow.
            stopSignal = 0;
        }
        server.poll(kPollMilliseconds);
    }
    // The game's last requests may have come after the last poll.
    server.poll();
    // As in a shell, a child ended by SIGTERM, which is 15, gives 143.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kExitBySignal + WTERMSIG(status);
}

int serveUntilStopped(devserver::Server& server, const std::string& folder)
{
    engine::log("local server: list on 127.0.0.1:{}, game on port {}, accounts in {}", server.listPort(),
                server.gamePort(), folder);
    while (stopSignal == 0)
        server.poll(kPollMilliseconds);
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    std::string log;
    try {
        devserver::ServerOptions options{wire::kServerListPort, wire::kServerListPort + 1, wire::kServerListPort + 2};
        std::vector<std::string> command;

        CLI::App app("The local server of Roamlings, for development only.");
        const CLI::Range port(0, 65535);
        // Must come before the options are added, since they take over these defaults when they
        // are created.
        app.option_defaults()->always_capture_default();
        app.add_option("--list-port", options.listPort, "The server list's port; 0 takes any")->check(port);
        app.add_option("--game-port", options.gamePort, "The game server's port; 0 takes any")->check(port);
        app.add_option("--tile-port", options.tilePort, "The map tiles' port; 0 takes any")->check(port);
        app.add_option("--accounts", options.folder, "The folder in which the accounts are kept")->required();
        app.add_option("--log", log, "A file for the log, which keeps the previous one beside it as FILE.previous");
        app.add_option("command", command, "After --: a program to start; the server stops when it ends");
        CLI11_PARSE(app, argc, argv);
        if (!log.empty() && !engine::logToFile(log, log + ".previous", false))
            throw std::runtime_error("cannot write to " + log);

        for (const int signal : {SIGINT, SIGTERM, SIGHUP})
            std::signal(signal, [](int caught) { stopSignal = caught; });
        devserver::Server server(options);
        return command.empty() ? serveUntilStopped(server, options.folder) : serveWhileRunning(server, command);
    } catch (const std::exception& error) {
        engine::log("local server: {}", error.what());
        if (!log.empty())
            std::fprintf(stderr, "local server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
