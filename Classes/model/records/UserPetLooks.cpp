// The names and pictures of a pet.

#include "core/GameStr.h"
#include "core/GameSys.h"
#include "engine/base/Files.h"
#include "engine/gfx/Pictures.h"
#include "model/Helpers.h"
#include "model/records/UserPet.h"

#include <fmt/format.h>

namespace {

constexpr std::array kPictureFolders{"xingge/", "Face/", "Body/", "texie/"};

// Empty when the pack has no such picture.
std::string existing(const std::string& picture)
{
    return engine::pictures::exists(picture) ? picture : std::string();
}

std::string characterPicture(int chara)
{
    return existing(fmt::format("{}{}.png", kPictureFolders[UserPet::kCharacter], chara + 1LL));
}

// The model's sheet comes first, so that its frame is found there. It stays only while something shows one of its
// pictures: the pet's skeleton draws from the same sheet and keeps no picture data of its own.
std::string modelPicture(int kind, const std::string& modelName)
{
    const std::string sheet = GameSys::getAniResDir("pets/" + modelName + ".plist");
    if (engine::files::exists(sheet))
        engine::pictures::addSheet(sheet);
    return existing(kPictureFolders[kind] + modelName + ".png");
}

} // namespace

std::string UserPet::getName(int extra) const
{
    if (!catalogue)
        return {};
    const std::string name = gameText(catalogue->name);
    const std::int64_t steps = quality - 1LL + extra;
    return steps == 0 ? name : fmt::format("{}+{}", name, steps);
}

std::string UserPet::getStarColorPic(bool small) const
{
    return GameData::getPetStarColor(catalogue ? catalogue->change_lv : 0, small);
}

std::string UserPet::getSkillIcon(int slot) const
{
    const auto* skill = getCurSkill(slot);
    return skill && !skill->icon.empty() ? "skill_icon/" + skill->icon + ".png" : std::string();
}

GameData::E_Data_ElementType UserPet::getElement(const PetPtr& pet, const std::string& pid)
{
    const auto* row = pet ? pet->catalogue : GameData::getInstance()->getPetData(pid);
    return row ? static_cast<GameData::E_Data_ElementType>(row->type) : GameData::ElementNone;
}

std::string UserPet::getPinJjPicName(const PetPtr& pet, int quality)
{
    if (pet && quality == 1)
        quality = pet->quality;
    // Quality 1 has a frame to itself; from there on three steps share one.
    const int frame = quality >= 1 && quality <= kTopQuality ? (quality + 4) / 3 : 1;
    return fmt::format("pet&team/pet_pinji{:02}.png", frame);
}

std::string UserPet::plainModelName(const std::string& pid)
{
    const auto isPlain = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    };
    return !pid.empty() && std::ranges::all_of(pid, isPlain) ? pid : kDefaultModel;
}

std::string UserPet::getPicName(int kind, const PetPtr& pet, const std::string& pid)
{
    if (!model::inRange(kPictureFolders, kind))
        return {};

    const std::string modelName = plainModelName(pet && pet->catalogue ? pet->catalogue->pid : pid);
    std::string picture = kind == kCharacter ? characterPicture(pet ? pet->chara : 0) : modelPicture(kind, modelName);
    if (!picture.empty())
        return picture;
    // The stand-in is named even when it is missing too, so that drawing it reports the gap.
    return fmt::format("{}{}.png", kPictureFolders[kind], kind == kCharacter ? "1" : kDefaultModel);
}
