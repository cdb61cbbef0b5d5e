#pragma once

#include <functional>
#include <string>

struct JavaVM_;

/// The path of the app's Java package, to which class names are appended.
extern const std::string PackageName;

/// Formats a table text with up to three numbers on the Java side; empty when that side cannot.
std::string SysSprintf(const std::string& format, int first, int second, int third);

/// The app's Java side. Without a Java VM the desktop answers these calls itself. With one, a method that cannot be
/// found shows a "CALLfail" message box and the call has no result.
namespace java {

/// Called when a Java VM loads the library; null goes back to the desktop's answers.
void setMachine(JavaVM_* machine);

/// Creates a folder with its parents.
void createpathmkdirs(const std::string& path);

/// Asks for a location fix, which reaches the handler in a later frame.
void requestLocation();

using LocationHandler = std::function<void(double latitude, double longitude)>;

/// The handler runs on the main thread, whichever thread the fix came on: at once for a fix reported on the thread that
/// set the handler, in the next frame for one reported on another. A fix without a handler is dropped.
void setLocationHandler(LocationHandler handler);

/// The device's language as a two-letter code.
std::string deviceLanguage();

} // namespace java
