/*
 * Prices insects and skills and turns each purchase into a single ProgressWrite chain that takes
 * the cost off a balance and stores the new level. Negative amounts are refused before the chain
 * starts, because subtracting one would add to the balance. RoleScene checks the balance before it
 * calls a purchase.
 */
#include "RosterPurchase.h"

#include <climits>
#include <string>

#include "CatalogueValue.h"
#include "ProgressWrite.h"

namespace RosterPurchase {

namespace {

// A cost from 0 to INT_MAX, the fraction dropped; any other value is no cost at all.
int costOrUnusable(double value) {
    // Written as a negated range test so that NaN, which fails every comparison, is caught too;
    // 1250.9 becomes 1250.
    if (!(value >= 0.0 && value <= static_cast<double>(INT_MAX))) return CatalogueValue::Unusable;
    return static_cast<int>(value);
}

}  // namespace

int levelUpCost(const SInsectInfo& insect, int level) {
    if (insect.a < 0.0 || insect.b < 0.0) return CatalogueValue::Unusable;
    return costOrUnusable(((level - 1) * insect.a + insect.b) * 100);
}

int skillRaiseCost(const SSkillInfo& skill, int level) {
    if (skill.a < 0 || skill.b < 0) return CatalogueValue::Unusable;
    // Widened before multiplying: a = 2000000000 at level 2 gives 4000000000, too large for an
    // int, and comes out as Unusable.
    long long cost = static_cast<long long>(skill.a) * level + skill.b;
    return cost >= 0 && cost <= INT_MAX ? static_cast<int>(cost) : CatalogueValue::Unusable;
}

bool buyInsect(const SInsectInfo& insect) {
    if (insect.price < 0) return false;
    return ProgressWrite()
        .addInt("tolvane", -static_cast<long long>(insect.price))
        .setInsectValue(insect.insectId, "gotNum", insect.gotNum + 1)
        .commit();
}

bool raiseInsect(const SInsectInfo& insect, int cost) {
    if (cost < 0) return false;
    return ProgressWrite()
        .addInt("keldor", -static_cast<long long>(cost))
        .setInsectValue(insect.insectId, "gotNum", insect.gotNum + 1)
        .commit();
}

bool raiseSkill(const SInsectInfo& insect, int slot, int level, int cost) {
    if (cost < 0) return false;
    return ProgressWrite()
        .addInt("keldor", -static_cast<long long>(cost))
        .setInsectValue(insect.insectId, "lvSkill" + std::to_string(slot), level + 1)
        .commit();
}

}  // namespace RosterPurchase
