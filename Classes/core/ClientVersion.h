#pragma once

#include <string>

/// The four numbers of the last entry in "versions.xml", joined by points. What the file lacks reads as 0.
std::string getVersionNumber();
