/*
 * Fills the pop-up that follows a feeding with the attribute's title, its level and value before
 * and after, and an animation that depends on the grade.
 */
#include "scenes/pets/FeedTip.h"

#include "core/PetRaising.h"
#include "ui/Screen.h"
#include "ui/actor/Effects.h"

namespace {

// Indexed by the attribute, so the order matters although the tip numbers do not ascend. create
// turns away an index outside 0 to 4.
constexpr const char* kTitles[] = {"tips_83", "tips_84", "tips_82", "tips_85", "tips_86"};

} // namespace

FeedTip* FeedTip::create(int attribute, int grade, State before, State now)
{
    if (attribute < 0 || attribute >= std::ssize(kTitles))
        return nullptr;
    auto* tip = engine::create<FeedTip>();
    GameSys::getInstance()->playEffect("player_lvup.mp3");
    tip->loadDimmed("tip/feeed_chenggong_pop.ExportJson");
    Widget* root = tip->rootWidget;
    if (!root)
        return nullptr;
    root->setTouchable(true);
    tip->setAutoClean(root);

    for (const char* title : {"shuxing_text01", "shuxing_text01_0"})
        fill::text(root, title, gameText(kTitles[attribute], "tips"));
    fill::number(root, "tisheng_number_qian", before.level);
    fill::number(root, "tisheng_number_hou", now.level);
    fill::number(root, "shuxing_number_qian", before.value);
    fill::number(root, "shuxing_number_hou", now.value);
    // Just kGreatSuccess has an animation of its own; other grades share the plain one.
    const char* cheer = grade == raising::kGreatSuccess ? "dachenggong_animation" : "chenggong_animation";
    fill::holder(root, "team_levelup_animation",
                 playSkeleton("main/team_levelup_animation", cheer, engine::Playback::Once));
    return tip;
}
