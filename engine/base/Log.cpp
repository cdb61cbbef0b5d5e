#include "engine/base/Log.h"

#include <cstdio>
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
