#pragma once

#include <fmt/core.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

using LogSink = std::function<void(std::string_view line)>;

/// Sends the log elsewhere; an empty sink restores standard error.
void setLogSink(LogSink sink);

void logLine(std::string_view line);

/// Sends the log to a file, which the previous run's log makes room for under `previousPath`, and also to standard
/// error when `echo` is set. False when the file cannot be opened; the log then stays where it was.
bool logToFile(const std::string& path, const std::string& previousPath, bool echo);

/// Writes a diagnostic line. The player never sees it.
template <class... Values>
void log(fmt::format_string<Values...> format, Values&&... values)
{
    logLine(fmt::format(format, std::forward<Values>(values)...));
}

/// Logs, once per name, a resource that the pack should have had. Tests fail on any.
void reportMissing(std::string_view resource);

/// Hands over what was reported missing so far, and forgets it.
std::set<std::string> takeMissingResources();

using MessageBoxHandler = std::function<void(const std::string& title, const std::string& text)>;

/// Whoever owns the window shows message boxes; without one they are only logged.
void setMessageBoxHandler(MessageBoxHandler handler);
void showMessageBox(const std::string& title, const std::string& text);

} // namespace engine
