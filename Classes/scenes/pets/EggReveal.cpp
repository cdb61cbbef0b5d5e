/*
 * Unwraps drawn prizes one after another in a dialog that holds one card or ten. The factories
 * load the layout and register a slot per prize, and update() then opens the slots in order. Each
 * slot plays a burst of light, whose end shows the prize, and a pet kind that is new to the player
 * gets its own presentation on top. The timer waits for both, and the dialog closes only when
 * every slot is open and no light runs.
 */
#include "scenes/pets/EggReveal.h"

#include "engine/anim/Skeleton.h"
#include "scenes/main/MainScene.h"
#include "scenes/pets/EggOpen.h"
#include "ui/Screen.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/SoulFace.h"

#include <fmt/format.h>

namespace {

/// The wait before each slot, in seconds.
constexpr float kSlotInterval = 0.5f;

constexpr int kDrawGuide = 20;
constexpr int kTeamGuide = 21;

// The faces share no call for the count here, so the type is a parameter. A null face is passed on
// as null.
template <class StackFace, class Record>
Widget* countedFace(const Record& stack, int count)
{
    StackFace* face = StackFace::create(stack, Face::kPlain);
    if (face)
        face->setShowNum(count);
    return face;
}

/// Null for a prize that the model does not hold.
Widget* faceOf(const EggPrize& prize)
{
    const GameUser* user = GameUser::getInstance();
    switch (prize.kind) {
    case EggPrize::kSoul: return countedFace<SoulFace>(user->getSoulData(prize.id), prize.count);
    case EggPrize::kItem: return countedFace<ItemFace>(user->getItemData(prize.id), prize.count);
    case EggPrize::kPiece: return countedFace<PieceFace>(user->getPieceData(prize.id), prize.count);
    default: return PetFace::create(user->getPetData(prize.id), Face::kPlain);
    }
}

} // namespace

bool EggReveal::loadCard(const std::string& name, EggView::DrawKind kind)
{
    // The loaded root tells success, and the factories give up without it.
    loadDimmed("shop/" + name + (kind == EggView::kPetDraw ? "_vip" : "") + ".ExportJson");
    return rootWidget != nullptr;
}

void EggReveal::addSlot(const std::string& wrappingPath, const std::string& holderPath, const EggPrize& prize)
{
    Widget* wrapping = fill::visible(rootWidget, wrappingPath, true);
    Widget* holder = fill::visible(rootWidget, holderPath, true);
    // A prize whose widgets are missing gets no slot, so it cannot hold up the closing.
    if (wrapping && holder)
        slots_.push_back({wrapping, holder, prize});
}

void EggReveal::onEnter()
{
    GameDlg::onEnter();
    scheduleUpdate();
}

void EggReveal::onExit()
{
    // Only the timer stops. The slot index and the elapsed time stay, so a dialog that enters
    // again goes on where it was.
    unscheduleUpdate();
    GameDlg::onExit();
}

void EggReveal::update(float dt)
{
    if (started_ == slots_.size())
        return unscheduleUpdate();
    // Waiting time is not added to elapsed_, so the next slot does not jump open right after a
    // presentation.
    if (lightRuns_ || childByTag(EggOpen::kTag))
        return;
    elapsed_ += dt;
    // Slots are due at 0.5, 1.0 and 1.5 seconds of counted time. The index moves on before
    // unwrap() runs, so showPrize() already counts its own slot as started.
    if (elapsed_ >= kSlotInterval * static_cast<float>(started_ + 1))
        unwrap(slots_[started_++]);
}

void EggReveal::unwrap(const Slot& slot)
{
    // The slot is copied into the callback, which runs after this call has returned. Without a
    // light the prize appears directly.
    engine::Skeleton* light = EggView::runEggOpenAni(whileAlive(this, [this, slot] { showPrize(slot); }));
    if (!light)
        return showPrize(slot);
    // The flag blocks both the next slot and closing until showPrize() clears it.
    lightRuns_ = true;
    light->setPosition(slot.wrapping->size().center());
    slot.wrapping->addChild(light, 1);
    slot.wrapping->playAnimation("burst");
}

void EggReveal::showPrize(const Slot& slot)
{
    lightRuns_ = false;
    slot.wrapping->setVisible(false);
    fill::holder(slot.holder, "", faceOf(slot.prize));
    slot.holder->playAnimation("appear");
    // The kind is tested first, because the ids of souls, items and pieces must not be looked up
    // as pets.
    const bool presented = slot.prize.kind == EggPrize::kPet &&
                           EggOpen::showIfNew(this, GameUser::getInstance()->getPetData(slot.prize.id));
    // The guide that follows the first draw begins at this dialog's button, and must start without a presentation too.
    const GameUser* user = GameUser::getInstance();
    // The guide waits for the last slot, so it cannot start while prizes are still wrapped.
    if (!presented && started_ == slots_.size() && user->check_gs_step(kTeamGuide) < 0 &&
        user->check_gs_step(kDrawGuide) == GameUser::kGuideFinished)
        MainScene::check_guide(kTeamGuide);
}

bool EggReveal::mayClose() const
{
    return started_ == slots_.size() && !lightRuns_;
}

void EggReveal::menuAfterTouch(Button* /*button*/)
{
    if (mayClose())
        close();
}

SingleEgg* SingleEgg::create(EggView::DrawKind kind, const EggPrize& prize)
{
    auto* dialog = engine::create<SingleEgg>();
    if (!dialog->loadCard("crow_card1", kind))
        return nullptr;
    dialog->addSlot("1card_bar/Image_27", "1card_bar/pet_face", prize);
    // The guide needs this button as its target, so it is published as soon as the card is loaded.
    MainScene::guide_petbox_x = widgetAt(dialog->rootWidget, "1card_butten_x");
    return dialog;
}

bool SingleEgg::mayClose() const
{
    // Between these two guides the dialog stays, because the second one begins by pointing at its button.
    const GameUser* user = GameUser::getInstance();
    const bool guideComes =
        user->check_gs_step(kDrawGuide) == GameUser::kGuideFinished && user->check_gs_step(kTeamGuide) < 0;
    // The slots must be done as well, so this only narrows the base rule.
    return EggReveal::mayClose() && !guideComes;
}

TenEgg* TenEgg::create(EggView::DrawKind kind, const std::vector<EggPrize>& prizes)
{
    auto* dialog = engine::create<TenEgg>();
    if (!dialog->loadCard("crow_card10", kind))
        return nullptr;
    // Prizes beyond the layout's slots are ignored, and fewer leave slots unfilled. Widget names
    // count from 01, so index 0 fills mine_gift01 and pet_face01.
    for (std::size_t i = 0; i < std::min(prizes.size(), kSlots); ++i)
        dialog->addSlot(fmt::format("10card_bar/mine_gift{:02}", i + 1), fmt::format("10card_bar/pet_face{:02}", i + 1),
                        prizes[i]);
    return dialog;
}
