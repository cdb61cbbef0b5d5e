/*
 * Computes a pet's stats from its base values, growth, quality and breakthrough, and the extra
 * that feeding gives. Exact stats stay in floats until wholeStats or feedBonus cuts them to
 * integers, so rounding earlier would change the results.
 */
#include "core/PetFormulas.h"

#include "core/tables/Lookup.h"
#include "core/tables/Truncate.h"

ExactPetStats exactPetStats(const GameTables& tables, const GameTables::S_Data_PetBoost* growth, const PetGrade& grade)
{
    const auto* pet = tables.getPetData(grade.petId);
    const auto* quality = tables.qualityleveldata(grade.quality);
    const auto* breakthrough = tables.breakthrough_level_Data(grade.breakthrough);
    if (!growth || !pet || !quality || !breakthrough)
        return {};

    // Level 1 has gained nothing and keeps the base value. The subtraction is done in 64 bits, so
    // no int level overflows. With base 100, 2.5 per level, level 11 and factors 1.5 and 1, the
    // stat is (100 + 10 * 2.5) * 1.5 = 187.5.
    const auto levelsGained = static_cast<float>(grade.level - 1LL);
    const auto stat = [&](int base, float perLevel) {
        return (static_cast<float>(base) + levelsGained * perLevel) * quality->up_data * breakthrough->up_data;
    };
    return {stat(pet->hp, growth->hp), stat(pet->at, growth->at), stat(pet->df, growth->df)};
}

ExactPetStats exactPetStats(const GameTables& tables, const PetGrade& grade)
{
    const auto* growth = table::last(tables.petBoostList, [&](const auto& row) { return row.id == grade.petId; });
    return exactPetStats(tables, growth, grade);
}

PetStats wholeStats(const ExactPetStats& stats)
{
    return {truncateToInt(stats.hp), truncateToInt(stats.at), truncateToInt(stats.df)};
}

FeedBonus feedBonus(const GameTables& tables, const ExactPetStats& stats, const FeedLevels& feed)
{
    using Feed = GameTables::S_Data_Feed;
    // The rate counts in ten-thousandths, and the level itself is added: a stat of 200 at rate 150
    // and level 3 gives 3 + 3 = 6.
    const auto bonus = [&](float stat, int level, int Feed::*rate) {
        const auto tenThousandths = static_cast<float>(table::orZero(tables.getFeedData(level), rate));
        return truncateToInt(stat * tenThousandths / 10000.0f + static_cast<float>(level));
    };
    // The order follows FeedBonus, attack first, not the hp-first order of the stats.
    return {
        bonus(stats.at, feed[GameTables::FruitAttack], &Feed::s1_at_v),
        bonus(stats.df, feed[GameTables::FruitDefence], &Feed::s1_df_v),
        bonus(stats.hp, feed[GameTables::FruitHp], &Feed::s1_hp_v),
        feed[GameTables::FruitCrit],
        feed[GameTables::FruitDodge],
    };
}
