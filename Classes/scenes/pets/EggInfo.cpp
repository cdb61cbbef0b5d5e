/*
 * Shows a pet's stats on a sliding card and animates the experience that it gained. The model
 * already holds the final values, so rewind() computes a starting point, and update() then spends
 * the remaining gain frame by frame until it is zero. Each full bar goes through passLevel(),
 * which raises the shown level and stats. The next update after the gain runs out calls finish(),
 * which sets the exact final stats and stops the updates. A tap can shorten the count through
 * goEnd().
 */
#include "scenes/pets/EggInfo.h"

#include "engine/anim/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "ui/Screen.h"
#include "ui/actor/Pet.h"
#include "ui/faces/PetFace.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int kFullBar = 100;
// At this speed one whole level takes about 1.7 seconds.
constexpr float kHundredthsPerSecond = 60;

/// A banner's entrance and the movement that it then stays in.
struct Banner {
    const char* entrance;
    const char* rest;
};

constexpr Banner kCommonPet{"get_text01", "get_text02"};
constexpr Banner kRarePet{"xiyou_get_text01", "xiyou_text02"};
constexpr Banner kSuperRarePet{"chaoxiyou_get_text01", "chaoxiyou_text02"};
constexpr Banner kEvolved{"tupo_text01", "tupo_text02"};
constexpr Banner kQualityRaised{"jinhua_text01", "jinhua_text02"};
constexpr Banner kBrokeThrough{"newtupo_text01", "newtupo_text02"};

// A boost gets no banner of its own, so null is a normal answer here.
const Banner* bannerFor(EggOpen::E_EGG_TYPE type, int stars)
{
    switch (type) {
    case EggOpen::kNewPet: return stars == 4 ? &kRarePet : stars == 5 || stars == 6 ? &kSuperRarePet : &kCommonPet;
    case EggOpen::kEvolve: return &kEvolved;
    case EggOpen::kQuality: return &kQualityRaised;
    case EggOpen::kBreakThrough: return &kBrokeThrough;
    default: return nullptr;
    }
}

// Without a player, or without a limit in the table, the answer is the largest int, so comparisons
// with it hold nothing back.
int petLevelLimit()
{
    const PlayerPtr& player = GameUser::getInstance()->self_player;
    const int limit = player ? GameData::getInstance()->getPlayerlimitPetLv(player->level) : 0;
    return limit > 0 ? limit : std::numeric_limits<int>::max();
}

} // namespace

EggInfo* EggInfo::create(const PetPtr& pet, int gain, EggOpen::E_EGG_TYPE type)
{
    return pet && pet->catalogue ? engine::create<EggInfo>(pet, gain, type) : nullptr;
}

EggInfo::EggInfo(PetPtr pet, int gain, EggOpen::E_EGG_TYPE type) : pet_(std::move(pet)), type_(type), remaining_(gain)
{
}

bool EggInfo::init()
{
    // A card with nothing to count uses another layout, which is why showKind() fills different
    // widgets for the two cases.
    Widget* root = loadControls(remaining_ < 1 ? "openEgg/eggInfo.ExportJson" : "openEgg/eggUp.ExportJson");
    panel_ = widgetAt(root, "pet_info_bg");
    if (!panel_)
        return false;
    addChild(root, 0, 1);
    cur_info = this;

    showKind();
    rewind();
    showStats(before_);

    setY(engine::visibleSize().height);
    // Counting starts only once the card has slid in by its own height.
    runAction(act::sequence(act::moveBy(0.3f, {0, -root->size().height}), act::call([this] { scheduleUpdate(); })));
    return true;
}

void EggInfo::cleanup()
{
    // A newer card may have taken the place already, and must keep it.
    if (cur_info.get() == this)
        cur_info = nullptr;
    Layer::cleanup();
}

void EggInfo::showKind()
{
    const GameData::S_DataPet& kind = *pet_->catalogue;
    const std::string rolePicture = GameData::getPetTypePic(kind.pet_type);
    fill::holder(panel_, "pet_face", PetFace::create(pet_, Face::kPlain));
    fill::holder(panel_, "pet_point", Pet::create(kind.pid));
    fill::text(panel_, "pet_name", pet_->getName());
    fill::picture(panel_, "pet_mode", rolePicture);
    if (remaining_ < 1) {
        fill::text(panel_, "pet_no", fmt::format("{:03}", kind.id));
        fill::picture(panel_, "pet_type", "pet_kind/" + kind.style + ".png");
    } else {
        fill::holder(panel_, "xingge", engine::Sprite::create(rolePicture));
    }
}

