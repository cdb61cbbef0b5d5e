/*
 * Announces a wave and takes itself away after twice the fight's time factor. The timer starts in
 * init, before create fills in the numbers and, for a boss, adds the looping alarm.
 */
#include "scenes/FightScene/hud/FightTip.h"

#include "platform/Analytics.h"
#include "scenes/FightScene/FightScene.h"
#include "ui/Screen.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"

FightTip* FightTip::create(int wave, int waves, bool boss)
{
    FightTip* tip = engine::create<FightTip>();
    if (!tip)
        return nullptr;
    fill::number(tip->rootWidget, "area_number", wave);
    fill::number(tip->rootWidget, "area_maxnumber", waves);
    if (FightScene::guidefight)
        TDCCGameAnalytics::onEvent("zhandou_huihe", {{"cur_wave_num", std::to_string(wave)}});
    if (Node* alarm = boss ? playSkeleton("fight/warning", "warning", engine::Playback::Loop) : nullptr) {
        GameSys::getInstance()->playEffect("warning.mp3");
        alarm->setPosition({tip->size().width / 2, 0});
        // The alarm is a child drawn behind the banner, so it loops until the banner goes and
        // needs no timer of its own.
        tip->addChild(alarm, -1);
    }
    return tip;
}

bool FightTip::init()
{
    loadView("fight/fightTip.ExportJson");
    playAni("fightTip.ExportJson", "Animation0");
    runAction(act::sequence(act::delay(2 * fightTimeFactor()), act::removeSelf()));
    return rootWidget != nullptr;
}
