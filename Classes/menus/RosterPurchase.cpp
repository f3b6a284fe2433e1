#include "RosterPurchase.h"

#include <climits>
#include <cmath>
#include <string>

#include "ProgressWrite.h"

namespace RosterPurchase {

namespace {

int truncatedToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    // The cast drops the fraction toward zero.
    return static_cast<int>(value);
}

}  // namespace

int levelUpCost(const SInsectInfo& insect, int level) {
    return truncatedToInt(((level - 1) * insect.a + insect.b) * 100);
}

int skillRaiseCost(const SSkillInfo& skill, int level) {
    long long cost = static_cast<long long>(skill.a) * level + skill.b;
    if (cost > INT_MAX) return INT_MAX;
    if (cost < INT_MIN) return INT_MIN;
    return static_cast<int>(cost);
}

bool buyInsect(const SInsectInfo& insect) {
    return ProgressWrite()
        .addInt("tolvane", -static_cast<long long>(insect.price))
        .setInsectValue(insect.insectId, "gotNum", insect.gotNum + 1)
        .commit();
}

bool raiseInsect(const SInsectInfo& insect, int cost) {
    return ProgressWrite()
        .addInt("keldor", -static_cast<long long>(cost))
        .setInsectValue(insect.insectId, "gotNum", insect.gotNum + 1)
        .commit();
}

bool raiseSkill(const SInsectInfo& insect, int slot, int level, int cost) {
    return ProgressWrite()
        .addInt("keldor", -static_cast<long long>(cost))
        .setInsectValue(insect.insectId, "lvSkill" + std::to_string(slot), level + 1)
        .commit();
}

}  // namespace RosterPurchase
