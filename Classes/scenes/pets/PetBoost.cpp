/*
 * Shows a pet beside a grid of expendable ones and works out what feeding it the selected ones
 * would bring. Changes to the selection arrive in getListRet, which recomputes the gain and the
 * price and lets showLevel draw the preview. A tap on the button goes through confirm to boost,
 * which sends the request; netboost then applies the outcome to the model and refresh starts over
 * with an empty selection. The delegate's currentItem, itemList and selectedList are the state
 * that these steps share.
 */
#include "scenes/pets/PetBoost.h"

#include "engine/scene/SceneStack.h"
#include "scenes/pets/BoostPreview.h"
#include "scenes/pets/EggOpen.h"
#include "scenes/pets/PetScreen.h"
#include "ui/actor/Pet.h"

namespace {

constexpr int kLastGuidedLevel = 5;
// A result code of the reply that boost answers with a notice of its own.
constexpr int kTooLittleGold = 2;
constexpr engine::Color kRaisedColor{255, 226, 64};

// The grid limits the selection and raising limits the materials; if the two differed, the player
// could pick more pets than the rules and the counter allow for, or fewer.
static_assert(FaceGrid::kMostSelected == raising::kMostMaterials);

int playerPetCap()
{
    return GameData::getInstance()->getPlayerlimitPetLv(playerLevel());
}

} // namespace

bool PetBoost::init()
{
    const PetPtr& pet = currentItem;
    if (!pet ||
        !loadGrid("pet/PetBoostView.ExportJson", {"boost_pet_layr", "srot_butten", "sort_text", "boost_pet_bg/meadow"},
                  Grid::create(this, this, true)))
        return false;
    GameUser::getInstance()->takePetSnapshot(*pet);
    MainScene::guide_pet_reinforce_bottom = widgetAt(rootWidget, "boost_butten");
    fill::holder(rootWidget, "board_bg/pet_point", Pet::create(pet));
    fill::holder(rootWidget, "board_bg/pet_face", PetFace::create(pet, Face::kPlain));
    fill::picture(rootWidget, "board_bg/Image_34", GameData::getPetTypePic(pet->catalogue->pet_type));
    fill::text(rootWidget, "board_bg/pet_name", pet->getName());
    onButton("boost_butten", &PetBoost::confirm);
    return true;
}

void PetBoost::setDetail(float freeHeight, Vec2 origin)
{
    GameView::setDetail(freeHeight, origin);
    fitPage(rootWidget, freeHeight, "boost_pet_layr", {"boost_pet_bg", "boost_pet_bg2"},
            {"board_bg", "select_team_text", "srot_butten", "sort_bar_blank", "sort_text"});
}

void PetBoost::refresh()
{
    // Has to come first: it clears select_full, which would make getListRet return early, and
    // rebuilds the icons among which iconOf searches.
    offerExpendablePets();
    if (playerLevel() <= kLastGuidedLevel)
        MainScene::guide_pet_select_3 = iconOf({"p054a"});
    getListRet();
}

void PetBoost::getListRet()
{
    // While the flag is set, the figures stay as they were last drawn.
    if (GameUser::getInstance()->select_full)
        return;
    const UserPet& pet = *currentItem;
    const int gain = materialsExp(pet, selectedList);
    const int materials = static_cast<int>(selectedList.size());
    fill::number(rootWidget, "allexp_shuzi", gain);
    fill::number(rootWidget, "gold_shuzi", raising::strengtheningPrice(pet.level, materials));
    fill::ratio(rootWidget, "select_quantity_shuzi", materials, raising::kMostMaterials);
    // These three are the pet's present stats; the preview covers just the level and the
    // experience.
    fill::number(rootWidget, "hp_text", pet.getMaxHp());
    fill::number(rootWidget, "atc_text", pet.getAtk());
    fill::number(rootWidget, "def_text", pet.getDef());
    showLevel(gain);
}

