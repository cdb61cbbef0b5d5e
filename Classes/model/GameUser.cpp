/*
 * Creates and destroys the single account model and drives its clocks. The constructor sizes the
 * stores from the game tables and registers a frame timer that calls running, which counts the
 * timers down and sends the heartbeat. The destructor cancels that timer, since its callback holds
 * a plain pointer to the model.
 */
#include "model/GameUser.h"

#include "core/GameSave.h"
#include "engine/base/Clock.h"
#include "engine/base/Scheduler.h"
#include "net/GameMsg.h"

#include <algorithm>
#include <utility>

namespace {

constexpr const char* kClockKey = "GameUser";
constexpr int kNormalFightSpeed = 1;
constexpr float kStaminaInterval = 300;
constexpr float kMapTryInterval = 1800;

GameUser* instance = nullptr;

// Runs a timer that stands still once it is used up; true in the frame in which that happens.
bool runsOut(float& timer, float dt)
{
    if (timer <= 0)
        return false;
    timer -= dt;
    return timer <= 0;
}

// Adds a point each time the timer runs out. The timer goes on cycling at the maximum.
void regenerate(int& points, int max, float& timer, float interval, float dt)
{
    if (!runsOut(timer, dt))
        return;
    // Adding the interval to the small negative rest keeps the rhythm: for stamina, -0.02 becomes
    // 299.98. A timer that stands at 0 is not started here.
    timer += interval;
    if (points < max)
        ++points;
}

} // namespace

GameUser* GameUser::getInstance()
{
    if (!instance)
        instance = new GameUser;
    return instance;
}

GameUser* GameUser::current()
{
    return instance;
}

void GameUser::destroyInstance()
{
    // The pointer is cleared before the destructor runs, so current already gives null during the
    // teardown.
    delete std::exchange(instance, nullptr);
}

GameUser::GameUser()
{
    const GameSave& save = *GameSave::getInstance();
    fight_speed = save.getFightSpeed() == kNormalFightSpeed ? UserFightSpeed : UserFightSpeedUp;
    fight_auto = save.getFightAuto();
    last_getlp_time = engine::wallClock().now();
    mTDGAaccount = nullptr;
    fillFromTables();
    engine::scheduler().everyFrame(this, kClockKey, [this](float dt) { running(dt); });
}

GameUser::~GameUser()
{
    engine::scheduler().cancel(this, kClockKey);
}

void GameUser::fillFromTables()
{
    const GameData& data = *GameData::getInstance();
    // The states point at the rows inside GameData, so these lists must stay in place while the
    // model lives.
    for (const auto& row : data.stageList)
        stage_states.push_back({&row});
    for (const auto& row : data.levelList)
        level_states.push_back({&row});
    for (const auto& row : data.achiveList)
        achive_states.push_back({&row});
    for (const auto& row : data.missionList)
        mission_states.push_back({&row});

    // Item and badge ids start at 1, pet kinds at 0.
    items.resize(data.getItemCount() + 1);
    pieces.resize(data.getItemCount() + 1);
    souls.resize(data.getPetCount());
    badges.resize(data.getBadgeCount() + 1);
    // This must follow the resize, because addBadge gives null for an id outside the store.
    for (int id = 1; id <= data.getBadgeCount(); ++id)
        addBadge(id, 1, 0);
}

void GameUser::running(float dt)
{
    countDown(dt);

    heartbeat_timer -= dt;
    if (heartbeat_timer < 0) {
        heartbeat_timer = kHeartbeatInterval;
        GameMsg::getInstance()->sendHeartbeat();
    }
}

void GameUser::countDown(float dt)
{
    regenerate(live_point, live_point_max, live_point_timer, kStaminaInterval, dt);

    for (const auto& [id, cell] : map_grids)
        if (cell->gather_timer > 0)
            cell->gather_done = runsOut(cell->gather_timer, dt);

    runsOut(gameshop_refresh_timer, dt);
    runsOut(jjc_challenge_cd, dt);
    runsOut(roam_retry_timer, dt);
    // These two are set to exactly 0, the value that marks a free draw as open.
    for (float* timer : {&lottery_diamond_timer, &lottery_money_timer})
        if (runsOut(*timer, dt))
            *timer = 0;

    // This countdown can be days long, where one frame is below the precision of a float.
    if (jjc_open_countdown > 0) {
        arena_open_accum += dt;
        // Takes off everything gathered so far, for example 1.01 seconds, and starts the sum again
        // at 0.
        if (arena_open_accum >= 1)
            jjc_open_countdown -= std::exchange(arena_open_accum, 0.0f);
    }

    for (MapCounter* counter : {&visit_times, &gather_times})
        regenerate(counter->times, counter->max, counter->timer, kMapTryInterval, dt);
}

std::optional<UserPushInfo> GameUser::takePush()
{
    if (guide_running || push_list.empty())
        return std::nullopt;
    // Among pushes of equal order, the one nearest the front of the list is taken.
    const auto next = std::ranges::min_element(push_list, {}, &UserPushInfo::order);
    UserPushInfo push = std::move(*next);
    push_list.erase(next);
    return push;
}
