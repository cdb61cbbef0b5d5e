/*
 * Runs the full-screen show for a new or raised pet as a chain of animations that ends in the stat
 * card. A new pet starts with the egg, whose light reveals the body. A raised pet stands there
 * from the start while its materials fly in, then a boost plays its grade, and an upgrade plays a
 * light before its main animation. The completion callback picks the next stage by the name of the
 * movement that ended, so those names must match the ones that are played. Taps count only after
 * the card is shown.
 */
#include "scenes/pets/EggOpen.h"

#include "engine/anim/Skeleton.h"
#include "engine/scene/Sprite.h"
#include "scenes/guide/NewerGuide.h"
#include "scenes/pets/EggInfo.h"
#include "scenes/pets/EggView.h"
#include "ui/Screen.h"
#include "ui/faces/PetFace.h"

#include <cmath>
#include <numbers>

using engine::Playback;
using engine::Skeleton;

namespace {

constexpr int kRootTag = 1;
// It may equal the root's tag, because the body hangs under the egg point and the root under the
// layer.
constexpr int kPetTag = 1;
constexpr int kLightTag = 10;
constexpr int kMainTag = 20;
constexpr int kHaloTag = 30;

/// Pets and eggs stand on their place.
constexpr Vec2 kFeet{0.5f, 0};

/// By grade, from 1.
constexpr const char* kBoostMovements[] = {"chenggong", "dachenggong", "chaochenggong"};

const char* haloFor(const UserPet& pet)
{
    // A pet without a catalogue entry counts as one star and gets no halo.
    const int stars = pet.catalogue ? pet.catalogue->star : 1;
    if (stars == 1)
        return nullptr;
    return stars == 2 ? "silver_mofazhen01" : "gold_mofazhen01";
}

void playSound(const char* name)
{
    GameSys::getInstance()->playEffect(name);
}

/// Where the icon of a material starts: on a circle that lies outside the screen.
Vec2 materialStart(std::size_t index, std::size_t count)
{
    const Size screen = engine::visibleSize();
    const float radius = screen.height / 2 + 512;
    // The icons share the full circle evenly: four of them start a quarter turn apart.
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    return screen.center() + Vec2{std::cos(angle) * radius - 378, -std::sin(angle) * radius - 378};
}

} // namespace

EggOpen* EggOpen::create(E_EGG_TYPE type, const PetPtr& pet, E_SUCCEED_TYPE grade)
{
    return pet ? engine::create<EggOpen>(type, pet, grade) : nullptr;
}

EggOpen* EggOpen::showIfNew(Node* host, const PetPtr& pet, int zOrder)
{
    // The order matters: the pet and its catalogue entry are tested before the id is read for
    // discoverPet().
    if (!pet || !pet->catalogue || !GameUser::getInstance()->discoverPet(pet->catalogue->id) || !host)
        return nullptr;
    EggOpen* presentation = create(kNewPet, pet);
    host->addChild(presentation, zOrder, kTag);
    return presentation;
}

// The grade is forced into 1 to 3 here, since startAni() uses it as an array index. The halo is
// read from the member because the parameter has been moved from, which relies on pet_ being
// declared first.
EggOpen::EggOpen(E_EGG_TYPE type, PetPtr pet, E_SUCCEED_TYPE grade)
    : pet_(std::move(pet)), grade_(grade == kGreatSuccess || grade == kSuperSuccess ? grade : kSuccess), type_(type),
      haloMovement_(haloFor(*pet_))
{
}

void EggOpen::setValue(int gain, std::vector<PetPtr> materials)
{
    gain_ = gain;
    materials_ = std::move(materials);
}

bool EggOpen::init()
{
    GameView::addBackImage(this);
    root_ = loadControls("openEgg/eggView.ExportJson");
    eggPoint_ = widgetAt(root_, "open_egg_plan/egg_point");
    if (!eggPoint_)
        return false;
    root_->setTouchHandler(whileAlive(this, &EggOpen::touchCallback));
    addChild(root_, 0, kRootTag);
    return true;
}

