#pragma once

#include "tools/pack/Build.h"

namespace pack {

/// Turns data/*.table into the static tables.
void buildTables(Build& build);

/// Turns string/CATEGORY.json and the files of string/CATEGORY/ into one text table for each category.
void buildTexts(Build& build);

} // namespace pack
