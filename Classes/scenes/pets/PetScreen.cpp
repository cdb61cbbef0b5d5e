/*
 * Helpers that the pet screens share: level gates, access to the main scene, page fitting, item
 * and skill lookups, and the taking over of an upgraded pet.
 */
#include "scenes/pets/PetScreen.h"

bool PetGate::isOpen() const
{
    // The level itself is enough: kTeamGate is shut at level 1 and open at 2. kNoGate is open even
    // without a player, whose level counts as 0.
    return playerLevel() >= level;
}

bool PetGate::passes() const
{
    if (isOpen())
        return true;
    prompt::withNumber(textId, level);
    return false;
}

int playerLevel()
{
    const PlayerPtr& player = GameUser::getInstance()->self_player;
    return player ? player->level : 0;
}

void pushOnMainScene(GameView* view)
{
    if (MainScene* scene = MainScene::getInstance())
        scene->pushView(view);
}

void popUpOnMainScene(GameDlg* dialog)
{
    if (dialog)
        dialog->openOnMainScene();
}

void fitPage(Node* root, float freeHeight, const char* scroll, std::initializer_list<const char*> backs,
             std::initializer_list<const char*> titles)
{
    GameView::setScrollPos(widgetAt<ScrollArea>(root, scroll), freeHeight);
    for (const char* name : backs)
        GameView::setBackPos(widgetAt(root, name), freeHeight);
    for (const char* name : titles)
        GameView::setTitlePos(widgetAt(root, name), freeHeight);
}

std::string itemPicture(int itemId)
{
    const auto* item = GameData::getInstance()->getItemData(itemId);
    return item ? item->icon : "";
}

void showSkill(Node* root, const PetPtr& pet, int slot, std::string_view name, std::string_view info)
{
    // Without a pet the null skill still goes through the formatter, so texts left from an earlier
    // pet are overwritten.
    const auto* skill = pet ? pet->getCurSkill(slot) : nullptr;
    fill::text(root, name, GameData::formatSkillStr(skill, false));
    fill::text(root, info, GameData::formatSkillStr(skill, true));
}

void takeUpgrade(UserPet& pet, const clientpackage::single_self_pet_detail& result)
{
    const auto& detail = result.pet_info();
    // A result without pet details leaves the pet untouched, instead of overwriting it with the
    // message's default values.
    if (result.has_pet_info())
        pet.upgrade(detail.petid(), detail, detail.level(), detail.exp(), detail.chara());
}