void EggOpen::onEnter()
{
    Layer::onEnter();
    // It enters again when a scene that was pushed over its own is popped.
    if (std::exchange(started_, true))
        return;
    if (type_ == kNewPet)
        return startAni();
    // The old body is drawn before the materials arrive. A new pet skips this, as its body must
    // stay unseen until the light.
    showPet(0);
    flyInMaterials();
}

void EggOpen::flyInMaterials()
{
    std::vector<Node*> icons;
    // Materials without a face are left out, so spacing, delays and the last arrival go by the
    // icons that exist.
    for (const PetPtr& material : materials_)
        if (Node* icon = PetFace::create(material, Face::kPlain))
            icons.push_back(icon);
    if (icons.empty())
        return afterMaterials();

    for (std::size_t i = 0; i < icons.size(); ++i) {
        // The last icon also has the longest delay, so it lands after the others and alone moves
        // the show on. With five icons it leaves at 1.2 seconds and lands at 2.1.
        const auto arrive = [this, last = i + 1 == icons.size()] {
            if (last)
                return afterMaterials();
            playSound("bo.mp3");
            boostLight();
        };
        icons[i]->setScale(5);
        icons[i]->setPosition(materialStart(i, icons.size()));
        addChild(icons[i]);
        icons[i]->runAction(
            act::sequence(act::delay(0.3f * static_cast<float>(i)),
                          act::parallel(act::moveTo(0.9f, engine::visibleSize().center(), engine::Ease::SineIn),
                                        act::scaleTo(0.9f, 0.1f, engine::Ease::SineIn)),
                          act::call(arrive), act::removeSelf()));
    }
}

void EggOpen::boostLight()
{
    Skeleton* light = EggView::runEggOpenAni();
    if (!light)
        return;
    light->setPosition(engine::visibleSize().center());
    addChild(light);
}

void EggOpen::afterMaterials()
{
    if (isUpgrade()) {
        // The light skeleton carries the body picture itself, so the standing body would show
        // twice.
        eggPoint_->childByTag(kPetTag)->setVisible(false);
        return startEvolutionLight();
    }
    boostLight();
    startAni();
}

void EggOpen::startAni()
{
    const std::string name = isUpgrade() ? "eggUpgrade" : type_ == kBoost ? "eggBoost" : "eggOpen";
    playSound(isUpgrade() ? "light_02.mp3" : type_ == kBoost ? "light_04.mp3" : "bo.mp3");
    Skeleton* skeleton = createSkeleton(name);
    // With no animation there is no completion callback to wait for, so the card comes at once and
    // the screen can still be closed by a tap.
    if (!skeleton)
        return showCard();

    if (isUpgrade()) {
        for (const char* bone : {"layer_1", "layer", "bg"})
            skeleton->setBonePicture(bone, bodyPicture(), kFeet);
        skeleton->setPosition({-2, -342});
    } else if (type_ == kNewPet) {
        for (const char* bone : {"Layer1_Copy1", "Layer1"})
            skeleton->setBonePicture(bone, "dan1.png", kFeet);
    }
    // Grade 1 takes index 0 and grade 3 takes index 2.
    skeleton->play(type_ == kBoost ? kBoostMovements[grade_ - kSuccess] : name, Playback::Once);
    eggPoint_->addChild(skeleton, 4, kMainTag);
}

void EggOpen::startLight()
{
    placeLight(createSkeleton("eggLight"), "eggLight");
}

void EggOpen::startEvolutionLight()
{
    Skeleton* light = createSkeleton("eggUpgrade");
    if (light)
        light->setBonePicture("pet01", bodyPicture(), kFeet);
    placeLight(light, "eggUpgrade_01");
}

