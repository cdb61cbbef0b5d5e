/*
 * Runs the rules one after another on a single checker and gives the faults they gathered, in the
 * order of the rule list.
 */
#include "tools/pack/check/BoneRules.h"
#include "tools/pack/check/Checker.h"
#include "tools/pack/check/PackedTables.h"

#include "tools/pack/Layouts.h"

#include <fmt/format.h>

#include <set>

namespace pack {

namespace {

void checkSheets(Checker& checker)
{
    std::set<std::string> sheets;
    for (const auto& [frame, sheet] : checker.sheetOfFrame())
        sheets.insert(sheet);
    for (const std::string& sheet : sheets) {
        // A sheet ui/a.json needs ui/a.png beside it. json() reports a missing or malformed sheet
        // itself, so the texture is looked for only when the sheet is readable.
        const std::string texture = sheet.substr(0, sheet.rfind('.')) + ".png";
        if (checker.json(sheet).IsObject() && !checker.hasFile(texture))
            checker.fail(sheet, fmt::format("its texture {} is missing", texture));
    }
}

constexpr void (*kRules[])(Checker&) = {
    checkSheets, checkBones, checkTableReferences, checkTableAssumptions, checkTableTexts, checkTableArt, checkLayouts,
};

} // namespace

std::vector<std::string> checkPack(const std::string& folder)
{
    Checker checker(folder);
    for (const auto rule : kRules)
        rule(checker);
    return checker.faults();
}

} // namespace pack
