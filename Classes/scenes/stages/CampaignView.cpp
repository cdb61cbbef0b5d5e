/*
 * Drives what the chapter screen and the level screen have in common. A refresh first restores the
 * daily mode remembered at construction, then fills the team panel and sets the two campaign tabs
 * from the player's level and the static modes of FubenView. A tap on a tab changes the static
 * elite flag and hands over to onCampaignChosen(), where the subclass reacts. Because the modes
 * are static, each screen that refreshes reads the same choice.
 */
#include "scenes/stages/CampaignView.h"

#include "scenes/main/MainScene.h"
#include "scenes/pets/TeamView.h"
#include "scenes/stages/FubenView.h"
#include "ui/Screen.h"
#include "ui/faces/PetFace.h"

namespace {

constexpr int kFormationLevel = 2;

Node* faceOf(const PetPtr& pet)
{
    return pet ? PetFace::create(pet, Face::kHandbookDetail) : nullptr;
}

void openTeam()
{
    if (MainScene* scene = MainScene::getInstance())
        scene->pushView(TeamView::create());
}

} // namespace

CampaignView::CampaignView() : daily_(FubenView::isDayFuben) {}

void CampaignView::refresh()
{
    FubenView::isDayFuben = daily_;
    showTeamPanel(widgetAt(rootWidget, "team_view"));
    Widget* normal = widgetAt(rootWidget, kNormalTab);
    Widget* elite = widgetAt(rootWidget, kEliteTab);
    if (!normal || !elite)
        return;
    // The tab of the chosen campaign is the one that is not bright: while the elite flag is set,
    // the normal tab is bright and the elite tab is not.
    normal->setBright(FubenView::isEliteFuben);
    elite->setBright(!FubenView::isEliteFuben);
    elite->setEnabled(campaign::playerLevel() >= kEliteLevel);
    // The daily chapters are neither story nor elite.
    fill::visible(rootWidget, "elite_lock", !daily_ && campaign::playerLevel() < kEliteLevel);
    normal->setVisible(!daily_);
    elite->setVisible(!daily_);
}

void showTeamPanel(Widget* panel)
{
    const PlayerPtr& self = GameUser::getInstance()->self_player;
    std::vector<PetPtr> team = self ? self->team : std::vector<PetPtr>();
    // Pads a short or empty team, as before login, with null pets, so that front() and the places
    // in the loop can be read.
    team.resize(UserPlayer::kTeamSize);

    const auto* skill = team.front() ? team.front()->getCurSkill(UserPet::kSkillTeam) : nullptr;
    fill::holder(panel, "leaderpet_face", faceOf(team.front()));
    fill::text(panel, "leader_skill_name", GameData::formatSkillStr(skill, false));
    fill::text(panel, "leader_skill_info", GameData::formatSkillStr(skill, true));

    int placed = 0;
    for (std::size_t entry = 1; entry < team.size(); ++entry) {
        // Clearing before placing cannot wipe a pet already shown, because placed never runs ahead
        // of entry - 1. With places 1 and 3 filled and 2 empty, the pets land in holders 0 and 1,
        // and holder 2 stays empty.
        fill::holder(panel, fmt::format("teampet_face_{}", entry - 1), nullptr);
        if (team[entry])
            fill::holder(panel, fmt::format("teampet_face_{}", placed++), faceOf(team[entry]));
        // The buttons are numbered by team place, not by the closed-up holder.
        if (Widget* add = widgetAt(panel, fmt::format("team_frame/butten_petlist0{}", entry)))
            add->setTouchable(!team[entry]);
    }
}

void CampaignView::menuAfterTouch(Button* button)
{
    const std::string name = button->name();
    if (name == kNormalTab || name == kEliteTab) {
        FubenView::isEliteFuben = name == kEliteTab;
        onCampaignChosen();
    } else if (name == "formation_butten") {
        if (prompt::requireLevel(kFormationLevel, "tips_48"))
            openTeam();
    } else if (name.find("butten_petlist") != name.npos) {
        openTeam();
    } else {
        GameView::menuAfterTouch(button);
    }
}
