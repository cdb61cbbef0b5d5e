#include "net/GameMsg.h"
#include "scenes/guide/GuideTable.h"
#include "scenes/guide/NewerGuide.h"
#include "scenes/pets/EggOpen.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

constexpr int kLastResumable = GameUser::kGuideFinished - 1;
// Guide 21 has put the new pet in the team by this step; the rest leads to the next fight.
constexpr int kTeamGuide = 21;
constexpr int kTeamGuideTalk = 2;
constexpr int kTeamGuideFight = 8;

// These guides end at the button that sends their request; the next one starts when the result has been shown.
constexpr std::pair<int, int> kChains[] = {{20, 21}, {30, 31}, {31, 32}};

// The guide that the last finished one of a chain leads to, until it starts or can no longer start.
int awaitedGuide = 0;

// The result of a chained guide's request comes in a dialog or a presentation, which starts the next guide.
bool showsResult(const engine::Node& scene)
{
    const auto isResult = [](const engine::Node* node) {
        return dynamic_cast<const GameDlg*>(node) || dynamic_cast<const EggOpen*>(node);
    };
    return std::ranges::any_of(scene.children(), isResult) ||
           (scene.parent() && std::ranges::any_of(scene.parent()->children(), isResult));
}

bool startedUnfinished(const GameUser& user, int guideId)
{
    return unsigned(user.check_gs_step(guideId)) <= unsigned(kLastResumable);
}

bool resumeGuide(GameUser& user, int guideId, int fromStep)
{
    return NewerGuide::show(&user, guideId, fromStep);
}

} // namespace

bool MainScene::check_guide(int guideId)
{
    GameUser* user = GameUser::current();
    if (!user || !user->guide_enabled || user->guide_running || user->check_gs_step(guideId) != -1)
        return false;
    return NewerGuide::show(user, guideId, 0);
}

bool MainScene::continue_guide()
{
    GameUser* user = GameUser::current();
    if (!user || !user->guide_enabled || user->guide_running || !user->self_player)
        return false;
    const auto resumeRecorded = [&](int guideId) {
        return startedUnfinished(*user, guideId) && resumeGuide(*user, guideId, user->check_gs_step(guideId));
    };
    switch (user->self_player->level) {
    case 1: return resumeRecorded(10);
    case 2: {
        if (startedUnfinished(*user, 20))
            return resumeGuide(*user, 20, 0);
        const int team = user->check_gs_step(kTeamGuide);
        if (team < 0 || team == GameUser::kGuideFinished)
            return false;
        return resumeGuide(*user, kTeamGuide, team < kTeamGuideFight ? kTeamGuideTalk : kTeamGuideFight);
    }
    case 3: return resumeRecorded(30) || resumeRecorded(31) || resumeRecorded(32);
    case 4: return resumeRecorded(40);
    case 5: return resumeRecorded(50);
    default: return false;
    }
}

void NewerGuide::awaitFollowingGuide(int finishedGuide)
{
    const GameUser* user = GameUser::current();
    for (const auto& [before, next] : kChains)
        if (before == finishedGuide && user && user->check_gs_step(next) < 0)
            awaitedGuide = next;
}

bool NewerGuide::holdsPushes(const engine::Node& scene)
{
    const GameUser* user = GameUser::current();
    if (!user)
        return false;
    if (user->guide_running)
        return true;
    if (awaitedGuide == 0)
        return false;
    if (user->check_gs_step(awaitedGuide) < 0 && (!GameMsg::getInstance()->isIdle() || showsResult(scene)))
        return true;
    awaitedGuide = 0;
    return false;
}

void NewerGuide::forgetFollowingGuide()
{
    awaitedGuide = 0;
}

bool NewerGuide::startFollowingGuide()
{
    const GameUser* user = GameUser::current();
    if (!user)
        return false;
    // Each chain is offered in turn, so that one that cannot start does not keep a later one from starting.
    bool started = false;
    for (const auto& [before, next] : kChains) {
        if (user->check_gs_step(next) < 0 && user->check_gs_step(before) == GameUser::kGuideFinished)
            started |= MainScene::check_guide(next);
    }
    return started;
}