void PetBoost::showLevel(int gain)
{
    const UserPet& pet = *currentItem;
    const LevelWalk walk(pet, gain);
    const int playerCap = playerPetCap();
    const LevelLimit limit = limitAt(walk.level, pet.max_level, playerCap);
    const bool free = limit == LevelLimit::None;
    // The walk may pass a cap, so the level shown is the lowest of the three. A walk to 14 with a
    // quality cap of 30 and a player cap of 12 shows 12.
    const int level = std::min({walk.level, pet.max_level, playerCap});

    Widget* board = widgetAt(rootWidget, "board_bg");
    // The pet's own experience fills the bar only while its level stays the same. Once a level is
    // gained that share drops to 0 and the added part alone shows the progress; at a limit the
    // added part is full.
    fill::bar(board, "exp_bar/now_exp", free && level == pet.level ? pet.exp : 0, pet.getMaxExp());
    fill::bar(board, "exp_bar/plus_exp", free ? walk.barPercent : 100);
    fill::number(board, "nextlevel_shuzi", std::max(walk.need - walk.exp, 0LL));
    fill::visible(board, "nextlevel_blank", free);
    fill::visible(board, "max_level", limit == LevelLimit::Quality);
    fill::visible(board, "limit_level", limit == LevelLimit::Player);
    fill::ratio(board, "level_text", level, pet.max_level);
    // The player's cap is tested first, so a pet that already stands there is shown in the warning
    // colour even with nothing selected.
    fill::color(board, "level_text",
                level == playerCap   ? kWarningColor
                : level == pet.level ? engine::kWhite
                                     : kRaisedColor);
}

void PetBoost::menuAfterTouch(Button* button)
{
    GameView::menuAfterTouch(button);
    GameUser::getInstance()->guideTapped();
}

void PetBoost::confirm()
{
    // The pet's own maximum comes before the player's cap: a pet at both gets the notice and no
    // offer to go on. At the player's cap alone the player may still confirm.
    if (currentItem->level == currentItem->max_level)
        prompt::notice("tips_9");
    else if (currentItem->level == playerPetCap())
        prompt::confirm("tips_14", whileAlive(this, &PetBoost::boost));
    else
        boost();
}

void PetBoost::boost()
{
    if (selectedList.empty())
        return;
    clientall request;
    auto& asked = *request.mutable_req_reinforce_pet();
    asked.set_level_innerid(currentItem->inner_id);
    for (const PetPtr& material : selectedList)
        asked.add_cost_innerid(material->inner_id);
    send(clientall::MSG_REQ_REINFOECE_PET, request,
         [view = WeakPtr(this), pet = currentItem, materials = selectedList](const clientall& reply) {
             if (!accepted(reply, clientall::MSG_REQ_REINFOECE_PET, {{kTooLittleGold, "tips_20", prompt::notice}}))
                 return;
             netboost(reply, pet, materials);
             if (view)
                 view->refresh();
         });
}

void PetBoost::netboost(const clientall& reply, const PetPtr& pet, const std::vector<PetPtr>& materials)
{
    const auto& outcome = reply.ret_reinforce_pet();
    // The server's number is forced into the known grades before it is used for the experience and
    // cast to the presentation's type.
    const int grade = std::clamp<int>(outcome.feed_result(), raising::kSuccess, raising::kSuperSuccess);
    const int gain = raising::gradedExp(materialsExp(*pet, materials), grade);
    GameUser* user = GameUser::getInstance();
    user->takePetSnapshot(*pet);

    EggOpen* presentation = EggOpen::create(EggOpen::kBoost, pet, static_cast<EggOpen::E_SUCCEED_TYPE>(grade));
    if (Node* scene = engine::scenes().running(); scene && presentation) {
        // The walk starts from the pet's present level and experience, so it must be taken before
        // addExp.
        presentation->setValue(LevelWalk(*pet, gain).percentGained, materials);
        scene->addChild(presentation, GameDlg::kZOrder);
    }
    pet->addExp(gain);
    // The server's record, when it sends one, has the last word over the gain computed here.
    if (outcome.result().has_pet_info())
        pet->refresh_by_pb(outcome.result().pet_info());
    user->usePetList(materials);
}
