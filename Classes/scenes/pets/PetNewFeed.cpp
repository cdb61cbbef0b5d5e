/*
 * Runs the feeding of one pet: five attribute cards show level, bars and fruit, and a tap on a
 * card's button spends a meal on that attribute. The chain is feed, the animation, feedShowInfo
 * with the request, onFed, a short delay, then showResult with the tip. One index identifies an
 * attribute throughout: in kAttributes, in the pet's feed levels and in the request's feed type.
 * feeding_ guards the chain, and attribute_ must keep its value until the tip is made, because
 * stateNow reads it before the request and after the reply.
 */
#include "scenes/pets/PetNewFeed.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "scenes/pets/PetDetail.h"
#include "scenes/pets/PetScreen.h"
#include "ui/actor/Effects.h"

#include <fmt/format.h>

namespace {

constexpr int kDimOpacity = 150;
// Lies below the panels, which are added at kPanelZ (2), so the dim layer darkens the stage but
// not the cards; the animation at 9 covers both.
constexpr int kDimZ = 1;
constexpr int kAnimationZ = 9;
constexpr int kLastGuidedLevel = 4;
constexpr float kResultDelay = 0.5f;

// One card of the board. Widget names are built from word and letter: "attack" and "a" give
// "attack_bg", "attack_lv_num", "feedano" and "buttenfeeda", so a changed string must match the
// layout.
struct Attribute {
    std::string word;
    std::string letter;
    const char* heldText;
    const char* bonusText;
    /// The per cent that a feed level adds.
    int bonusPerLevel;
    int (UserPet::*value)(int) const;
    // The bars start from the catalogue's base value of the kind, not from the pet's current stat,
    // so they do not move with its level.
    int GameData::S_DataPet::*base;
    /// How full the bar is, in per cent, for a base value at a feed level.
    float (*bar)(float base, float level);
};

using Kind = GameData::S_DataPet;

float chanceBar(float base, float level)
{
    // Each feed level is one more per cent: a base of 6 at feed level 3 fills 9 per cent.
    return base + level;
}

/// In the order of GameData::S_Data_Fruit.
const Attribute kAttributes[] = {
    {"attack", "a", "feedaall_ice", "zengjia_02", 5, &UserPet::getAtk, &Kind::at,
     [](float base, float level) { return (base * (1 + 0.5f * level) + level) / 26; }},
    {"block", "b", "feedaall_grass", "zengjia_03", 5, &UserPet::getDef, &Kind::df,
     [](float base, float level) { return base + (0.5f * base * level + level) * 0.25f; }},
    {"hp", "c", "feedaall_fire", "zengjia_01", 5, &UserPet::getMaxHp, &Kind::hp,
     [](float base, float level) { return (base * (1 + 0.5f * level) + level) / 45; }},
    {"cir", "d", "feedaall_light", "zengjia_04", 1, &UserPet::getCir, &Kind::cri, chanceBar},
    {"miss", "e", "feedaall_dark", "zengjia_05", 1, &UserPet::getDge, &Kind::eva, chanceBar},
};

/// What the next feed level takes.
struct Meal {
    int fruit = 0;
    int count = 0;
    int held = 0;
};

/// At the top level it is the last meal again.
Meal nextMeal(const UserPet& pet, int attribute)
{
    // Rows are asked for by the level to be reached: a pet at feed level 0 reads row 1. The clamp
    // keeps a pet at the top on the last row, so its card still has a fruit to show.
    const auto* row =
        GameData::getInstance()->getFeedData(std::min(pet.feed[attribute], raising::kTopFeedLevel - 1) + 1);
    if (!row)
        return {};
    return {row->fruit(attribute), row->s1_number, GameUser::getInstance()->getFeedNum(row->fruit(attribute))};
}

} // namespace

bool PetNewFeed::init()
{
    // The order matters: loadStage refuses a missing pet or catalogue entry, which the later steps
    // dereference, and showFeed creates the panels that showDetail and showFeedDetail fill.
    if (!loadStage("openEgg/eggView.ExportJson", "open_egg_plan") || !showFeed())
        return false;
    eggPoint->addChild(engine::Sprite::create("yingzi.png"));
    showDetail();
    showFeedDetail();
    if (playerLevel() <= kLastGuidedLevel)
        MainScene::guide_pet_feed_bottom = widgetAt(board_, "attack_bg/buttenfeeda");

    onButton("Button_feedback_0", &PetNewFeed::leave);
    for (int attribute = 0; attribute < std::ssize(kAttributes); ++attribute)
        onButton("buttenfeed" + kAttributes[attribute].letter, &PetNewFeed::feed, attribute);
    return true;
}

bool PetNewFeed::showFeed()
{
    auto* dim = engine::ColorLayer::create(engine::kBlack.withAlpha(0));
    dim->runAction(act::fadeTo(kSlideTime, kDimOpacity));
    addChild(dim, kDimZ);

    infoPanel = slideInFromTop("pet/pet_feedinfo_view.ExportJson");
    resources_ = addPanel("pet/pet_feedresourse_view_0.ExportJson");
    board_ = addPanel("pet/pet_feedsixstar_view.ExportJson");
    if (!infoPanel || !resources_ || !board_)
        return false;

    const float floor = resources_->size().height;
    // Starts one panel height below the screen and moves up by the same amount, so it comes to
    // rest at y 0.
    resources_->setPosition({0, -floor});
    resources_->runAction(act::moveBy(kSlideTime, {0, floor}));

    const Size screen = engine::visibleSize();
    board_->setAnchor({0.5f, 0.5f});
    // Centres the board between the top of the resource panel and the bottom of the information
    // panel at their resting places. With a floor of 200, a screen of 1136 and an information
    // panel of 336, the centre is (200 + 1136 - 336) / 2 = 500.
    board_->setPosition({screen.width / 2, (floor + screen.height - infoPanel->size().height) / 2});
    board_->setScale(0);
    board_->runAction(act::scaleTo(kSlideTime, 1));
    // The pet stands on the board's lower row of cards, or on the board itself when the row is missing.
    const Node* lowerRow = board_->findByName("hp_bg");
    standAbove(floor + (lowerRow ? lowerRow->boundingBox().top() : 0));
    return true;
}

