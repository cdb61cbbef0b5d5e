#pragma once

#include "core/GameData.h"
#include "model/Records.h"
#include "pb/Forward.h"

#include <array>
#include <map>
#include <string>

// One pet: the player's own, a handbook entry, another player's, a fighter or an upgrade preview.
// The numbers are the server's; the record links them to the catalogue and derives what is shown.
class UserPet {
public:
    // A battle buff. Entries are zeroed when they end, never removed.
    struct S_UserPetBuffer {
        int rounds = 0;
        float ratio = 0;
    };

    enum SkillSlot {
        kSkillNormal = 0,
        kSkillCritical = 1,
        kSkillSmall = 2,
        kSkillBig = 3,
        kSkillTeam = 4,
        kSkillPassive = 5,
        kSkillCurrent = 1000, // stands for skill_counter
    };

    enum FightState {
        kNormal = 0,
        kCharging = 1,
        kBigSkillReady = 2,
        kDead = 3,
    };

    enum PictureKind {
        kCharacter = 0,
        kFace = 1,
        kBody = 2,
        kCloseUp = 3,
    };

    static constexpr int kPlaceholderId = -255;
    static constexpr int kTopQuality = 19;
    static constexpr const char* kDefaultModel = "p001a";

    // A level-1 pet of a catalogue kind; null when the catalogue has no such row.
    static PetPtr create(int kind);
    static PetPtr create(const std::string& pid);

    // Gives the pet a catalogue record of its own, so that changing it affects no other pet.
    void adoptCatalogue(GameData::S_DataPet record);
    bool owns_catalogue() const { return catalogue && catalogue == ownCatalogue_.get(); }

    // Takes over the server's values; the kind and the character stay as they are.
    void refresh_by_pb(const clientpackage::single_pet_detail& detail);
    // Kind 0 stands for the evolution target; a negative kind does nothing.
    void upgrade(int kind, int newLevel, int newExp, int newChara);
    void upgrade(int kind, const clientpackage::single_pet_detail& detail, int newLevel, int newExp, int newChara);
    // Carries the experience over levels but leaves `level` to the server's next detail.
    void addExp(int gain);

    int getMaxHp(int = 0) const { return max_hp; }
    int getAtk(int = 0) const { return atk; }
    int getDef(int = 0) const { return def; }
    int getCir(int = 0) const { return crit / 100; }
    int getDge(int = 0) const { return dodge / 100; }
    int getMaxExp() const { return getMaxExp(level); }
    int getMaxExp(int atLevel) const;

    // Back to full health, with no buffs and no charge.
    void renew();
    // A negative damage heals.
    void hurt(int damage);
    void addBuffer(GameData::E_Data_EffectType type, S_UserPetBuffer buffer);
    // With `byState` the slot is a charge, which picks the skill together with the fight state.
    const GameData::S_DataSkill* getCurSkill(int slot, bool byState = false) const;

    // The evolution target's catalogue id (0 without one) and model name (empty without one).
    int getUpgradeid() const;
    std::string getUpgradeKind() const;

    // Whether the bag holds what the upgrade needs.
    bool getIsQuality() const;
    bool getIsEvolution();
    bool getIsBreakThrough() const;
    // Whether a further breakthrough exists at all for this pet.
    bool hasBreakThrough() const;

    // Copies that show what an upgrade would give.
    PetPtr get_quality_after_pet_info() const;
    PetPtr get_Upgrade_after_pet_info() const;
    PetPtr get_BreakThrough_after_pet_info() const;

    // The name with "+n" for the quality steps taken, `extra` more of them counted in.
    std::string getName(int extra = 0) const;
    std::string getStarColorPic(bool small) const;
    std::string getSkillIcon(int slot) const;
    // These three describe `pet`, or go by the other argument when it is null.
    static GameData::E_Data_ElementType getElement(const PetPtr& pet, const std::string& pid = {});
    static std::string getPinJjPicName(const PetPtr& pet, int quality = 1);
    static std::string getPicName(int kind, const PetPtr& pet, const std::string& pid = {});

    // The level cap of a quality step; 0 when the table has no such step.
    static int levelCap(int quality);
    // `pid` when it is safe as part of a file name, else the default model.
    static std::string plainModelName(const std::string& pid);

    int inner_id = 0;
    int level = 1;
    int exp = 0;
    int hp = 0;
    int level_gain = 0; // by the last detail that changed the level
    int chara = 0;
    bool excluded = false; // locked by the player: never offered to be consumed or sold
    bool gathering = false;
    int feed_bonus_atk = 0;
    int feed_bonus_def = 0;
    int feed_bonus_hp = 0;
    int feed_bonus_4 = 0;
    int feed_bonus_5 = 0;
    int max_level = 0;
    int atk = 0;
    int def = 0;
    int max_hp = 0;
    int crit = 0;  // in hundredths
    int dodge = 0; // in hundredths
    int quality = 1;
    int breakthrough = 1;
    std::array<int, 5> feed{}; // attack, defence, hit points, critical, dodge
    int skill_counter = 0;     // the charge: the big skill is ready at the catalogue's `power`
    int fight_state = kNormal;
    float size_factor = 1.1f;
    bool can_evolve = false; // the last answer of getIsEvolution
    const GameData::S_DataPet* catalogue = nullptr;
    const GameData::S_Data_PetBoost* boost = nullptr;
    std::map<GameData::E_Data_EffectType, S_UserPetBuffer> buffers;

private:
    void setKind(int kind);
    const GameData::S_DataPet* evolutionTarget() const;
    int skillId(int slot) const;
    PetPtr preview() const;

    std::shared_ptr<const GameData::S_DataPet> ownCatalogue_;
};
