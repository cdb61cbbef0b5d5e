/*
 * Rebuilds the scenes of all raids from the story file on each request, sorting the lines by raid
 * and moment, and then looks up the raid asked for.
 */
#include "core/tables/CutsceneTable.h"

#include "core/tables/Columns.h"
#include "core/tables/Lookup.h"

namespace {

using Cutscene = CutsceneTable::S_Data_FightCutscene;
using Line = Cutscene::single_cutscene_contnt;

// The values 0, 1 and 2 are the numbers in the file's start_and_end column, so the order here is
// fixed by the data.
enum Moment { AtStart, AfterWin, AtWaveChange };

} // namespace

const Cutscene* CutsceneTable::getCutsceneContent(int raidId)
{
    const table::Columns<Line> columns = {
        {"steps", &Line::steps},   {"pid", &Line::pid},       {"left_and_right", &Line::left_and_right},
        {"x_axis", &Line::x_axis}, {"y_axis", &Line::y_axis}, {"size", &Line::size},
        {"name", &Line::name},     {"text", &Line::text},
    };
    cutsceneMap.clear();
    table::loadDataFile("data_story.json", [&](const table::Row& row) {
        const int raid = row.integer("raid_id");
        Cutscene& cutscene = cutsceneMap[raid];
        cutscene.raid_id = raid;
        // Lines keep their file order within each moment; steps is stored but not used for
        // sorting.
        const Line line = table::readRow(row, columns);
        switch (row.integer("start_and_end")) {
        case AtStart: cutscene.start_lines.push_back(line); break;
        case AfterWin: cutscene.win_lines.push_back(line); break;
        case AtWaveChange: cutscene.wave_lines.push_back(line); break;
        default: break;
        }
    });
    return table::find(cutsceneMap, raidId);
}
