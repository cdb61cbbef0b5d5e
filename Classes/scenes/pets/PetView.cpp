/*
 * Lets the player choose an egg and the number of fruits per element, then asks the server to
 * hatch it. Button taps arrive in `menuAfterTouch`, which tells them apart by name and passes them
 * to `chooseEgg`, `changeCount` or `petGet`. The first two change `eggGrade_` and `counts_` and
 * end in `showCounts`, so the view matches what `petGet` will send. `setDetail` chooses the first
 * egg, which gives both their starting values.
 */
#include "scenes/pets/PetView.h"

#include "platform/Analytics.h"
#include "scenes/pets/EggOpen.h"
#include "scenes/pets/PetScreen.h"

#include <fmt/format.h>

namespace {

constexpr const char* kElementWords[] = {"fire", "water", "wood", "light", "dark"};
constexpr int kMostEggs = 4;
constexpr int kSilverEgg = 1;
constexpr int kReportedEggs = 3;

constexpr const char* kEggButton = "butten_eggchose";

/// The egg buttons are told apart by their last character, from "1" for the first egg.
std::string eggButton(const std::string& tapped, int grade)
{
    // Only the last character changes: "butten_eggchose1" with grade 2 gives "butten_eggchose3".
    // The name must not be empty, and the scheme holds for single digits only.
    return tapped.substr(0, tapped.size() - 1) + static_cast<char>('1' + grade);
}

} // namespace

bool PetView::init()
{
    loadView("pet/PetHatchView.ExportJson");
    return rootWidget != nullptr;
}

// Buttons go by what their names hold, so that a layout may add eggs and name its own hatch button.
void PetView::menuAfterTouch(Button* button)
{
    if (!button)
        return;
    const std::string& name = button->name();
    if (name.find(kEggButton) != std::string::npos)
        return chooseEgg(name);
    for (int element = 0; element < kElements; ++element) {
        if (name.find(kElementWords[element]) != std::string::npos) {
            const bool more = name.find("plus") != std::string::npos;
            return changeCount(element, more ? raising::kFruitStep : -raising::kFruitStep);
        }
    }
    // Whatever matched neither an egg nor an element hatches, so a button with another task needs
    // its own branch above.
    petGet();
}

void PetView::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    setBackPos(widgetAt(rootWidget, "elementchoosebg"), freeHeight);
    chooseEgg("butten_eggchose1");
    for (const char* name : {"element_framebg", "eggchoosebg_0"})
        setTitlePos(widgetAt(rootWidget, name), freeHeight);
}

void PetView::chooseEgg(const std::string& tapped)
{
    int grade = 0;
    for (int egg = 0; egg < kMostEggs; ++egg) {
        const std::string button = eggButton(tapped, egg);
        if (button == tapped)
            grade = egg;
        // The chosen egg's button becomes the unusable one, and the others can be tapped again.
        fill::usable(widgetAt(rootWidget, button), "", button != tapped);
    }
    eggGrade_ = grade;
    // The fruits depend on the egg's grade, so counts made for the previous egg are dropped.
    counts_.fill(raising::kFewestFruits);
    // An element whose fruit the catalogue lacks keeps the pictures it had.
    for (int element = 0; element < kElements; ++element) {
        const std::string word = kElementWords[element];
        const std::string icon = itemPicture(fruitOf(element));
        if (icon.empty())
            continue;
        fill::picture(rootWidget, word + "_icon", icon);
        // Fire on the silver egg takes "element_fire2.png"; on the other grades it takes
        // "element_fire.png".
        fill::picture(rootWidget, "element_" + word,
                      fmt::format("pet_hatch_view/element_{}{}.png", word, grade == kSilverEgg ? "2" : ""));
    }
    showCounts();
}

void PetView::changeCount(int element, int change)
{
    // The limits do not look at what the player holds; a count beyond that is allowed here and
    // merely coloured by `showCounts`.
    counts_[element] = std::clamp(counts_[element] + change, raising::kFewestFruits, raising::kMostFruits);
    showCounts();
}

void PetView::showCounts()
{
    for (int element = 0; element < kElements; ++element) {
        const std::string word = kElementWords[element];
        const int held = GameUser::getInstance()->getFeedNum(fruitOf(element));
        fill::number(rootWidget, word + "allno", held);
        Widget* count = fill::number(rootWidget, word + "_elementno", counts_[element]);
        // Holding 3 with 5 chosen gives the warning colour; holding exactly 5 stays white.
        fill::color(count, "", held < counts_[element] ? kWarningColor : engine::kWhite);
    }
}

int PetView::fruitOf(int element) const
{
    // Adding the index works because the catalogue's elements follow `ElementFire` in the order of
    // `kElementWords`. The two orders must stay in step.
    return raising::hatchingFruit(*GameData::getInstance(), eggGrade_, GameData::ElementFire + element);
}

void PetView::petGet()
{
    clientall request;
    auto& egg = *request.mutable_req_breed_pet();
    egg.set_breed_level(eggGrade_);
    for (int element = 0; element < kElements; ++element) {
        auto& fruits = *egg.add_materials();
        fruits.set_id(fruitOf(element));
        fruits.set_num(counts_[element]);
    }

    TDCCGameAnalytics::Parameters event;
    // The grade is added for grades 0 to 2; grade 3 sends the event without it. The event counts
    // attempts, since it goes out before the server has answered.
    if (eggGrade_ < kReportedEggs)
        event["level "] = std::to_string(eggGrade_);
    TDCCGameAnalytics::onEvent("BREED", event);

    // The view may be closed before the reply comes, so the callback holds it weakly and uses it
    // only for the redraw; the rest runs without it.
    send(clientall::MSG_REQ_BREED_PET, request, [view = WeakPtr(this)](const clientall& reply) {
        const auto result = wire::resultOf(reply, clientall::MSG_REQ_BREED_PET);
        if (result.value_or(0) != 0)
            prompt::fading("tips_7");
        // An absent result also compares unequal to 0, so it ends here, but without the prompt
        // above, which takes absence for 0.
        if (result != 0 || !reply.ret_breed_pet().has_result_pet())
            return;
        if (view)
            view->showCounts();
        GameUser* user = GameUser::getInstance();
        // The reply supplies only the id; the pet itself comes from the player's own records and
        // may be null.
        const PetPtr pet = user->getPetData(reply.ret_breed_pet().result_pet().innerid());
        if (pet)
            user->discoverPet(pet->catalogue->id);
        if (MainScene* scene = MainScene::getInstance())
            scene->addChild(EggOpen::create(EggOpen::kNewPet, pet), EggOpen::kZOrder, EggOpen::kTag);
    });
}