void PetNewFeed::showDetail()
{
    showKind("pet ", "pet_name", "quyu_number");
    showFedStats("_0");
    showStars("star_0");
}

void PetNewFeed::showFeedDetail()
{
    for (int attribute = 0; attribute < std::ssize(kAttributes); ++attribute) {
        showProgress(attribute);
        showFruit(attribute);
    }
}

void PetNewFeed::showProgress(int attribute)
{
    const Attribute& row = kAttributes[attribute];
    const int level = pet->feed[attribute];
    // Drops the fraction: an attack base of 260 gives 260 / 26 = 10 per cent at feed level 0, and
    // (260 * 2 + 2) / 26 = 20.07, shown as 20, at level 2.
    const auto percentAt = [&](int feedLevel) {
        return std::trunc(row.bar(static_cast<float>(pet->catalogue->*row.base), static_cast<float>(feedLevel)));
    };
    fill::number(board_, row.word + "_lv_num", level);
    // The main bar marks what the top feed level would reach, and the other one what the pet has
    // now.
    fill::bar(board_, row.word + "_main_bar", percentAt(raising::kTopFeedLevel));
    fill::bar(board_, row.word + "_bar", percentAt(level));
    fill::number(board_, row.bonusText, 1LL * level * row.bonusPerLevel);
}

void PetNewFeed::showFruit(int attribute)
{
    const Attribute& row = kAttributes[attribute];
    const Meal meal = nextMeal(*pet, attribute);
    // At the top level the button goes and the count reads "---", while the pictures and the held
    // count still come from the last meal.
    const bool hungry = pet->feed[attribute] < raising::kTopFeedLevel;
    Widget* group = widgetAt(board_, row.word + "_bg");
    fill::text(group, "feed" + row.letter + "no", hungry ? fmt::format("x{}", meal.count) : "---");
    fill::visible(group, "buttenfeed" + row.letter, hungry);
    fill::picture(group, row.word + "_guoshineed", itemPicture(meal.fruit));
    fill::picture(group, row.word + "_guoshiown", itemPicture(meal.fruit));
    fill::text(group, row.heldText, fmt::format("x{}", meal.held));
}

void PetNewFeed::leave()
{
    if (fromDetail_)
        popUpOnMainScene(PetDetail::create(pet));
    close();
}

void PetNewFeed::feed(int attribute)
{
    // A second tap would change attribute_ under a request that is still on its way.
    if (feeding_)
        return;
    const Meal meal = nextMeal(*pet, attribute);
    if (pet->feed[attribute] >= raising::kTopFeedLevel) {
        prompt::fading("tips_23");
    } else if (meal.held < meal.count) {
        prompt::notice("tips_113");
    } else if (Node* animation =
                   playEffectOnce("pet/feed_animation", "feed_animation", 0, [this] { feedShowInfo(); })) {
        // Set only once the animation exists. Without one its callback could not run, and nothing
        // would release the flag.
        feeding_ = true;
        attribute_ = attribute;
        allMenuSetTouch(resources_, false);
        animation->setPosition(engine::visibleSize().center());
        addChild(animation, kAnimationZ);
    }
}

void PetNewFeed::feedShowInfo()
{
    allMenuSetTouch(resources_, true);
    // Taken before the request, since the reply overwrites the pet and the tip compares both
    // states.
    before_data = stateNow();

    clientall request;
    request.mutable_req_feed_pet()->set_feed_innerid(pet->inner_id);
    request.mutable_req_feed_pet()->set_feed_type(attribute_);
    // The lambda shares the pet but holds the dialog weakly: a reply that arrives after closing
    // still updates the pet and merely skips the tip. The pet is updated before onFed, which leads
    // to the reading of its new values.
    feeding_ = send(clientall::MSG_REQ_FEED_PET, request, [fed = pet, dialog = WeakPtr(this)](const clientall& reply) {
        if (wire::succeeded(reply, clientall::MSG_REQ_FEED_PET))
            takeUpgrade(*fed, reply.ret_feed_pet().result_pet());
        else if (reply.has_ret_feed_pet())
            prompt::notice("tips_113");
        if (dialog)
            dialog->onFed(reply);
    });
}

void PetNewFeed::onFed(const clientall& reply)
{
    // feeding_ stays set through the delay on success; a failure frees the buttons at once.
    if (wire::succeeded(reply, clientall::MSG_REQ_FEED_PET))
        scheduleOnce("result", kResultDelay, [this, grade = reply.ret_feed_pet().feed_result()] { showResult(grade); });
    else
        feeding_ = false;
}

void PetNewFeed::showResult(int grade)
{
    feeding_ = false;
    showFeedDetail();
    showDetail();
    now_data = stateNow();
    addChild(FeedTip::create(attribute_, grade, before_data, now_data), kZOrder);
}

FeedTip::State PetNewFeed::stateNow() const
{
    return {pet->feed[attribute_], std::invoke(kAttributes[attribute_].value, *pet, 0)};
}
