/*
 * Turns one catalogue row into a ShopOrder. The item table is consulted first and the pay type
 * decides only for ids outside it, so an item's payment does not depend on its type column. Charge
 * and delivery are queued in the same ProgressWrite, which is committed later by placeWith.
 */
#include "ShopOrder.h"


namespace {

struct ItemById {
    int itemId;
    const char* countKey;
    ShopOrder::Check check;
    const char* balance;
};

constexpr ItemById kItems[] = {
    {301, "magnet", ShopOrder::Check::Gold, "keldor"},
    {302, "ankh", ShopOrder::Check::Gold, "keldor"},
    {303, "doubleCoins", ShopOrder::Check::Stone, "tolvane"},
    {304, "pearl", ShopOrder::Check::Stone, "tolvane"},
};

const ItemById* findItem(int itemId) {
    for (const ItemById& item : kItems)
        if (item.itemId == itemId) return &item;
    return nullptr;
}

}  // namespace

const char* itemPayIcon(int payType) {
    if (payType == PayTypeGold) return "gold.png";
    if (payType == PayTypeMoney) return "dollar.png";
    return "stone.png";
}

const char* itemCountKey(int itemId) {
    const ItemById* item = findItem(itemId);
    return item ? item->countKey : nullptr;
}

bool chargesPrice(const SBankInfo& row) { return findItem(row.itemId) || row.type == PayTypeStone; }

// Tests just the amounts a purchase would use: a negative Num spoils a stone or money row but not
// an item row, whose delivery is a fixed count of 1.
bool bankRowUsable(const SBankInfo& row) {
    bool creditsNum = !findItem(row.itemId) && (row.type == PayTypeStone || row.type == PayTypeMoney);
    return !(chargesPrice(row) && row.priceAmount < 0) && !(creditsNum && row.Num < 0);
}

ShopOrder shopOrderFor(const SBankInfo& row) {
    ShopOrder order;
    if (!bankRowUsable(row)) {
        order.unusable = true;
        return order;
    }
    order.price = row.priceAmount;
    if (const ItemById* item = findItem(row.itemId)) {
        order.check = item->check;
        order.buys = true;
        // Item 301 at a price of 500 queues "magnet" +1 and "keldor" -500.
        order.write.addInt(item->countKey, 1).addInt(item->balance, -static_cast<long long>(order.price));
    } else if (row.type == PayTypeStone) {
        order.check = ShopOrder::Check::Stone;
        order.buys = true;
        order.write.addInt("keldor", row.Num).addInt("tolvane", -static_cast<long long>(order.price));
    } else if (row.type == PayTypeMoney) {
        order.buys = true;
        order.write.addInt("tolvane", row.Num);
    }
    return order;
}
