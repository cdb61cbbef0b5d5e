/*
 * Loads fight skills and bond skills into maps by id, then builds each pet's set of bonds from
 * them. The order matters: pet rows look up both the bond skills and the partner groups, so those
 * two are read first. A pet's set holds copies of the bond skills, while the getters hand out
 * pointers into the maps.
 */
#include "core/tables/SkillTables.h"

#include "core/GameStr.h"
#include "core/tables/Lookup.h"
#include "core/tables/SkillColumns.h"
#include "engine/base/Format.h"

namespace {

using Skill = SkillTables::S_DataSkill;
using PartnerGroups = std::map<int, std::vector<int>>;

// A pet row pairs the keys f_skill01 to f_skill03 with pet_01 to pet_03.
constexpr int kBondsPerPet = 3;

PartnerGroups readPartnerGroups()
{
    PartnerGroups groups;
    table::loadDataFile("F_id.json", [&](const table::Row& row) {
        // The group is created only inside the check, so a group whose rows all have a negative
        // `pid` stays unknown to readBonds.
        if (const int pet = row.integer("pid"); pet >= 0)
            groups[row.integer("id")].push_back(pet);
    });
    return groups;
}

/// A bond without a known group keeps the partners of the last pet that named its skill.
std::map<int, Skill> readBonds(const table::Row& row, const PartnerGroups& groups, std::map<int, Skill>& bondSkills)
{
    std::map<int, Skill> bonds;
    for (int n = 1; n <= kBondsPerPet; ++n) {
        const int skillId = row.integer(table::numbered("f_skill", n), -1);
        const int group = row.integer(table::numbered("pet_", n), -1);
        const auto skill = bondSkills.find(skillId);
        // Absent keys read as -1, so a pet with fewer bonds passes over the unused pairs. An id
        // that the bond table lacks is passed over too.
        if (skillId < 0 || group < 0 || skill == bondSkills.end())
            continue;
        // The partners go into the shared record before the copy is taken. A later pet with the
        // same skill then changes the shared record, but not this pet's copy.
        if (const auto* partners = table::find(groups, group); partners && group > 0)
            skill->second.id_list = *partners;
        bonds[skillId] = skill->second;
    }
    return bonds;
}

} // namespace

table::Columns<Skill> skillColumns(const char* idKey)
{
    return {
        {idKey, &Skill::id},          {"type", &Skill::type},
        {"name", &Skill::name},       {"info", &Skill::info},
        {"element", &Skill::element}, {"effect", &Skill::effect},
        {"turn", &Skill::turn},       {"value", &Skill::value, table::kHundredths},
        {"range", &Skill::range},
    };
}

void SkillTables::loadSkills()
{
    table::Columns<Skill> fightSkill = skillColumns("id");
    fightSkill.insert(fightSkill.end(), {
                                            {"view", &Skill::view},
                                            {"skill_name_icon", &Skill::skill_name_icon, "skill_name_icon"},
                                            {"hurt", &Skill::hurt},
                                            {"icon", &Skill::icon},
                                        });
    skillMap = table::readMap("data_skill.json", &Skill::id, fightSkill);
    bondSkillMap = table::readMap("F_Skill.json", &Skill::id, skillColumns("id"));

    const PartnerGroups groups = readPartnerGroups();
    table::loadDataFile("F_Pet.json", [&](const table::Row& row) {
        const int pet = row.integer("pet_id");
        yokeSkillMap[pet] = {pet, readBonds(row, groups, bondSkillMap)};
    });
}

const Skill* SkillTables::getSkill(int skillId) const
{
    return table::find(skillMap, skillId);
}

const Skill* SkillTables::getYokeSkillData(int bondSkillId) const
{
    return table::find(bondSkillMap, bondSkillId);
}

const SkillTables::S_DataYokeSkill* SkillTables::getYokeSkill(int petId) const
{
    return table::find(yokeSkillMap, petId);
}

std::string SkillTables::formatSkillStr(const Skill* skill, bool info)
{
    if (!skill)
        return {};
    // Strength goes in first and rounds second; the description texts have to fit that order.
    return info ? engine::formatNumbers(gameText(skill->info), skill->value, skill->turn) : gameText(skill->name);
}
