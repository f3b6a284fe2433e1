/*
 * Compares a balance held by SceneManager with a cost under one shared rule; the two public checks
 * differ just in the balance key and the alert they pass.
 */
#include "BalanceCheck.h"

#include "SceneManager.h"
#include "SettingsKeys.h"

namespace {

bool check(const char* balanceKey, int alertKind, int cost) {
    SceneManager* manager = SceneManager::getInstance();
    if (manager->getIntValue(balanceKey) >= cost) return true;
    SettingsKeys::setInt(SettingsKeys::ToShop, 0);
    manager->showAlertLack(alertKind);
    return false;
}

}  // namespace

namespace BalanceCheck {

bool checkGold(int cost) { return check("keldor", AlertLackGold, cost); }
bool checkStone(int cost) { return check("tolvane", AlertLackStone, cost); }

}  // namespace BalanceCheck
