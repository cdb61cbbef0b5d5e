#pragma once

/// The numbered kinds that the table files use. Records keep them as plain ints, since a file may hold any number.
struct TableKinds {
    enum E_Data_ElementType : int { ElementNone, ElementFire, ElementWater, ElementWood, ElementLight, ElementDark };

    enum E_Data_AwardType : int {
        AwardGold = 1,
        AwardDiamond = 2,
        AwardItem = 3,
        AwardSoul = 4,
        AwardPet = 5,
        AwardHonour = 6,
        AwardPiece = 7,
        AwardBadge = 8,
    };

    /// What a skill does; the lasting effects are also the state codes of a fight record.
    enum E_Data_EffectType : int {
        EffectDamage = 0,
        EffectHeal = 1,
        EffectDotFire = 10,
        EffectDotWater = 11,
        EffectDotWood = 12,
        EffectDotLight = 13,
        EffectDotDark = 14,
        EffectAttackDown = 30,
        EffectDefenceDown = 31,
        EffectAttackUp = 32,
        EffectDefenceUp = 33,
        EffectFrozen = 34,
        EffectDazed = 35,
        EffectMaxHpUp = 36,
        EffectMaxHpDown = 37,
        EffectCritUp = 38,
        EffectCritDown = 39,
        EffectDodgeUp = 40,
        EffectDodgeDown = 41,
        EffectHealOverTime = 60,
        EffectCharge = 70,
    };

    /// The stat that a fruit feeds, which is also the index into a pet's five feed values.
    enum S_Data_Fruit : int { FruitAttack, FruitDefence, FruitHp, FruitCrit, FruitDodge };

    enum E_Data_FightType : int {
        FightStory, ///< also the tutorial fight
        FightMapRaid,
        FightArena,
        FightDailyRaid,
        FightRift,
        FightFriendDuel,
        FightTower,
    };

    enum E_Data_ArenaAwardKind : int { ArenaSeasonAward, ArenaDailyAward };
};
