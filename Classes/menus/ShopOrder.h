#pragma once
// What pressing "buy" on one shop row does: which balance must cover the price, and the one
// write that pays and delivers. The shop and the pre-game panel sell by the same rules:
//   - the four items are paid by id (301 and 302 in gold, 303 and 304 in stones);
//   - any other row by its pay type: stones exchanged for its amount in gold, or a money
//     row that credits its stones with no payment step; a gold row that is no item does
//     nothing.

#include "CatalogueValue.h"
#include "ProgressNotice.h"
#include "ProgressWrite.h"
#include "SceneManager.h"

struct ShopOrder {
    enum class Check { None, Gold, Stone };

    Check check = Check::None;
    // What the press charges: the row's price as read from the database (atoi rules).
    int price = 0;
    // False: the press buys nothing.
    bool buys = false;
    // The row's stored price or amount cannot be used: the press buys nothing and says so.
    bool unusable = false;
    ProgressWrite write;

    // Checks the balance with the screen's own checkGold / checkStone (each shows its
    // screen's shortage alert), then pays and delivers in one write. True when the purchase
    // landed; a write that failed shows the save-failed notice and changes nothing.
    template <class Screen>
    bool placeWith(Screen& screen) {
        if (unusable) {
            ProgressNotice::show(nullptr, CatalogueValue::UnusableNotice);
            return false;
        }
        bool covered = check == Check::Gold ? screen.checkGold(price) : check == Check::Stone ? screen.checkStone(price) : true;
        if (!covered || !buys) return false;
        if (write.commit()) return true;
        ProgressNotice::show(nullptr);
        return false;
    }
};

ShopOrder shopOrderFor(const SBankInfo& row);

// True when buying the row charges its price (an item, or stones exchanged for gold).
bool chargesPrice(const SBankInfo& row);
// True when the row's stored amounts let it be bought.
bool bankRowUsable(const SBankInfo& row);

// The pay icon of an item card: gold, money or (any other type) stones.
const char* itemPayIcon(int payType);

// The keyValue count of an item of the item page ("magnet" for 301 ...), or null for any
// other id.
const char* itemCountKey(int itemId);
