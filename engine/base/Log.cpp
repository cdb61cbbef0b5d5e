#include "engine/base/Log.h"

#include <cstdio>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

struct LogState {
    LogSink sink;
    MessageBoxHandler messageBox;
    std::set<std::string> missing;
};

// Never destroyed, so that destructors of statics may still log.
LogState& state()
{
    static auto* instance = new LogState;
    return *instance;
}

} // namespace

void setLogSink(LogSink sink)
{
    state().sink = std::move(sink);
}

void logLine(std::string_view line)
{
    if (state().sink)
        state().sink(line);
    else
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

bool logToFile(const std::string& path, const std::string& previousPath, bool echo)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::filesystem::rename(path, previousPath, ignored);
    // Appending, so that whatever else writes to the same file, such as a library on standard error, adds to its end.
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file)
        return false;
    std::setvbuf(file, nullptr, _IOLBF, BUFSIZ);
    // The file stays open to the end of the process: destructors of statics may still log.
    setLogSink([file, echo](std::string_view line) {
        std::fprintf(file, "%.*s\n", static_cast<int>(line.size()), line.data());
        if (echo)
            std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    });
    return true;
}

void reportMissing(std::string_view resource)
{
    if (state().missing.emplace(resource).second)
        log("missing resource: {}", resource);
}

std::set<std::string> takeMissingResources()
{
    return std::exchange(state().missing, {});
}

void setMessageBoxHandler(MessageBoxHandler handler)
{
    state().messageBox = std::move(handler);
}

void showMessageBox(const std::string& title, const std::string& text)
{
    log("{}: {}", title, text);
    if (state().messageBox)
        state().messageBox(title, text);
}

} // namespace engine