/// Works out where the count starts. The pet has its new values already.
void EggInfo::rewind()
{
    const Stats& snapshot = GameUser::getInstance()->pet_snapshot;
    levelLimit_ = petLevelLimit();
    // Level and need are taken before the level may be lowered, so the walk back starts from the
    // level that was reached. The lowering itself writes to the pet record behind the pointer, not
    // to a copy.
    const int reached = pet_->level;
    const int need = pet_->getMaxExp();
    // A pet never stays above what the player's own level allows: the model takes the limit too.
    if (pet_->level >= levelLimit_)
        pet_->level = levelLimit_;
    after_ = {pet_->level, pet_->getMaxHp(), pet_->getAtk(), pet_->getDef()};
    // The snapshot is of the pet that was raised last, which a new one never is.
    before_ = type_ == EggOpen::kNewPet || snapshot.max_hp < 1 ? after_ : snapshot;
    before_.level = after_.level;

    if (remaining_ > 0) {
        // The gain is taken off the final bar, and whole levels are borrowed until the result is
        // not negative. At 30 of 100 with a gain of 150, start is -120, levelsBack is 219 / 100 =
        // 2 and the bar begins at 80, two levels lower. Counting 150 up from 80 gives 230, which
        // is two levels and 30 again.
        const long long start = (need > 0 ? 1LL * pet_->exp * kFullBar / need : 0) - remaining_;
        const long long levelsBack = start < 0 ? (kFullBar - 1 - start) / kFullBar : 0;
        percent_ = static_cast<int>(std::min<long long>(start + levelsBack * kFullBar, kFullBar));
        const int level = reached - static_cast<int>(levelsBack);
        // The start is never below level 1 or the snapshot's level, unless the final level is
        // lower still, which wins.
        before_.level = std::min(std::max({level, snapshot.level, 1}), after_.level);
        fill::bar(panel_, "expbar/exp", percent_);
    }
    shownLevel_ = before_.level;
}

void EggInfo::update(float dt)
{
    // Setting the rest to zero at the maximum level makes the next frame finish the card.
    if (remaining_ <= 0)
        finish();
    else if (shownLevel_ >= pet_->max_level)
        remaining_ = 0;
    else
        count(dt);
}

bool EggInfo::goEnd()
{
    if (remaining_ <= 0)
        return false;
    // A hundred seconds' worth counts up to 6000 hundredths in one step. The closing banner
    // follows with the next regular update.
    update(100);
    return true;
}

void EggInfo::count(float dt)
{
    // Whole hundredths are counted and the fraction is kept: frames of 0.025 seconds are worth 1.5
    // each, so they count 1, then 2, and no time is lost.
    carry_ += dt * kHundredthsPerSecond;
    const int due = static_cast<int>(carry_);
    carry_ -= static_cast<float>(due);

    const int step = std::min(due, remaining_);
    remaining_ -= step;
    percent_ += step;
    if (percent_ >= kFullBar) {
        passLevel();
        if (after_.level == before_.level)
            return;
    }
    fill::bar(panel_, "expbar/exp", percent_);
}

void EggInfo::passLevel()
{
    // One long step can pass several levels: 230 raises the level by 2 and leaves 30.
    shownLevel_ += percent_ / kFullBar;
    percent_ %= kFullBar;
    // At the player's limit the bar stays full and the rest of the gain is dropped.
    if (shownLevel_ >= levelLimit_) {
        shownLevel_ = levelLimit_;
        percent_ = kFullBar;
        remaining_ = 0;
    }

    const int levels = after_.level - before_.level;
    if (levels <= 0)
        return;
    levelsCounted_ = std::min(levelsCounted_ + 1, levels);
    const auto soFar = [&](int Stats::*stat) {
        // The integer division comes first, so 100 to 110 over 3 levels shows 103, 106 and 109.
        // finish() then puts in the exact 110.
        return before_.*stat + (after_.*stat - before_.*stat) / levels * levelsCounted_;
    };
    showStats({std::min(shownLevel_, after_.level), soFar(&Stats::max_hp), soFar(&Stats::atk), soFar(&Stats::def)});
    showBanner("level_up_text", "pet_lvup.mp3");
}

void EggInfo::finish()
{
    if (const Banner* banner = bannerFor(type_, pet_->catalogue->star))
        showBanner(banner->entrance, "light_03.mp3");
    showStats(after_);
    unscheduleUpdate();
}

void EggInfo::showStats(const Stats& stats)
{
    fill::ratio(panel_, "level_text", stats.level, pet_->max_level);
    fill::number(panel_, "hp_text", stats.max_hp);
    fill::number(panel_, "atc_text", stats.atk);
    fill::number(panel_, "def_text", stats.def);
}

void EggInfo::showBanner(const char* movement, const char* sound)
{
    GameSys::getInstance()->playEffect(sound);
    auto* banner = engine::Skeleton::create(GameSys::getAniResDir("eggOpen/level_up_text.ExportJson"));
    if (!banner)
        return;
    banner->setName(movement);
    banner->setPosition({engine::visibleSize().width / 2, -60});
    banner->setOnComplete(aniPlayCB);
    banner->play(movement, engine::Playback::Once);
    addChild(banner, 1);
}

void EggInfo::aniPlayCB(engine::Skeleton& banner, const std::string& movement)
{
    // An occasion's entrance passes into its resting movement. Others, such as the level-up text,
    // are removed when they end.
    for (const Banner& known : {kCommonPet, kRarePet, kSuperRarePet, kEvolved, kQualityRaised, kBrokeThrough})
        if (movement == known.entrance)
            return static_cast<void>(banner.play(known.rest));
    banner.removeFromParent();
}
