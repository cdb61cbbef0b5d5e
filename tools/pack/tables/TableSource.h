#pragma once

#include "tools/pack/tables/Table.h"

namespace pack {

struct TableSource {
    std::string file;
    std::string text;
};

/// The tables that the sources describe (docs/tables-and-texts.md). Each source sees the constants and row labels of
/// all. Throws `SourceError`.
Tables readTables(const std::vector<TableSource>& sources);

} // namespace pack
