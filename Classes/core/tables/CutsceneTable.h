#pragma once

#include <map>
#include <string>
#include <vector>

/// The dialogue scenes of story fights, read from the pack whenever a fight asks for them.
class CutsceneTable {
public:
    struct S_Data_FightCutscene {
        struct single_cutscene_contnt {
            int steps = 0;
            std::string pid; ///< the speaker's picture
            int left_and_right = 0;
            int x_axis = 0;
            int y_axis = 0;
            float size = 0;
            std::string name;
            std::string text;
        };

        int raid_id = 0;
        std::vector<single_cutscene_contnt> start_lines;
        std::vector<single_cutscene_contnt> win_lines;
        std::vector<single_cutscene_contnt> wave_lines;
    };

    /// Null when the raid has no lines. The pointer is valid until the next call.
    const S_Data_FightCutscene* getCutsceneContent(int raidId);

    std::map<int, S_Data_FightCutscene> cutsceneMap;
};
