/*
 * Holds the script of every guide as data. Small builders each make one GuideStep, and the table
 * lists them by guide id in playing order. NewerGuide takes a step by its index in the list, so
 * inserting or moving one also changes where a guide opened at a later step begins. Widgets are
 * named by the address of their anchor and looked up only when the hole is shown.
 */
#include "scenes/guide/GuideTable.h"

#include <map>

namespace {

using M = MainScene;

GuideStep talk(std::string text)
{
    return {.kind = GuideStep::Kind::Talk, .text = std::move(text)};
}

// The number becomes a file name in NewerGuide, so 5 shows newplayer_tip/tip05.png.
GuideStep picture(int number)
{
    return {.kind = GuideStep::Kind::Picture, .picture = number};
}

// Moves on by itself after kStepCooldown; taps do not shorten it.
GuideStep pause()
{
    return {.kind = GuideStep::Kind::Wait};
}

// The scale shrinks the hole around the widget's centre: a box of 200 by 100 at 0.7 opens 140 by
// 70.
GuideStep hole(MainScene::Anchor& anchor, float scale = 1)
{
    return {.kind = GuideStep::Kind::Hole, .anchor = &anchor, .scale = scale};
}

/// A widget that stays where it is, such as a button of the side menu.
GuideStep keep(MainScene::Anchor& anchor)
{
    GuideStep step = hole(anchor);
    // The anchor stays set for later guides: guide_main_home, for one, serves guides 21, 32, 60,
    // 90 and 200.
    step.clear = false;
    return step;
}

// In guide 80 the opening talk empties guide_pet_select_4, so the later hole waits for a widget
// published since. Do not pass a hole its own anchor: runStep would empty it again before each
// look.
GuideStep forgetting(GuideStep step, MainScene::Anchor& anchor)
{
    step.forget = &anchor;
    return step;
}

// The adventure button's box is larger than its key, which fills this much of it.
constexpr float kFightButtonScale = 0.7f;

const std::map<int, std::vector<GuideStep>>& table()
{
    static const std::map<int, std::vector<GuideStep>> guides = {
        {10,
         {talk("dia_1"), hole(M::guide_start_fight, kFightButtonScale), hole(M::guide_raid_level_high_1),
          hole(M::guide_raid_level_low_1), pause(), hole(M::guide_raid_startfight)}},
        {20, {talk("dia_2"), picture(5), keep(M::guide_main_egg), hole(M::guide_raid_singleegg)}},
        {21,
         {pause(), hole(M::guide_petbox_x), talk("dia_3"), picture(6), keep(M::guide_main_pet), hole(M::guide_pet_team),
          hole(M::guide_pet_team_addmember), hole(M::guide_pet_select_1), picture(21), keep(M::guide_main_home),
          hole(M::guide_start_fight, kFightButtonScale), hole(M::guide_raid_level_high_1),
          hole(M::guide_raid_level_low_2), pause(), hole(M::guide_raid_startfight)}},
        {29, {picture(13)}},
        {30,
         {talk("dia_5"), picture(8), keep(M::guide_main_pet), hole(M::guide_pet_reinforce), hole(M::guide_pet_select_2),
          pause(), hole(M::guide_pet_select_3), hole(M::guide_pet_reinforce_bottom)}},
        {31,
         {talk("dia_6"), picture(9), keep(M::guide_main_pet), hole(M::guide_pet_evolve), hole(M::guide_pet_select_2),
          hole(M::guide_pet_evolve_bottom)}},
        {32,
         {talk("dia_7"), keep(M::guide_main_home), hole(M::guide_start_fight, kFightButtonScale),
          hole(M::guide_raid_level_high_1), hole(M::guide_raid_level_low_3), pause(), hole(M::guide_raid_startfight)}},
        {40, {talk("dia_8"), picture(7), hole(M::guide_main_mission), pause()}},
        {50, {talk("dia_20"), hole(M::guide_main_compound), picture(20)}},
        {60, {talk("dia_18"), keep(M::guide_main_home), hole(M::guide_dailyraid), picture(17)}},
        {80,
         {forgetting(talk("dia_17"), M::guide_pet_select_4), picture(11), hole(M::guide_main_pet),
          hole(M::guide_pet_feed), hole(M::guide_pet_select_4), talk("dia_10")}},
        {90,
         {talk("dia_22"), keep(M::guide_main_home), hole(M::guide_start_fight), picture(23), hole(M::guide_elite_fight),
          hole(M::guide_elite_stage_fight), hole(M::guide_elite_level_fight), pause(),
          hole(M::guide_elite_start_fight)}},
        {100, {talk("dia_11"), hole(M::guide_main_map), talk("dia_13"), picture(14)}},
        {160, {talk("dia_19"), picture(18)}},
        {200,
         {talk("dia_21"), keep(M::guide_main_home), hole(M::guide_main_badge), hole(M::guide_main_badge_select_1),
          hole(M::guide_main_badge_bottom), picture(22)}},
        {2001, {picture(19)}},
        {10001, {picture(1)}},
        {10002, {picture(2)}},
        {10003, {picture(3)}},
        {10004, {picture(4)}},
    };
    return guides;
}

} // namespace

const std::vector<GuideStep>& guideSteps(int guideId)
{
    // Static, because the caller receives a reference that must outlive this call.
    static const std::vector<GuideStep> none;
    const auto found = table().find(guideId);
    return found != table().end() ? found->second : none;
}
