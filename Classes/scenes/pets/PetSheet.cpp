/*
 * Common ground of the full-screen pet dialogs: it loads the stage with the pet's picture, adds
 * panels and fills the information panel. loadStage has to succeed first, because the other
 * methods use the pet, its catalogue entry and the stage without checking them again. The
 * information panel must be set next, since standAbove measures it and the show methods write into
 * it. standAbove then scales and moves the stage into the room that the panels leave.
 */
#include "scenes/pets/PetSheet.h"

#include "engine/scene/Sprite.h"
#include "scenes/pets/PetScreen.h"
#include "ui/actor/Pet.h"
#include "ui/faces/PetFace.h"

#include <fmt/format.h>

namespace {

constexpr int kMostStars = 6;

// The room that the stage needs at full size: for the tallest pet, and for the pedestal below its feet.
constexpr float kFigureHeight = 440;
constexpr float kPedestalHeight = 70;

// Ties a skill slot to the three widgets that show it in the skill list.
struct SkillRow {
    UserPet::SkillSlot slot;
    const char* info;
    const char* name;
    const char* icon;
};

constexpr SkillRow kSkillRows[] = {
    {UserPet::kSkillTeam, "leader_info", "leader_name", "skillicon_team01"},
    {UserPet::kSkillSmall, "super_info", "jiqi_name", "skillicon_jiqi01"},
    {UserPet::kSkillBig, "overkill_info", "douhun_name", "skillicon_douhun01"},
    {UserPet::kSkillPassive, "beidong_info", "beidong_name", "skillicon_beidong01"},
};

} // namespace

bool PetSheet::loadStage(const std::string& layout, const std::string& stageName)
{
    if (!pet || !pet->catalogue)
        return false;
    addBackImage(this);
    loadView(layout, true);
    stage_ = widgetAt(rootWidget, stageName);
    eggPoint = widgetAt(stage_, "egg_point");
    if (!eggPoint)
        return false;
    engine::Sprite* body = engine::Sprite::create(UserPet::getPicName(UserPet::kBody, pet, UserPet::kDefaultModel));
    // Anchored at the bottom centre, so the egg point is where the feet stand, which standAbove
    // relies on.
    body->setAnchor({0.5f, 0});
    eggPoint->addChild(body, 1);
    return true;
}

Widget* PetSheet::addPanel(const std::string& layout, int zOrder)
{
    Widget* panel = loadControls(layout);
    allMenuSetDelegate(panel);
    addChild(panel, zOrder);
    return panel;
}

Widget* PetSheet::slideInFromTop(const std::string& layout, int zOrder)
{
    Widget* panel = addPanel(layout, zOrder);
    if (panel) {
        // Begins just above the visible area and slides down by its own height, which leaves its
        // top at the screen's edge.
        panel->setPosition({0, engine::visibleSize().height});
        panel->runAction(act::moveBy(kSlideTime, {0, -panel->size().height}));
    }
    return panel;
}

void PetSheet::standAbove(float floor)
{
    // Uses the panel's size and not its position, since the panel may still be sliding in. The
    // stage needs 440 + 70 = 510 at full size: a room of 255 halves it, and a larger room than 510
    // does not enlarge it.
    const float room = engine::visibleSize().height - infoPanel->size().height - floor;
    const float scale = std::min(1.f, room / (kFigureHeight + kPedestalHeight));
    stage_->setScale(scale);
    // Shifts the stage so that the egg point lands at floor + kPedestalHeight * scale; at half
    // size the feet stand 35 above the floor. The scale must be set before, because
    // transformToParent takes it into account.
    stage_->setY(stage_->y() + floor + kPedestalHeight * scale -
                 stage_->transformToParent().apply(eggPoint->position()).y);
}

void PetSheet::showSkills()
{
    Widget* panel = addPanel("pet/skillinfo_view.ExportJson");
    Widget* skills = loadControls("pet/PetSkillinfo.ExportJson");
    auto* scroll = widgetAt<ScrollArea>(panel, "skillScroll");
    if (!scroll || !skills)
        return;
    // On a tall screen the room that the list does not need goes to the pet.
    const float unused = std::max(scroll->size().height - skills->size().height, 0.f);
    // Gives up only the surplus: a scroll area of 300 with a list of 260 makes the panel 40 lower,
    // and a longer list leaves it as it is.
    panel->setSize({panel->size().width, panel->size().height - unused});
    scroll->setInnerSize(skills->size());
    // Aligns the list's top with the top of the inner area, whose size is read back after it was
    // set.
    skills->setPosition({0, scroll->innerSize().height - skills->size().height});
    scroll->addChild(skills);

    Widget* frame = widgetAt(skills, "skillinfo_frame");
    for (const SkillRow& row : kSkillRows) {
        showSkill(frame, pet, row.slot, row.name, row.info);
        fill::picture(frame, row.icon, pet->getSkillIcon(row.slot));
    }
    fill::number(frame, "power_text", pet->catalogue->power);
    // Reads the reduced height, so the pet gains the room given up above.
    standAbove(panel->size().height);
}

void PetSheet::showKind(std::string_view actorHolder, std::string_view nameText, std::string_view numberText)
{
    fill::holder(infoPanel, actorHolder, Pet::create(pet));
    fill::holder(infoPanel, "pet_face", PetFace::create(pet, Face::kPlain));
    fill::text(infoPanel, nameText, pet->getName());
    // Pads to three digits: 7 is shown as "007".
    fill::text(infoPanel, numberText, fmt::format("{:03}", pet->catalogue->id));
    fill::ratio(infoPanel, "level_text", pet->level, pet->max_level);
    for (const char* role : {"nature", "feedmode_01"})
        fill::picture(infoPanel, role, GameData::getPetTypePic(pet->catalogue->pet_type));
    fill::picture(infoPanel, "pet_kind", "pet_kind/" + pet->catalogue->style + ".png");
}

void PetSheet::showStats(const Stats& stats, const std::string& suffix)
{
    fill::number(infoPanel, "hp_text" + suffix, stats.hp);
    fill::number(infoPanel, "atc_text" + suffix, stats.atk);
    fill::number(infoPanel, "def_text" + suffix, stats.def);
    fill::text(infoPanel, "crit_text" + suffix, fmt::format("{}%", stats.crit));
    fill::text(infoPanel, "miss_text" + suffix, fmt::format("{}%", stats.dodge));
}

void PetSheet::showFedStats(const std::string& bonusSuffix)
{
    const Stats fed{pet->feed_bonus_hp, pet->feed_bonus_atk, pet->feed_bonus_def, pet->feed_bonus_4, pet->feed_bonus_5};
    // The getters include what feeding adds, so it is taken off here: 120 hp with 20 from feeding
    // shows 100, and 20 in the bonus text.
    showStats({pet->getMaxHp() - fed.hp, pet->getAtk() - fed.atk, pet->getDef() - fed.def, pet->getCir() - fed.crit,
               pet->getDge() - fed.dodge});
    showStats(fed, bonusSuffix);
}

void PetSheet::showStars(const std::string& prefix)
{
    // Goes through the six places each time, so the stars above the pet's own count are hidden:
    // with four stars, places 5 and 6 go dark.
    for (int star = 1; star <= kMostStars; ++star)
        fill::visible(infoPanel, fmt::format("petstar_frame/{}{}", prefix, star), star <= pet->catalogue->star);
}
