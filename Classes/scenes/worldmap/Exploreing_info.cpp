/*
 * Presents a raid and starts its fight. init finds the raid's row in the level tables and keeps a
 * copy in row_, from which showDrops fills the slots and challenge takes the level and horns
 * needed. The difficulty buttons all lead to challenge, which checks these locally, asks the
 * server, and starts the fight from the reply.
 */
#include "scenes/worldmap/Exploreing_info.h"

#include "scenes/FightScene/FightScene.h"
#include "scenes/worldmap/MapRules.h"
#include "ui/Screen.h"
#include "ui/faces/GoldFace.h"
#include "ui/faces/ItemFace.h"
#include "ui/faces/PetFace.h"
#include "ui/faces/PieceFace.h"
#include "ui/faces/SoulFace.h"

namespace {

constexpr int kStaminaCost = 10;
/// From difficulty 1 on.
constexpr const char* kDifficultyButtons[] = {"chuji_butten", "zhongji_butten", "gaoji_butten"};

// Works for any face type that has setShowNum, and passes null through, so that faceOf need not
// check each create.
template <class FaceType>
Node* counted(FaceType* face, int count)
{
    if (face)
        face->setShowNum(count);
    return face;
}

Node* faceOf(const GameData::S_Data_Level::Level_Award& drop)
{
    switch (drop.type) {
    case GameData::AwardItem: return counted(ItemFace::create(drop.id, Face::kPlain), drop.num);
    case GameData::AwardSoul: return counted(SoulFace::create(drop.id, Face::kPlain), drop.num);
    case GameData::AwardPet: return counted(PetFace::create(drop.id), drop.num);
    case GameData::AwardPiece: return counted(PieceFace::create(drop.id), drop.num);
    case GameData::AwardGold:
    case GameData::AwardDiamond:
    case GameData::AwardHonour: return counted(GoldFace::create(drop.type), drop.num);
    default: return nullptr;
    }
}

} // namespace

void Exploreing_info::show(const std::string& cellId, const UserMapExplore& raid)
{
    if (auto* dialog = engine::create<Exploreing_info>(cellId, raid))
        dialog->openOnRunningScene();
}

bool Exploreing_info::init()
{
    const auto* row = GameData::getInstance()->getMapLevelData(raid_.explore_setting);
    // A raid without a row makes init fail, which is why show tests the dialog before opening it.
    if (!row)
        return false;
    row_ = *row;
    loadDimmed("map/expore_tips_tansuo.ExportJson");
    Widget* panel = widgetAt(rootWidget, "feedsuccess_bg");
    fill::holder(panel, "pet_face", PetFace::create(raid_.explore_icon));
    // The background follows the monster's element; without data for the monster the layout keeps
    // its own picture.
    if (const auto* monster = GameData::getInstance()->getPetData(raid_.explore_icon))
        fill::picture(panel, "land_picture", GameData::getElementStage(monster->type));
    fill::text(panel, "guanka_name", raid_.explore_name);
    fill::number(panel, "tili_num", kStaminaCost);
    fill::number(panel, "tiaozhan_num", row_.LV_LIMIT);
    fill::number(panel, "haojiao_num", row_.Nedd_point);
    showDrops();

    wireOwnButtons();
    onButton("x_butten", [this] {
        close();
        GameUser::getInstance()->guideTapped();
    });
    // The place in the array gives the difficulty: "chuji_butten" at index 0 sends 1,
    // "gaoji_butten" at index 2 sends 3.
    for (int index = 0; index < std::ssize(kDifficultyButtons); ++index)
        onButton(kDifficultyButtons[index], &Exploreing_info::challenge, index + 1);
    return rootWidget != nullptr;
}

void Exploreing_info::showDrops()
{
    for (std::size_t index = 0; index < row_.drop.size(); ++index) {
        Widget* slot = widgetAt(rootWidget, fmt::format("diaoluo_bg_0/diaoluo_dian_0{}", index + 1));
        // The first missing slot ends the loop, so drops beyond what the layout has room for are
        // not shown.
        if (!slot)
            return;
        fill::holder(slot, "", faceOf(row_.drop[index]));
    }
}

void Exploreing_info::challenge(int difficulty)
{
    GameUser& user = *GameUser::getInstance();
    if (!user.self_player || user.self_player->level < row_.LV_LIMIT) {
        prompt::withNumber("tips_102", row_.LV_LIMIT, PromptInfo::OneButton);
        return;
    }
    // The horns are only compared, not taken from the model. With a Nedd_point of 3, two horns end
    // in the notice and three go through.
    if (!user.getItemData(worldmap::kHorn) || user.getFeedNum(worldmap::kHorn) < row_.Nedd_point) {
        prompt::notice("tips_7");
        return;
    }
    clientall request;
    request.mutable_req_mapraid_fight()->set_map_id(cellId_);
    request.mutable_req_mapraid_fight()->set_level(difficulty);
    // The handler has its own copy of the id, so the fight can start after the dialog has gone. An
    // open dialog closes only once the fight has started; after a failure it stays for another
    // try.
    send(clientall::MSG_REQ_MAPRAID_FIGHT, request, [cellId = cellId_, dialog = WeakPtr(this)](const clientall& reply) {
        if (!wire::succeeded(reply, clientall::MSG_REQ_MAPRAID_FIGHT))
            return;
        if (!FightScene::start(reply, {.mapId = cellId}))
            prompt::fading("tips_fight_unplayable");
        else if (dialog)
            dialog->close();
    });
    // The guide moves on without waiting for the reply, but not when one of the checks above has
    // turned the player back.
    user.guideTapped();
}
