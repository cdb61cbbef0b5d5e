// How a pet shows its lasting states: one buff after another, and the ice or the stars for as long as they hold.

#include "model/records/UserPet.h"
#include "ui/actor/Effects.h"
#include "ui/actor/Pet.h"

#include <iterator>

using namespace engine;

namespace {

// The blank effect keeps the cycle turning: its end asks for the next buff just as a visible one
// does, so a buff gained later is found without a restart.
constexpr const char* kNoBuff = "beff_blank";
constexpr float kBuffLinger = 0.01f;

constexpr std::pair<GameData::E_Data_EffectType, const char*> kBuffAnimations[] = {
    {GameData::EffectDotFire, "debuff_fire"},  {GameData::EffectDotWater, "debuff_water"},
    {GameData::EffectDotWood, "debuff_green"}, {GameData::EffectDotLight, "debuff_light"},
    {GameData::EffectDotDark, "debuff_dark"},  {GameData::EffectAttackDown, "act_down"},
    {GameData::EffectDefenceDown, "def_down"}, {GameData::EffectAttackUp, "act_up"},
    {GameData::EffectDefenceUp, "def_up"},     {GameData::EffectMaxHpUp, "hp_up"},
    {GameData::EffectMaxHpDown, "hp_down"},    {GameData::EffectCritUp, "cri_up"},
    {GameData::EffectCritDown, "cri_down"},    {GameData::EffectDodgeUp, "dge_up"},
    {GameData::EffectDodgeDown, "dge_down"},
};

const char* animationOf(GameData::E_Data_EffectType effect)
{
    for (const auto& [known, name] : kBuffAnimations) {
        if (known == effect)
            return name;
    }
    // Effects without an animation of their own pass as a blank.
    return kNoBuff;
}

} // namespace

void Pet::restartBuffCycle()
{
    // Taking away the effect on show ends its chain; otherwise two chains would advance the same
    // index.
    removeChild(buffShown_);
    buffIndex_ = 0;
    showBuff(kNoBuff);
}

// The index counts the pet's buffs from 1; 0 is a blank pass between two rounds of them.
void Pet::showNextBuff()
{
    const auto& buffs = pet_->buffers;
    buffIndex_ = buffIndex_ < buffs.size() ? buffIndex_ + 1 : 0;
    auto entry = buffIndex_ == 0 ? buffs.end() : std::next(buffs.begin(), static_cast<std::ptrdiff_t>(buffIndex_ - 1));
    // Expired buffs are skipped and counted. With an expired buff first and a live attack boost
    // second, the index goes from 0 to 1, then to 2, and "act_up" is shown; the next call finds no
    // third buff and returns to 0. Frozen and dazed are left to their overlays.
    for (; entry != buffs.end(); ++entry) {
        if (entry->second.rounds <= 0)
            ++buffIndex_;
        else if (entry->first != GameData::EffectFrozen && entry->first != GameData::EffectDazed)
            break;
    }
    showBuff(entry == buffs.end() ? kNoBuff : animationOf(entry->first));
}

void Pet::showBuff(const std::string& name)
{
    // Each effect calls `showNextBuff` at its end, which comes back here, so the buffs follow one
    // another without a timer.
    buffShown_ = playEffectOnce("buffer/" + name, name, kBuffLinger, [this] { showNextBuff(); });
    addChild(buffShown_);
}

void Pet::syncOverlay(GameData::E_Data_EffectType effect, const std::string& name, int tag)
{
    if (!pet_)
        return;
    const auto buff = pet_->buffers.find(effect);
    // Called every frame, so it acts only on a difference: a missing or expired buff takes the
    // overlay away, and a live one adds it only when the tag is not yet there.
    if (buff == pet_->buffers.end() || buff->second.rounds <= 0)
        removeChildByTag(tag);
    else if (!childByTag(tag))
        addChild(playSkeleton("buffer/" + name, name, Playback::Loop), 1, tag);
}
