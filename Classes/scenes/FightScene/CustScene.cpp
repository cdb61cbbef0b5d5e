/*
 * Plays a story dialogue line by line over the battle and reports its end to FightScene. `show`
 * picks the lines for the part of the fight; each touch then calls `do_next_step`, which clears
 * the last line and shows the next. Running out of lines and the skip button both lead to
 * `doexit`. The battle is told even when nothing can be shown, so it does not wait for a dialogue
 * that never opens.
 */
#include "scenes/FightScene/CustScene.h"

#include "engine/gfx/Pictures.h"
#include "engine/scene/Sprite.h"
#include "scenes/FightScene/FightScene.h"
#include "ui/Screen.h"

namespace {

constexpr int kSceneZ = 10;
constexpr int kAheadOfAllScreens = -128;

std::vector<CustScene::Line> linesOf(int raidId, int part)
{
    const auto* story = GameData::getInstance()->getCutsceneContent(raidId);
    if (!story)
        return {};
    if (part == FightScene::kOpeningCutscene)
        return story->start_lines;
    // Any part other than the opening and the boss gets the lines for a win.
    return part == FightScene::kBossCutscene ? story->wave_lines : story->win_lines;
}

} // namespace

void CustScene::show(int raidId, int part)
{
    std::vector<Line> lines = linesOf(raidId, part);
    FightScene* battle = FightScene::getInstance();
    if (CustScene* dialogue = battle && !lines.empty() ? create(std::move(lines), part) : nullptr)
        battle->addChild(dialogue, kSceneZ);
    else
        FightScene::cutscene_end(part);
}

bool CustScene::init()
{
    loadDimmed("fight/juqing_kuang.ExportJson");
    onButton("skip_butten", &CustScene::doexit);
    return rootWidget != nullptr;
}

void CustScene::onEnter()
{
    GameDlg::onEnter();
    // It leaves the touch unclaimed, so that the skip button still gets it.
    advancer_ = &addListener(kAheadOfAllScreens);
    advancer_->touchBegan = [this](const engine::Touch&) {
        do_next_step();
        return false;
    };
    // Only the first entry starts the dialogue; entering again keeps the line that was reached.
    if (lineNumber_ == 0)
        do_next_step();
}

void CustScene::onExit()
{
    // Clears the pointer along with the listener, since `onEnter` adds a new one.
    removeListener(std::exchange(advancer_, nullptr));
    GameDlg::onExit();
}

void CustScene::do_next_step()
{
    clear_all();
    // Lines are found by their number, counted from 1, and not by their place in the list. With
    // the numbers 1, 2 and 4 the dialogue ends after 2.
    const auto line = std::ranges::find(lines_, ++lineNumber_, &Line::steps);
    if (line == lines_.end())
        return doexit();
    set_name(line->name);
    set_dialog(line->text);
    show_dialog_pet(*line);
}

void CustScene::doexit()
{
    // A touch on the skip button also advances the dialogue, so on the last line both ways can
    // lead here. `cutscene_end` runs only while the dialogue still has a parent.
    if (!parent())
        return;
    close();
    FightScene::cutscene_end(part_);
}

void CustScene::clear_all()
{
    for (const char* holder : {"left_pet", "right_pet", "ScrollView_9"})
        fill::holder(rootWidget, holder, nullptr);
    set_name({});
    set_dialog({});
}

void CustScene::set_name(const std::string& name)
{
    fill::text(rootWidget, "Image_1/npc_name", name);
}

void CustScene::set_dialog(const std::string& text)
{
    fill::text(rootWidget, "Image_1/text", text);
}

void CustScene::show_dialog_pet(const Line& line)
{
    const bool onRight = line.left_and_right != 0;
    const std::string picture = UserPet::getPicName(UserPet::kBody, nullptr, line.pid);
    const Widget* anchor = widgetAt(rootWidget, onRight ? "right_pet" : "left_pet");
    Widget* stage = widgetAt(rootWidget, "ScrollView_9");
    // Without a picture the line's name and text still show.
    if (!anchor || !stage || !engine::pictures::exists(picture))
        return;
    auto* portrait = engine::Sprite::create(picture);
    portrait->setScale(line.size);
    // The speakers face each other: one on the left looks right, one on the right looks left. Body pictures are drawn
    // looking left, so it is the left one that is mirrored.
    portrait->setFlipX(!onRight);
    // The line's offsets count from the holder on the speaker's side: a holder at (100, 50) with
    // offsets 20 and -10 gives (120, 40).
    portrait->setPosition(anchor->position() + Vec2{static_cast<float>(line.x_axis), static_cast<float>(line.y_axis)});
    stage->addChild(portrait);
}
