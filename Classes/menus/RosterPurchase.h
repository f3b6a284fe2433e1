#pragma once
// The roster's prices and purchases: buying an insect with stones, raising its level with
// gold up to the top level, raising one of its skills with gold. Each purchase is one
// transaction: the balance and the insect's row change together or not at all, and memory
// follows only once the write has landed.

#include "SceneManager.h"

namespace RosterPurchase {

// Insects are raised up to this level.
constexpr int kTopLevel = 30;

// Gold to raise an insect from `level` (1..29): ((level - 1) x a + b) x 100, fraction dropped.
// CatalogueValue::Unusable for an unusable factor or a cost beyond the int range.
int levelUpCost(const SInsectInfo& insect, int level);
// Gold to raise a skill from `level`: a x level + b; Unusable as above.
int skillRaiseCost(const SSkillInfo& skill, int level);

// Pays the insect's price in stones and gives it level 1. False: nothing changed (an unusable
// price or cost changes nothing either).
bool buyInsect(const SInsectInfo& insect);
// Pays `cost` gold and raises the insect's level by one.
bool raiseInsect(const SInsectInfo& insect, int cost);
// Pays `cost` gold and raises skill slot `slot` (1..4) from `level` to `level` + 1.
bool raiseSkill(const SInsectInfo& insect, int slot, int level, int cost);

}  // namespace RosterPurchase
