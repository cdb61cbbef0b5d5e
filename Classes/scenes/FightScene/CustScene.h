#pragma once

#include "core/tables/CutsceneTable.h"
#include "ui/GameDlg.h"

/// A story dialogue over the battle: every touch shows the next line. Its end calls `FightScene::cutscene_end`.
class CustScene : public GameDlg {
public:
    using Line = CutsceneTable::S_Data_FightCutscene::single_cutscene_contnt;

    /// Ends at once when the level has no lines for that part.
    static void show(int raidId, int part);

    static CustScene* create(std::vector<Line> lines, int part)
    {
        return engine::create<CustScene>(std::move(lines), part);
    }
    CustScene(std::vector<Line> lines, int part) : lines_(std::move(lines)), part_(part) {}
    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The dialogue ends at the first line number that is missing.
    void do_next_step();
    void doexit();

private:
    void clear_all();
    void set_name(const std::string& name);
    void set_dialog(const std::string& text);
    void show_dialog_pet(const Line& line);

    std::vector<Line> lines_;
    int part_;
    int lineNumber_ = 0;
    engine::InputListener* advancer_ = nullptr;
};
