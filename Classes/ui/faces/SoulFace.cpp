/*
 * Builds the face of a pet's soul stones from an owned stack or from a catalogue row alone. A row
 * that is not found stops in StackFace::init, before initWithDetail reads it.
 */
#include "ui/faces/SoulFace.h"

#include "model/records/UserPet.h"

SoulFace* SoulFace::create(const SoulPtr& soul, int mode, Grid* grid)
{
    return soul ? engine::create<SoulFace>(soul, soul->catalogue, mode, grid) : nullptr;
}

SoulFace* SoulFace::create(const std::string& pid, int mode)
{
    return engine::create<SoulFace>(nullptr, GameData::getInstance()->getPetData(pid), mode, nullptr);
}

SoulFace* SoulFace::create(int kind, int mode)
{
    return engine::create<SoulFace>(nullptr, GameData::getInstance()->getPetData(kind), mode, nullptr);
}

bool SoulFace::initWithDetail()
{
    if (!loadFace("package/SoulFaceCtr.ExportJson"))
        return false;
    setPartPicture("plframe_r", elementFrame(catalogue->type));
    setPortrait("stone1", UserPet::getPicName(UserPet::kFace, nullptr, catalogue->pid), takesTaps());
    showOwned("stoneno");
    // With a need of 30, 30 stones show the dot and 29 do not.
    showPart("tishi", record && record->need > 0 && record->num >= record->need);
    return true;
}

void SoulFace::faceCallback()
{
    // No stack is needed here, so a catalogue face leads to the sources too.
    if (faceMode == kWhereToGet)
        showWhereToGet(Source::Soul, catalogue->id);
    StackFace::faceCallback();
}
