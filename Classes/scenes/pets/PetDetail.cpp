/*
 * Fills the dialog about one owned pet and wires its buttons. init loads the stage and then the
 * info panel, which the show methods write to, before it connects the taps. The growth buttons
 * pass a gate, open another view of the same pet and close this dialog, while the lock button
 * changes the pet in place.
 */
#include "scenes/pets/PetDetail.h"

#include "scenes/pets/PetBoost.h"
#include "scenes/pets/PetNewFeed.h"
#include "scenes/pets/PetScreen.h"
#include "scenes/pets/PetUpgrades.h"
#include "scenes/pets/YokeView.h"

namespace {

constexpr int kInfoZ = 999;
// Pets of this type get no button for raising their quality.
constexpr int kTrainingPetType = 4;

struct Offer {
    const char* button;
    const char* dotHolder = nullptr;
    bool exists = true;
    bool affordable = false;
};

} // namespace

template <class View>
void PetDetail::leadTo(const std::string& button, const PetGate& gate)
{
    // The gate is copied and asked at the tap, not when the button is wired. If it refuses, the
    // dialog stays open; otherwise the next view is made from this dialog's pet before the dialog
    // closes.
    onButton(button, [this, gate] {
        if (!gate.passes())
            return;
        pushOnMainScene(View::create(pet));
        close();
    });
}

bool PetDetail::init()
{
    if (!loadStage("openEgg/eggView.ExportJson", "open_egg_plan"))
        return false;
    infoPanel = slideInFromTop("pet/pet_info_view.ExportJson", kInfoZ);
    if (!infoPanel)
        return false;
    showDetail();

    onButton("butten_back", &PetDetail::close);
    onButton("lock_butten_0_0", &PetDetail::toggleLock);
    onButton("feed_butten", &PetDetail::feed);
    leadTo<PetBoost>("powerup_butten", kGrowthGate);
    leadTo<PetQuality>("jinjie_butten", kGrowthGate);
    leadTo<PetExceeded>("tupo_butten", kNoGate);
    leadTo<PetBreakThrough>("newtupo_butten", kNoGate);
    return true;
}

void PetDetail::showDetail()
{
    showLock();
    showKind("pet ", "pet_name", "quyu_number");
    showFedStats(" _0");
    fill::holder(infoPanel, "jiban_BJ", YokeView::create(pet->catalogue->id));
    showUpgrades();
    showSkills();
}

void PetDetail::showUpgrades()
{
    // Feeding and strengthening are offered for any pet; the other three depend on it.
    const bool gainsQuality = pet->quality != UserPet::kTopQuality && pet->catalogue->pet_type != kTrainingPetType;
    const Offer offers[] = {
        {"powerup_butten"},
        {"feed_butten"},
        {"jinjie_butten", "gantan_tishi_jinjie", gainsQuality, pet->getIsQuality()},
        {"newtupo_butten", "gantan_tishi_newtupo", pet->hasBreakThrough(), pet->getIsBreakThrough()},
        {"tupo_butten", "gantan_tishi_tupo", pet->getUpgradeid() > 0, pet->getIsEvolution()},
    };

    // The buttons that remain close ranks in the middle.
    float steps = -static_cast<float>(std::ranges::count(offers, true, &Offer::exists) - 1) / 2;
    // Steps are counted in button widths from the panel's middle. Four buttons start at -1.5 and
    // stand at -1.5, -0.5, 0.5 and 1.5; a hidden one takes no step, so no gap is left.
    for (const Offer& offer : offers) {
        Widget* button = fill::visible(infoPanel, offer.button, offer.exists);
        if (!button || !offer.exists)
            continue;
        button->setX(button->parent()->size().width / 2 + steps++ * button->size().width);
        if (offer.affordable)
            fill::redDot(button, offer.dotHolder, true);
    }
}

void PetDetail::showLock()
{
    const std::string open = "pet_info_view/lock_butten_01.png";
    const std::string shut = "pet_info_view/lock_butten_02.png";
    // The picture of the present state goes first and that of the other state second, so both swap
    // when the lock turns.
    changeButton(infoPanel, "lock_butten_0_0", pet->excluded ? shut : open, pet->excluded ? open : shut);
}

void PetDetail::toggleLock()
{
    // The flag belongs to the pet itself, not to the dialog, so it outlasts the dialog.
    pet->excluded = !pet->excluded;
    showLock();
}

void PetDetail::feed()
{
    if (!kFeedGate.passes())
        return;
    popUpOnMainScene(PetNewFeed::create(pet, true));
    close();
}
