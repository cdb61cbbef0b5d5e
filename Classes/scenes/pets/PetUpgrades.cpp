/*
 * Builds the three views that raise a pet and sends what each asks of the server. Each `init`
 * loads its layout first, because `loadBoards` also turns away a missing pet, and everything after
 * it dereferences `pet`. It then collects `materials` and the price, and shows the pet as it would
 * become. `evolution` relies on that state: `affordable` must pass before a request goes out, and
 * the request names the pet by its inner id alone. The `Outcome` sent along tells `sendUpgrade`
 * how to read and present the reply.
 */
#include "scenes/pets/PetUpgrades.h"

#include "scenes/pets/PetScreen.h"

#include <fmt/format.h>

namespace {

using PetDetail = clientpackage::single_self_pet_detail;

// These readers go into an `Outcome` as plain function pointers. Each takes the pet from one kind
// of reply, so it must be paired with the request type that brings this reply.
const PetDetail& evolvedPet(const clientall& reply)
{
    return reply.ret_evolve_pet().result();
}

const PetDetail& raisedPet(const clientall& reply)
{
    return reply.ret_upquality_pet().result();
}

const PetDetail& brokenThroughPet(const clientall& reply)
{
    return reply.ret_breakthrough_pet().result();
}

/// The quality step and the breakthrough are priced only for a preview that the catalogue knows.
bool isCatalogued(const UserPet& preview)
{
    return preview.catalogue && GameData::getInstance()->getPetData(preview.catalogue->id);
}

} // namespace

bool PetExceeded::init()
{
    if (!loadBoards("pet/breakthroughs_pet_view.ExportJson"))
        return false;
    MainScene::guide_pet_evolve_bottom = widgetAt(rootWidget, "evolution_butten");
    const GameData::S_DataPet& kind = *pet->catalogue;
    const int required = raising::breakthroughToEvolve(kind);
    fill::number(rootWidget, "xuyao_shuzi", required);
    // The three widgets form one hint, shown only while the pet falls short: with 3 required, a
    // breakthrough of 2 shows it and 3 hides it.
    for (const char* name : {"xuyao_qian", "xuyao_shuzi", "xuyao_hou"})
        fill::visible(rootWidget, name, pet->breakthrough < required);

    for (const auto& [soul, count] : kind.soul_stone)
        materials.push_back({Material::kSoul, soul, count});
    for (const auto& [item, count] : kind.up_item)
        materials.push_back({Material::kItem, item, count});
    setPrice(kind.evolution);

    showPreview(pet->get_Upgrade_after_pet_info(), "pet_name01");
    showLevelApart(*pet);
    return true;
}

void PetExceeded::evolution()
{
    // Checked before the materials, so a pet that has not broken through far enough gets this
    // prompt even when the player is short of items as well.
    if (const int required = raising::breakthroughToEvolve(*pet->catalogue); pet->breakthrough < required) {
        prompt::withNumber("tips_127", required, PromptInfo::OneButton);
        return;
    }
    if (!affordable())
        return;
    clientall request;
    request.mutable_req_evolve_pet()->set_evolve_innerid(pet->inner_id);
    sendUpgrade(request, {clientall::MSG_REQ_EVOLVE_PET, EggOpen::kEvolve, evolvedPet, true, true});
}

bool PetQuality::init()
{
    if (!loadBoards("pet/advanced_pet_view.ExportJson"))
        return false;
    MainScene::guide_pet_evolve_bottom = widgetAt(rootWidget, "evolution_butten");
    const PetPtr after = pet->get_quality_after_pet_info();
    const bool known = isCatalogued(*after);
    const auto& steps = pet->catalogue->evolution_rows;
    // The row is found by the quality that the pet has now. At a quality without a row the view
    // lists no materials and sets no price.
    if (const auto step = steps.find(pet->quality); step != steps.end()) {
        for (const auto& [item, count] : step->second->up_item)
            materials.push_back({Material::kItem, item, count});
        if (known)
            setPrice(step->second->price);
    }

    // There is no icon to frame when the preview is not in the catalogue, hence the test on the
    // returned pointer.
    if (auto* icon = showPreview(after, "pet_name010", known))
        icon->setPetQuality(after->quality);
    fill::ratio(rootWidget, "af_level_text", after->level, after->max_level);
    return true;
}

PetUpgradeView::Slot PetQuality::slotAt(int index) const
{
    // Index 1 gives "pet_lvitem_01", "item_01_qian", "item_01_hou" and "xiegang01". The zero is
    // part of the pattern, so an index of 10 would give "010".
    return {fmt::format("pet_lvitem_0{}", index), fmt::format("item_0{}_qian", index),
            fmt::format("item_0{}_hou", index), fmt::format("xiegang0{}", index)};
}

void PetQuality::evolution()
{
    if (!affordable())
        return;
    clientall request;
    request.mutable_req_upquality_pet()->set_evolve_innerid(pet->inner_id);
    sendUpgrade(request, {clientall::MSG_REQ_UPQUALITY_PET, EggOpen::kQuality, raisedPet, true, false});
}

bool PetBreakThrough::init()
{
    if (!loadBoards("pet/newtupao_pet_view.ExportJson"))
        return false;
    const PetPtr after = pet->get_BreakThrough_after_pet_info();
    const bool known = isCatalogued(*after);
    if (const auto* step = GameData::getInstance()->breakthrough_level_Data(pet->breakthrough)) {
        // Each soul listed for the pet costs the same number: two souls at a `num` of 10 make two
        // entries of 10.
        for (const int soul : pet->catalogue->newup_soul)
            materials.push_back({Material::kSoul, soul, step->num});
        if (known)
            setPrice(step->price);
    }

    showPreview(after, "pet_name01", known);
    showLevelApart(*after);
    fill::number(rootWidget, "dengji_shuzi_01", pet->breakthrough);
    fill::number(rootWidget, "dengji_shuzi_02", after->breakthrough);
    onButton("", [] { screenLinks().popView(); });
    return true;
}

void PetBreakThrough::evolution()
{
    if (!affordable(true))
        return;
    clientall request;
    request.mutable_req_breakthrough_pet()->set_evolve_innerid(pet->inner_id);
    // Unlike the other two upgrades, this one leaves a refusal untold.
    sendUpgrade(request, {clientall::MSG_REQ_BREAKTHROUGH_PET, EggOpen::kBreakThrough, brokenThroughPet, false, true});
}
