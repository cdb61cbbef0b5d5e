/*
 * Runs the home page around a carousel of the player's pets. `setDetail` builds the layout when
 * there is none and fits it to the free height, and `refresh` reads the team and starts a new
 * carousel. Arrows and swipes meet in `roll`, whose animation ends in `aniPlayCB`; that shows the
 * new front pet, and `update` then fills its bars. `currentIndex`, `rolling` and `barProgress`
 * carry the state between these steps.
 */
#include "scenes/main/FarmView.h"

#include "engine/anim/Skeleton.h"
#include "engine/input/InputListener.h"
#include "scenes/main/MainScene.h"
#include "scenes/main/OfferButtons.h"
#include "scenes/pets/YokeView.h"
#include "ui/Screen.h"

#include <algorithm>

namespace {

// One value of a pet: the prefix of its widget names, the getter, and the amount that fills the
// bar.
struct Stat {
    const char* name;
    int (UserPet::*value)(int) const;
    int fullAt;
};

// The position here is also the index into `statBars` and `statNumbers`. The loops run to
// `kStatCount`, so the table and that constant must change together.
constexpr Stat kStats[] = {
    {"hp", &UserPet::getMaxHp, 18000}, {"act", &UserPet::getAtk, 6800}, {"dec", &UserPet::getDef, 1600},
    {"cri", &UserPet::getCir, 100},    {"doe", &UserPet::getDge, 100},
};

// The page heights that parts of the layout are drawn for.
constexpr float kOffersHeight = 995;
constexpr float kCarouselHeight = 985;

// The carousel and the bond panel grow with the page, so that they keep clear of each other.
constexpr float kLargestCarousel = 1.05f;
constexpr float kSmallestBonds = 0.62f;
constexpr float kFullBondsHeight = 1330;

constexpr float kFillPerSecond = 300;
constexpr float kSwipeStep = 20;
constexpr int kDailyLevel = 6;
constexpr int kMostStars = 6;

// Empty places are left out, so the pets move up and an index always means a pet. Without a player
// the team is empty.
std::vector<PetPtr> ownTeam()
{
    std::vector<PetPtr> team;
    if (const PlayerPtr& self = GameUser::getInstance()->self_player)
        std::ranges::copy_if(self->team, std::back_inserter(team), [](const PetPtr& pet) { return pet != nullptr; });
    // The minimum means that this can only shorten the team, never pad it with null pets.
    team.resize(std::min<std::size_t>(team.size(), UserPlayer::kTeamSize));
    return team;
}

// `update` asks this in each frame; a missing player or a level below 6 returns before the stage
// list is built.
bool hasUnopenedDailyChapter()
{
    const PlayerPtr& self = GameUser::getInstance()->self_player;
    if (!self || self->level < kDailyLevel)
        return false;
    GameData* data = GameData::getInstance();
    std::vector<GameData::S_Data_Stage> today;
    data->getStageList(today, true, false);
    return std::ranges::any_of(today, [data](const auto& chapter) { return data->isDailyStageNew(chapter.ID); });
}

} // namespace

void FarmView::setDetail(float freeHeight, Vec2 origin)
{
    // A failed load leaves the root null, so the next call tries again.
    if (!rootWidget)
        buildPage();
    if (!rootWidget)
        return;
    GameView::setDetail(freeHeight, origin);
    for (const char* name : {"sc_libao", "nc_fanli", "frantpage_view_pet_view_up"})
        setTitlePos(widgetAt(rootWidget, name), freeHeight, kOffersHeight);
    for (const char* name : {"element_bar_all", "Panl_jiban"})
        setTitlePos(widgetAt(rootWidget, name), freeHeight);
    setScrollPos(widgetAt<ScrollArea>(rootWidget, "pet_roll"), freeHeight, kCarouselHeight);
    // At a free height of 995 the scale is about 0.75; below about 825 it stays at 0.62, and from
    // 1330 up it is 1.
    if (Widget* bonds = widgetAt(rootWidget, "Panl_jiban"))
        bonds->setScale(std::clamp(freeHeight / kFullBondsHeight, kSmallestBonds, 1.f));

    const Widget* upper = widgetAt(rootWidget, "frantpage_view_pet_view_up");
    const Widget* lower = widgetAt(rootWidget, "frantpage_view_pet_view_down");
    // The swipe area starts at the lower part's corner and has the upper part's size, less the
    // height missing from 995: a free height of 900 takes off 95.
    if (upper && lower)
        touchRect = {lower->worldBox().origin,
                     {upper->size().width, upper->size().height - (kOffersHeight - freeHeight)}};

    MainScene::guide_start_fight = widgetAt(rootWidget, "tiaozhan_butten");
    MainScene::guide_dailyraid = widgetAt(rootWidget, "richang_butten");
    MainScene::guide_main_badge = widgetAt(rootWidget, "huizhang_butten");
}

