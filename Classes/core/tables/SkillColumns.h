#pragma once

#include "core/tables/Columns.h"
#include "core/tables/SkillTables.h"

/// The columns that fight, bond and badge skills share.
table::Columns<SkillTables::S_DataSkill> skillColumns(const char* idKey);
