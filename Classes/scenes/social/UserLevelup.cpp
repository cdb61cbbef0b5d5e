/*
 * Builds the level-up dialog from a server push and plays its sound and animation. The constructor
 * copies the push, and init reads the new level from it to look up the feature rows. Their number
 * picks the layout, after which the before and after numbers and the rows are filled in. Closing
 * removes the dialog and clears MainScene::show_push_info.
 */
#include "scenes/social/UserLevelup.h"

#include "engine/scene/Sprite.h"
#include "scenes/main/MainScene.h"
#include "ui/Screen.h"
#include "ui/actor/Effects.h"

UserLevelup* UserLevelup::show(GameUser*, const clientall& push)
{
    return engine::create<UserLevelup>(push);
}

// Copies the message, so the dialog does not depend on how long the caller keeps the push.
UserLevelup::UserLevelup(const clientall& push) : push_(std::make_unique<clientall>(push)) {}

// Defined here and not in the header, where the message is only declared: unique_ptr needs the
// complete type to delete it.
UserLevelup::~UserLevelup() = default;

std::string UserLevelup::layoutFor(std::size_t rows)
{
    // No rows give the plain layout; 3 rows give main/team_levelup03.ExportJson.
    return rows == 0 ? "main/team_levelup.ExportJson" : engine::formatNumbers("main/team_levelup0%d.ExportJson", rows);
}

bool UserLevelup::init()
{
    const auto& levelUp = push_->push_player_levelup();
    // showFeatures asks for the same list again, so the layout's row count and the rows filled in
    // come from one source.
    loadDimmed(layoutFor(GameData::getInstance()->getUserLevelupList(levelUp.level_now()).size()));
    if (!rootWidget)
        return false;
    onButton("team_levelup_butten", &UserLevelup::closeUp);
    Widget* panel = widgetAt(rootWidget, "popup_01_bg/popup_01_bg");
    showNumbers(panel);
    showFeatures(widgetAt(rootWidget, "popup_01_bg"));

    GameSys::getInstance()->playEffect("player_lvup.mp3");
    if (Widget* place = widgetAt(rootWidget, "team_levelup_animation"))
        place->addChild(playSkeleton("main/team_levelup_animation", "team_levelup_animation", engine::Playback::Once));
    return true;
}

void UserLevelup::showNumbers(Widget* panel)
{
    const auto& levelUp = push_->push_player_levelup();
    const GameData& data = *GameData::getInstance();
    // Looks the text up inside its group. Names with qian take the value before the level-up,
    // those with hou the value after.
    const auto number = [panel](const char* group, const char* name, int value) {
        fill::text(widgetAt(panel, group), name, engine::formatNumbers("%d", value));
    };
    number("leader_level03", "level_qian", levelUp.level_before());
    number("leader_level03", "level_hou", levelUp.level_now());
    number("energy_level", "energy_qian", levelUp.livepoint_info_before().lp_now());
    number("energy_level", "energy_hou", levelUp.livepoint_info().lp_now());
    number("Physical_level", "physical_qian", levelUp.livepoint_info_before().lp_max());
    number("Physical_level", "physical_hou", levelUp.livepoint_info().lp_max());
    // The push does not supply this cap; it is looked up in GameData for both levels.
    number("pet_level_max", "pet_level_qian", data.getPlayerlimitPetLv(levelUp.level_before()));
    number("pet_level_max", "pet_level_hou", data.getPlayerlimitPetLv(levelUp.level_now()));
}

void UserLevelup::showFeatures(Widget* panel)
{
    const auto rows = GameData::getInstance()->getUserLevelupList(push_->push_player_levelup().level_now());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index];
        // The layout counts from 1, so index 0 fills kaiqi01_bar and its kaiqi_icon01. A row whose
        // bar is missing is skipped.
        const int k = static_cast<int>(index) + 1;
        Widget* bar = widgetAt(panel, engine::formatNumbers("kaiqi%02d_bar", k));
        if (!bar)
            continue;
        fill::holder(bar, engine::formatNumbers("kaiqi_icon%02d", k), engine::Sprite::create(row.icon));
        fill::text(bar, engine::formatNumbers("taitou%02d_text", k), gameText(row.name, "tips"));
        fill::text(bar, engine::formatNumbers("text%02d", k), gameText(row.text, "tips"));
        // The returned widget holds the level text. It shows only for a feature not yet open,
        // which also names its opening level and hides Label_28.
        Widget* locked = fill::visible(bar, engine::formatNumbers("weikaiqi%02d", k), !row.state);
        if (!row.state) {
            fill::text(locked, engine::formatNumbers("level%02d", k), engine::formatNumbers("%d", row.open_lv));
            if (Widget* note = widgetAt(bar, "Label_28"))
                note->setVisible(false);
        }
    }
}

void UserLevelup::closeUp()
{
    // Leaving the parent may destroy the dialog, so only a static member is touched afterwards.
    removeFromParent();
    MainScene::show_push_info = false;
}