// Called only while there is no root, so the buttons, the swipe listener and the update are set up
// once.
void FarmView::buildPage()
{
    loadView("farm/farmView.ExportJson");
    if (!rootWidget)
        return;
    auto* glow = engine::Skeleton::create(GameSys::getAniResDir("changearrow_animation.ExportJson"));
    if (glow)
        glow->play("growing", engine::Playback::Loop);
    fill::holder(rootWidget, "changearrow_animation", glow);
    if (Widget* holder = widgetAt(rootWidget, "sc_libao"))
        holder->addChild(BackProfit::show());
    // Looked up once, because `showStats` writes to them in each frame while the bars fill. The
    // first pair is "hp_bar_all/hp_tiao" and "hp_bar_all/hp_shuzi".
    for (std::size_t i = 0; i < kStatCount; ++i) {
        statBars[i] = widgetAt<ProgressBar>(rootWidget, fmt::format("{0}_bar_all/{0}_tiao", kStats[i].name));
        statNumbers[i] = widgetAt<NumberText>(rootWidget, fmt::format("{0}_bar_all/{0}_shuzi", kStats[i].name));
    }
    wireButtons();
    listenToSwipes();
    scheduleUpdate();
}

void FarmView::listenToSwipes()
{
    engine::InputListener& listener = addListener();
    listener.touchBegan = [this](const engine::Touch& touch) {
        return isVisible() && !rolling && touchRect.contains(touch.location);
    };
    // A move to the right brings the previous pet. Further moves of the same swipe also reach
    // `roll`, which ignores them while the carousel turns.
    listener.touchMoved = [this](const engine::Touch& touch) {
        if (std::abs(touch.delta().x) > kSwipeStep)
            roll(touch.delta().x > 0 ? Turn::Previous : Turn::Next);
    };
}

void FarmView::refresh()
{
    if (!rootWidget)
        return;
    // A turn in progress belongs to the carousel that is about to be replaced and may not report
    // its end; a flag left true would block `roll`.
    rolling = false;
    currentIndex = 0;
    barProgress = 0;
    teamPets = ownTeam();
    if (Widget* holder = widgetAt(rootWidget, "nc_fanli"); holder && GameUser::getInstance()->first_charge_open) {
        // Emptied first, so that repeated refreshes do not stack the offers.
        holder->removeAllChildren();
        holder->addChild(FrameRecharge::show(), 5);
    }
    playAni("farmView.ExportJson", "frantpage_view");
    showNamePlate(currentPet());
    showStats(nullptr);
    buildCarousel();
}

// Each size of team has an animation of its own, and the team may have changed while another view was on top.
void FarmView::buildCarousel()
{
    auto* scroll = widgetAt<ScrollArea>(rootWidget, "pet_roll");
    const Widget* ground = widgetAt(rootWidget, "frantpage_view_pet_view_down");
    if (!scroll || !ground)
        return;
    scroll->setTouchable(false);
    scroll->removeAllChildren();
    // Three pets load "pet_roll_03.ExportJson"; an empty team uses the animation for one.
    const std::string name = fmt::format("pet_roll_0{}.ExportJson", std::max<std::size_t>(teamPets.size(), 1));
    carousel = engine::Skeleton::create(GameSys::getAniResDir(name));
    if (!carousel)
        return;

    const float height = rootWidget->size().height;
    const float scale = std::min(height / kLayoutHeight, kLargestCarousel);
    // At a page height of 1010, the carousel stands (1010 - 810) / 2 - 40 = 60 above the ground's
    // position.
    carousel->setPosition(ground->position() + Vec2{0, (height - 810) / 2 - 40});
    carousel->setScale(scale);
    // A breathing motion: the height grows by 2.5 percent and shrinks back in 2.6 seconds, while
    // the width stays the same.
    carousel->runAction(act::forever(act::sequence(act::scaleTo(1.3f, {scale, scale * 1.025f}, engine::Ease::InOut),
                                                   act::scaleTo(1.3f, scale, engine::Ease::InOut))));
    // Set before "start" is played, since the end of that animation also leads to `showCurPet`,
    // which fills the bond panel for the first time.
    carousel->setOnComplete([this](engine::Skeleton&, const std::string&) { aniPlayCB(); });
    scroll->addChild(carousel);
    dressCarousel();
    carousel->play("start", engine::Playback::Once);
}

