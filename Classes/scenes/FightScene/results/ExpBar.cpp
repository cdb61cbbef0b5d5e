/*
 * Draws a pet's experience bar as a percentage that climbs from where the pet stood before the
 * fight to where it stands now. The constructor works out both ends, appear() allows growth, and
 * grow(), called once a frame, moves a sixtieth of the way until the goal is reached. finish()
 * jumps to the end from any state.
 */
#include "scenes/FightScene/results/ExpBar.h"

#include "ui/Screen.h"
#include "ui/faces/PetFace.h"

#include <cmath>

namespace {

constexpr double kGrowthFrames = 60;
constexpr double kFull = 100;

} // namespace

ExpBar::ExpBar(Widget* layout, int number, PetPtr pet, int gained)
    : layout_(layout), number_(number), pet_(std::move(pet))
{
    if (pet_->level >= pet_->max_level || gained < 0)
        gained = 0;
    if (const double needed = pet_->getMaxExp(); needed > 0 && pet_->exp > 0) {
        // With 200 needed, 50 now and 30 gained, the bar runs from 10 to 25 at 0.25 a frame. A
        // gain above the current experience starts it at 0.
        percent_ = std::max(pet_->exp - gained, 0) * kFull / needed;
        goal_ = pet_->exp * kFull / needed;
    }
    perFrame_ = (goal_ - percent_) / kGrowthFrames;
    fill::text(layout_, part("text"), fmt::format("+{}", gained));
    draw();
}

std::string ExpBar::part(std::string_view ending) const
{
    return fmt::format("pet_exp{:02}_{}", number_, ending);
}

void ExpBar::appear()
{
    if (std::exchange(shown_, true))
        return;
    if (Widget* bar = fill::visible(layout_, part("bar"), true))
        bar->playAnimation("appear");
    fill::holder(layout_, fmt::format("pet_{:02}_face", number_), PetFace::create(pet_, Face::kPlain));
}

bool ExpBar::grow()
{
    if (!shown_ || !hasGrowthLeft())
        return false;
    // The cap lands exactly on the goal, so hasGrowthLeft() turns false whatever the rounding.
    percent_ = std::min(percent_ + perFrame_, goal_);
    draw();
    return true;
}

void ExpBar::finish()
{
    appear();
    percent_ = goal_;
    draw();
}

// A full bar starts again, a level higher.
void ExpBar::draw()
{
    fill::bar(layout_, part("image"), std::floor(std::fmod(percent_, kFull)));
    fill::text(layout_, fmt::format("pet_lv_{:02}", number_),
               fmt::format("lv{:.0f}", pet_->level + std::floor(percent_ / kFull)));
}
