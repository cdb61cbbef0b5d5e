#include "model/records/UserPlayer.h"

#include "model/Helpers.h"
#include "model/records/Stacks.h"
#include "model/records/UserPet.h"

using namespace model;

void UserPlayer::setTeamPet(int slot, int kind, int petLevel, int quality)
{
    // The catalogue's row 0 is the picture of an empty place, no pet.
    putInTeam(slot, kind > 0 ? UserPet::create(kind) : nullptr, petLevel, quality);
}

void UserPlayer::setTeamPet(int slot, const std::string& pid, int petLevel, int quality)
{
    putInTeam(slot, pid.empty() ? nullptr : UserPet::create(pid), petLevel, quality);
}

// The slot's former pet is replaced rather than rewritten: a screen may still show it.
void UserPlayer::putInTeam(int slot, PetPtr pet, int petLevel, int quality)
{
    if (!inRange(team, slot))
        return;
    if (pet) {
        pet->level = petLevel;
        pet->quality = quality;
    }
    team[slot] = std::move(pet);
}

void UserPlayer::setTeamBadge(int slot, int badgeId, int badgeLevel)
{
    if (!inRange(team_badges, slot))
        return;
    BadgePtr& worn = team_badges[slot];
    const auto* row = GameData::getInstance()->getBadgeData(badgeId, badgeLevel);
    worn = row ? std::make_shared<UserBadge>(UserBadge{badgeId, worn ? worn->num : 0, badgeLevel, row}) : nullptr;
}

std::string UserPlayer::getIconPicName() const
{
    const auto* row = GameData::getInstance()->getPetData(icon);
    return UserPet::getPicName(UserPet::kFace, nullptr, row ? row->pid : std::string());
}
