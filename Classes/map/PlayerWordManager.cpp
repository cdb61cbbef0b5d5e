/*
 * Gives the avatars turns at speaking, driven by one frame timer that the first addWord registers.
 * addWord and delWord fill and free slots in a shared list; running adds up the frame times and,
 * when a turn is over, calls randomShow to pass the word on. The list holds plain pointers, so an
 * avatar must go through delWord before it is destroyed.
 */
#include "map/PlayerWordManager.h"

#include "core/GameData.h"
#include "engine/base/Scheduler.h"
#include "map/MapPlayer.h"

#include <algorithm>

namespace {

constexpr float kTurnSeconds = 5;
constexpr const char* kTimer = "WordManager";

} // namespace

PlayerWordManager& PlayerWordManager::instance()
{
    static PlayerWordManager manager;
    return manager;
}

void PlayerWordManager::addWord(MapPlayer* avatar)
{
    PlayerWordManager& manager = instance();
    if (!engine::scheduler().has(&manager, kTimer))
        engine::scheduler().everyFrame(&manager, kTimer, [](float dt) { instance().running(dt); });
    manager.active_ = true;

    std::vector<MapPlayer*>& slots = manager.slots_;
    if (std::ranges::find(slots, avatar) != slots.end())
        return;
    if (const auto free = std::ranges::find(slots, nullptr); free != slots.end())
        *free = avatar;
    else
        slots.push_back(avatar);
}

void PlayerWordManager::delWord(MapPlayer* avatar)
{
    PlayerWordManager& manager = instance();
    manager.active_ = false;
    std::ranges::replace(manager.slots_, avatar, nullptr);
    if (std::ranges::none_of(manager.slots_, std::identity())) {
        manager.slots_.clear();
        manager.elapsed_ = 0;
    }
    if (manager.speaker_ == avatar)
        manager.speaker_ = nullptr;
}

void PlayerWordManager::running(float dt)
{
    if (!active_ || slots_.empty())
        return;
    elapsed_ += dt;
    if (elapsed_ < kTurnSeconds)
        return;
    // Subtracting keeps the overshoot: at 5.02 seconds, 0.02 already counts towards the next turn.
    elapsed_ -= kTurnSeconds;
    randomShow();
}

void PlayerWordManager::randomShow()
{
    if (slots_.empty())
        return;
    MapPlayer* next = slots_[GameData::rand_num(static_cast<int>(slots_.size()), 0)];
    // Drawing a free slot or the present speaker changes nothing until the next turn.
    if (!next || next == speaker_)
        return;
    if (speaker_)
        speaker_->hideWord();
    speaker_ = next;
    speaker_->showWord();
}
