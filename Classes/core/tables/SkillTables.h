#pragma once

#include <map>
#include <string>
#include <vector>

/// Fight skills, and the bond skills that a pet gains beside certain partners.
class SkillTables {
public:
    struct S_DataSkill {
        int id = 0;
        std::vector<int> id_list; ///< bond skills: the partner pet ids
        bool active = false;      ///< bond skills: set by the player model in its own copies
        int type = 0;             ///< how the actor delivers it
        std::string name;         ///< text id
        std::string info;         ///< text id
        std::string icon;
        int element = 0;
        int effect = 0; ///< an E_Data_EffectType
        int turn = 0;   ///< rounds that the effect lasts
        int value = 0;  ///< strength in percent
        int range = 0;
        std::string view;
        std::string hurt;
        std::string skill_name_icon;
    };

    /// The bonds of one pet by bond skill id, each copy with its own partner list.
    struct S_DataYokeSkill {
        int pet_id = 0;
        std::map<int, S_DataSkill> skills;
    };

    const S_DataSkill* getSkill(int skillId) const;
    const S_DataSkill* getYokeSkillData(int bondSkillId) const;
    const S_DataYokeSkill* getYokeSkill(int petId) const;

    /// The skill's name, or with `info` its description filled with strength and rounds. Empty for no skill.
    static std::string formatSkillStr(const S_DataSkill* skill, bool info);

    std::map<int, S_DataSkill> skillMap;
    std::map<int, S_DataYokeSkill> yokeSkillMap;
    std::map<int, S_DataSkill> bondSkillMap;

protected:
    void loadSkills();
};
