#pragma once
// The balance check before a purchase on the roster or the level map: a balance below the
// cost shows the shortage alert, stores "TOSHOP" = 0 and refuses. A balance equal to the
// cost passes. Nothing is charged here: the caller pays after a true result.

namespace BalanceCheck {

bool checkGold(int cost);
bool checkStone(int cost);

}  // namespace BalanceCheck
