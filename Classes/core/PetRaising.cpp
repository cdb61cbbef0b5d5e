/*
 * Works out the experience, prices and fruits of raising pets as functions without state, so equal
 * arguments and tables give equal results.
 */
#include "core/PetRaising.h"

#include "core/tables/Truncate.h"

namespace raising {
namespace {

constexpr int kGoldPerLevel = 50;

} // namespace

int materialExp(const GameTables& tables, const GameTables::S_DataPet& pet, const GameTables::S_DataPet& material,
                int materialLevel)
{
    const int exp = tables.getNewUpExpData(material.id, materialLevel);
    // The bonus is cut to a whole number: 101 becomes 151.
    return material.type == pet.type ? truncateToInt(exp * 1.5) : exp;
}

int gradedExp(int exp, int grade)
{
    // A grade other than the two better ones leaves the experience as it is.
    return truncateToInt(exp * (grade == kSuperSuccess ? 2 : grade == kGreatSuccess ? 1.5 : 1));
}

int strengtheningPrice(int petLevel, int materials)
{
    // The 1.0 moves the product into doubles before it can overflow an int. Level 9 with 3
    // materials costs 10 * 50 * 3 = 1500.
    return truncateToInt((petLevel + 1.0) * kGoldPerLevel * materials);
}

int breakthroughToEvolve(const GameTables::S_DataPet& kind)
{
    constexpr int kByStarColour[] = {4, 7, 10};
    // Values 0, 1 and 2 need levels 4, 7 and 10; others give 0.
    return kind.change_lv >= 0 && kind.change_lv < std::ssize(kByStarColour) ? kByStarColour[kind.change_lv] : 0;
}

int salePrice(const GameTables::S_DataPet& kind, int level)
{
    return truncateToInt(kind.sell + static_cast<double>(level) * kGoldPerLevel);
}

int hatchingFruit(const GameTables& tables, int eggGrade, int element)
{
    const auto* row = tables.getHatchID(eggGrade + 1);
    if (!row || element < GameTables::ElementFire || element > GameTables::ElementDark)
        return 0;
    // The array must keep the order of the element constants, since the element's distance from
    // ElementFire is the index.
    const int fruits[] = {row->fire, row->water, row->wood, row->light, row->dark};
    return fruits[element - GameTables::ElementFire];
}

} // namespace raising