// Bones are named from "1", slots counted from 0. Slots beyond the team get a blank picture, and
// with three pets a second bone such as "2copy" gets the same picture as "2".
void FarmView::dressCarousel()
{
    for (std::size_t slot = 0; slot < UserPlayer::kTeamSize; ++slot) {
        const std::string bone = std::to_string(slot + 1);
        const bool taken = slot < teamPets.size();
        const std::string picture = taken ? UserPet::getPicName(UserPet::kBody, teamPets[slot]) : "blank_image";
        carousel->setBonePicture(bone, picture);
        if (taken && teamPets.size() == 3)
            carousel->setBonePicture(bone + "copy", picture);
    }
}

void FarmView::ChooseMoveLeft(const std::string& name)
{
    roll(name.find("left") != std::string::npos ? Turn::Previous : Turn::Next);
}

// With three pets, turning back from the first gives (0 + 2) % 3 = 2 and plays "R1-3"; turning on
// plays "L1-2". Adding `count - 1` avoids going below zero in an unsigned index. The index changes
// at once, but the name plate waits for the animation's end.
void FarmView::roll(Turn turn)
{
    const std::size_t count = teamPets.size();
    if (rolling || count < 2 || !carousel)
        return;
    const std::size_t from = currentIndex;
    currentIndex = (from + (turn == Turn::Next ? 1 : count - 1)) % count;
    // Takes the result of `play`, so that a turn that did not start does not lock the carousel.
    rolling = carousel->play(fmt::format("{}{}-{}", turn == Turn::Next ? 'L' : 'R', from + 1, currentIndex + 1),
                             engine::Playback::Once);
}

void FarmView::aniPlayCB()
{
    rolling = false;
    showCurPet();
}

PetPtr FarmView::currentPet() const
{
    return currentIndex < teamPets.size() ? teamPets[currentIndex] : nullptr;
}

void FarmView::showCurPet()
{
    const PetPtr pet = currentPet();
    // Zero makes `update` fill the bars again; without a pet, the full value keeps it from
    // running.
    barProgress = pet ? 0 : kFilled;
    showStats(nullptr);
    fill::holder(rootWidget, "Panl_jiban", pet ? YokeView::create(pet->catalogue->id) : nullptr);
    showNamePlate(pet);
}

void FarmView::showNamePlate(const PetPtr& pet)
{
    Widget* plate = widgetAt(rootWidget, "element_bar_all");
    const int element = UserPet::getElement(pet);
    for (const char* name : {"element_bar", "element_ball", "lv_caption"})
        fill::visible(plate, name, pet != nullptr);
    if (element != GameData::ElementNone) {
        fill::picture(plate, "element_bar", fmt::format("frantpage_view/element_bar_0{}.png", element));
        fill::picture(plate, "element_ball", GameData::getElementPic(element));
    }
    for (int i = 1; i <= kMostStars; ++i) {
        const std::string star = fmt::format("star_00{}", i);
        fill::visible(plate, star, pet && i <= pet->catalogue->star);
        if (pet)
            fill::picture(plate, star, pet->getStarColorPic(true));
    }
    fill::text(plate, "pet_name", pet ? pet->getName() : " ");
    fill::text(plate, "lv_shuzi", pet ? std::to_string(pet->level) : " ");
}

// With 9000 hp, the bar's share is 9000 * 90 / 18000 + 10 = 55 percent. At a `barProgress` of 50
// the bar shows 27 and the number 4500. Values above `fullAt` stop at 100 percent, but the number
// still shows them whole.
void FarmView::showStats(const PetPtr& pet)
{
    const auto sofar = [this](long long whole) { return static_cast<long long>(whole * (barProgress / 100.0)); };
    for (std::size_t i = 0; i < kStatCount; ++i) {
        const long long value = pet ? (*pet.*kStats[i].value)(0) : 0;
        // Even the weakest pet has a tenth of each bar.
        const long long percent = pet ? std::min(value * 90 / kStats[i].fullAt + 10, 100LL) : 0;
        fill::bar(statBars[i], "", static_cast<double>(sofar(percent)));
        fill::number(statNumbers[i], "", sofar(value));
    }
}

void FarmView::update(float dt)
{
    fill::redDot(rootWidget, "beibao_butten", GameData::pack_prompt);
    fill::redDot(rootWidget, "richang_butten", hasUnopenedDailyChapter());
    if (!GameUser::getInstance()->first_charge_open)
        fill::holder(rootWidget, "nc_fanli", nullptr);
    // Filling waits for a turn to end and takes a third of a second. The minimum lands exactly on
    // `kFilled`, which ends it.
    if (barProgress < kFilled && !rolling) {
        barProgress = std::min(barProgress + dt * kFillPerSecond, kFilled);
        showStats(currentPet());
    }
}