void EggOpen::placeLight(Skeleton* light, const std::string& movement)
{
    if (!light)
        return showCard();
    // The light hangs under the root instead of the egg point, so it has to copy that point's
    // position and scale.
    light->setPosition(eggPoint_->position());
    light->setScale(eggPoint_->scaleX());
    light->play(movement, Playback::Once);
    root_->addChild(light, 2, kLightTag);
}

void EggOpen::starthalo()
{
    Widget* place = widgetAt(root_, "open_egg_plan/mofazhen");
    Skeleton* halo = haloMovement_ && place ? createSkeleton("mofazhen") : nullptr;
    if (!halo)
        return;
    halo->play(haloMovement_);
    place->addChild(halo, 0, kHaloTag);
}

void EggOpen::aniPlayCB(Skeleton& skeleton, const std::string& movement)
{
    // A new pet runs through eggOpen, eggLight and eggLight2, with eggOpen1 alongside. An upgrade
    // runs through eggUpgrade_01 and eggUpgrade.
    if (movement == "eggOpen") {
        skeleton.play("eggOpen1");
        playSound("light_02.mp3");
        startLight();
    } else if (movement == "eggOpen1") {
        skeleton.setVisible(false);
    } else if (movement == "eggLight") {
        skeleton.play("eggLight2");
        revealPet();
    } else if (movement == "eggUpgrade_01") {
        startAni();
        skeleton.setVisible(false);
    } else if (movement == "gold_mofazhen01") {
        skeleton.play("gold_mofazhen02");
    } else if (movement == "silver_mofazhen01") {
        skeleton.play("silver_mofazhen02");
    } else if (movement == "eggLight2" || movement == "eggUpgrade" || movement.ends_with("chenggong")) {
        // The suffix test covers all three boost grades. An upgrade reveals its body only now,
        // whereas a new pet was revealed when eggLight ended.
        skeleton.setVisible(false);
        showCard();
        if (isUpgrade())
            revealPet();
    }
}

void EggOpen::showPet(int zOrder)
{
    // The body is replaced, not added to, so the new picture takes over from the old form.
    eggPoint_->removeChildByTag(kPetTag);
    auto* body = engine::Sprite::create(bodyPicture());
    body->setAnchor(kFeet);
    eggPoint_->addChild(body, zOrder, kPetTag);
}

void EggOpen::revealPet()
{
    starthalo();
    showPet(3);
}

void EggOpen::showCard()
{
    cardShown_ = true;
    addChild(EggInfo::create(pet_, gain_, type_));
    fill::visible(root_, "tap_hint", true);
}

void EggOpen::touchCallback(Widget* /*sender*/, TouchPhase phase)
{
    if (phase != TouchPhase::Ended || !cardShown_)
        return;
    // While the card still counts, a tap only speeds it up. The show closes on a tap that finds
    // nothing left to count.
    if (EggInfo::cur_info && EggInfo::cur_info->goEnd())
        return;

    NewerGuide::startFollowingGuide();
    if (isUpgrade())
        screenLinks().popView();
    if (type_ == kBoost) {
        // A boost stores the new stats, so that the next card can count on from them. The
        // snapshot's level is kept as it was.
        GameUser::PetSnapshot& snapshot = GameUser::getInstance()->pet_snapshot;
        snapshot = {snapshot.level, pet_->getMaxHp(), pet_->getAtk(), pet_->getDef()};
    }
    // This comes last, because leaving the parent may release the object and the lines above still
    // use its members.
    removeFromParent();
}

Skeleton* EggOpen::createSkeleton(const std::string& name)
{
    Skeleton* skeleton = Skeleton::create(GameSys::getAniResDir("eggOpen/" + name + ".ExportJson"));
    if (skeleton) {
        skeleton->setName(name);
        // A callback that comes after this layer is gone must not reach it, hence the guard.
        skeleton->setOnComplete(whileAlive(this, &EggOpen::aniPlayCB));
    }
    return skeleton;
}

std::string EggOpen::bodyPicture() const
{
    return UserPet::getPicName(UserPet::kBody, pet_, UserPet::kDefaultModel);
}
