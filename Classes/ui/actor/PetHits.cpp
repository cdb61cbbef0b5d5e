// How a pet takes a hit: the flinch, the effect, and what floats up from it.

#include "core/GameSys.h"
#include "engine/action/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NumberText.h"
#include "ui/actor/BattleHooks.h"
#include "ui/actor/Effects.h"
#include "ui/actor/Pet.h"

#include <algorithm>
#include <cstdlib>

using namespace engine;

namespace {

constexpr float kNumberRise = 80;
constexpr float kLabelRise = 120;
constexpr float kDigitHeight = 45;
constexpr int kNumberZ = 10;
constexpr int kLabelZ = 11;

/// The last part of a hit effect, which is not worth waiting for.
constexpr float kEffectTail = 0.5f;

constexpr SoundCue kHitSounds[] = {
    {"fire", "effect_fire.mp3"},   {"ice", "effect_ice.mp3"},   {"grass", "effect_grass.mp3"},
    {"light", "effect_light.mp3"}, {"dark", "effect_dark.mp3"},
};

struct HitLook {
    std::string effect;
    const char* sound;
};

bool heals(const Pet::Skill& skill)
{
    return skill.effect == GameData::EffectHeal || skill.effect == GameData::EffectHealOverTime;
}

// The first case that fits wins: a skill with a view brings its own effect, then healing, then
// type 0 with no look at all, and last the common hit, which alone depends on `critical`.
std::optional<HitLook> hitLookOf(const Pet::Skill& skill, bool critical)
{
    if (!skill.view.empty())
        return HitLook{skill.hurt, soundOfEffect(skill.view, kHitSounds)};
    if (heals(skill))
        return HitLook{"eff001b", "effect_heal_big.mp3"};
    if (skill.type == 0)
        return std::nullopt;
    return HitLook{critical ? "bj_effect" : "pt_effect", "dmg_wind_b.mp3"};
}

} // namespace

void Pet::hurt(const Skill* skill, int value, bool critical)
{
    if (value > 0 && state_ != kDead && armature_) {
        const std::string& movement = armature_->currentMovement();
        // Only an idle or already flinching body may flinch. Cutting into a strike or a cast would
        // keep its movement from completing, and the action would never report.
        if (movement == "stand" || movement == "hurt") {
            play("hurt", Playback::Once);
            state_ = kHurt;
        } else {
            log("{} is hit during its movement {}", picture_, movement);
        }
    }
    playTime_ = 0;
    if (!isVisible())
        return;
    // A miss shows only its label. Healing gets the effect and a number, but no flinch, since that
    // needs a positive value.
    if (value == 0) {
        showBoomSp("miss.png", 0, kLabelRise);
    } else {
        showHitEffect(skill, critical);
        showHurtBlood(value);
    }
}

float Pet::onlyBuff(const Skill* skill)
{
    return isVisible() ? showHitEffect(skill, false) : 0;
}

float Pet::showHitEffect(const Skill* skill, bool critical)
{
    const std::optional<HitLook> look = skill ? hitLookOf(*skill, critical) : std::nullopt;
    if (!look)
        return 0;
    GameSys::getInstance()->playEffect(look->sound);
    // Sound and camera come before the check for an effect name, so a skill without one is still
    // heard and felt. A critical heal does not shake the camera.
    if (const auto& hook = BattleHooks::installed().showCameraEffect; hook && critical && !heals(*skill))
        hook(BattleHooks::kCameraShake, this);
    if (look->effect.empty()) {
        log("no Skill_Hurt!!");
        return 0;
    }
    Skeleton* effect = playEffectOnce("effect/" + look->effect, look->effect, kEffectLinger);
    addChild(effect, 1);
    // The critical label goes with the common critical effect, not with `critical` itself, so a
    // skill with a different effect shows none.
    if (look->effect == "bj_effect")
        showBoomSp("baoji_01.png", 0, kLabelRise);
    // An effect of 1.2 seconds answers 0.7, and one of 0.3 answers 0 rather than a negative wait.
    return effect ? std::max(effect->duration() - kEffectTail, 0.0f) : 0;
}

void Pet::showHurtBlood(int value, float)
{
    NumberText* number = NumberText::create();
    // The sheet tells healing from damage and holds digits only, so the sign is dropped: -35 shows
    // as 35 from the first sheet.
    number->setAtlas(GameSys::getImageResDir(value < 0 ? "fight/jiaxue_shuzi.png" : "fight/damage_shuzi.png"),
                     "0123456789");
    number->setFontSize(kDigitHeight);
    number->setText(std::to_string(std::llabs(value)));
    floatUp(number, kNumberRise, kNumberZ);
}

void Pet::showBoomSp(const std::string& frame, float, float rise)
{
    floatUp(Sprite::create(frame), rise, kLabelZ);
}

// Springs up flat and wide, wobbles as it rises, and fades.
void Pet::floatUp(Node* node, float rise, int zOrder)
{
    // The node joins the actor's parent, so the actor's flip, scale and hiding do not touch it.
    // Without a parent nothing is shown.
    if (!parent())
        return;
    // The position is therefore in the parent's space: an actor at (200, 100) with a rise of 80
    // puts it at (200, 180).
    node->setPosition(position() + Vec2{0, rise});
    node->setScaleX(2.56f);
    node->setScaleY(0.05f);
    node->setOpacity(0);
    parent()->addChild(node, zOrder);

    const float beat = 0.1f * fightTimeFactor();
    const float height = node->size().height;
    // Each hop climbs a share of the node's own height while its width changes, so large and small
    // pictures move alike.
    const auto hop = [height](float seconds, float share, float width) {
        return act::parallel(act::moveBy(seconds, {0, share * height}), act::scaleTo(seconds, Vec2{width, 1}));
    };
    // The steps take 2, 1, 1, 1, 1 and 3 beats, 9 in all, or 0.9 seconds at a factor of 1. The
    // hops climb 0.8 of the height, 36 for a node 45 high, and the fade adds another 50.
    node->runAction(act::sequence(act::parallel(act::fadeIn(2 * beat), hop(2 * beat, 0.3f, 1)), hop(beat, 0.2f, 1),
                                  hop(beat, 0.1f, 0.8f), hop(beat, 0.1f, 1), hop(beat, 0.1f, 0.8f),
                                  act::parallel(act::fadeOut(3 * beat), act::moveBy(3 * beat, {0, 50})),
                                  act::removeSelf()));
}
