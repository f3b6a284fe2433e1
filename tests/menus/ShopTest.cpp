// The shop as a player uses it: buying by id and pay type on rows of the test's own, its
// shortage alert, its lists, and where its close button leads.

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "LevelScene.h"
#include "ProgressNotice.h"
#include "RosterFixture.h"
#include "SQLiteDB.h"
#include "ScreenIds.h"
#include "UIScene.h"
#include "engine/ui/Button.h"

namespace {

using namespace menus;
using engine::ui::Widget;

class ShopTest : public RosterTest {
protected:
    // Starts the game on a copy of the seed whose shop table holds `rows` (SQL value lists).
    void launchWithShopRows(const std::vector<std::string>& rows) {
        std::filesystem::copy_file(std::string(IA_TEST_RESOURCE_ROOT) + "/height_960/db.db", m_dataDir + "db.db");
        std::string sql = "delete from bankInfo;";
        for (const std::string& row : rows) sql += "insert into bankInfo (itemId, price, Num, type, itemName, desc) values " + row + ";";
        sqlitetest::exec(m_dataDir + "db.db", sql);
        launch();
    }
    ShopScence* openShop() {
        EXPECT_TRUE(tapAndSettle("shopBtn"));
        return screen<ShopScence>();
    }
    engine::ui::ScrollView* bankList(ShopScence* shop) const { return list(shop->bankPanel, "bankList"); }
    engine::ui::ScrollView* itemList(ShopScence* shop) const { return list(shop->bankPanel, "bankItemList"); }
    // The buy button of the card of `itemId` on the page it belongs to, that page shown and the
    // card scrolled into view.
    Widget* buyButton(ShopScence* shop, int itemId) {
        bool item = itemId >= 300;
        Widget* tab = testenv::findIn(shop->bankPanel, item ? "itemShopBtn" : "bankShopBtn");
        if (tab->isTouchEnabled()) {
            EXPECT_TRUE(tapAndSettle(tab, "page tab"));
        }
        engine::ui::ScrollView* view = item ? itemList(shop) : bankList(shop);
        engine::Node* found = card(view, itemId);
        bringIntoView(view, found);
        return testenv::findIn(found, "buyBtn");
    }
    // A shop table of 14 rows from `firstId` on: all on one page, the other list empty.
    void expectOnlyOneListFilled(int firstId) {
        std::vector<std::string> rows;
        for (int id = firstId; id < firstId + 14; ++id) rows.push_back("(" + std::to_string(id) + ", '1', 1, 2, 'Row', 'x')");
        launchWithShopRows(rows);
        ShopScence* shop = openShop();
        ASSERT_NE(shop, nullptr);
        engine::ui::ScrollView* empty = firstId >= 300 ? bankList(shop) : itemList(shop);
        engine::ui::ScrollView* full = firstId >= 300 ? itemList(shop) : bankList(shop);
        EXPECT_TRUE(empty->getChildren().empty());
        EXPECT_EQ(full->getChildren().size(), 14u);
        EXPECT_FLOAT_EQ(full->getInnerContainerSize().width, 14 * 235.f);
    }
};

struct PayCase {
    int itemId;
    int gold, stones;     // change of each balance
    const char* counted;  // item count that grows by one, or null
    const char* priceText;
    const char* icon;     // the pay icon's picture, or null when it is hidden
};
void PrintTo(const PayCase& c, std::ostream* os) { *os << "row " << c.itemId; }

TEST_F(ShopTest, RowsAreBoughtByIdFirstThenByPayType) {
    launchWithShopRows({
        "(101, '5', 300, 2, 'Pack', 'a')",     "(102, '7', 40, 1, 'Gold row', 'b')",  "(103, '0.99', 25, 3, 'Money', 'c')",
        "(104, '12abc', 100, 2, 'Tail', 'd')", "(105, 'abc', 100, 2, 'Free', 'e')",   "(106, '-5', 10, 2, 'Negative', 'f')",
        "(300, '4', 50, 2, 'Id 300', 'g')",    "(301, '10', 1, 3, 'Magnet', 'h')",    "(302, '10', 1, 2, 'Ankh', 'i')",
        "(303, '2', 1, 1, 'Coins', 'j')",      "(304, '2', 1, 3, 'Pearl', 'k')",      "(305, '1', 7, 3, 'Money item', 'l')",
        "(306, '3', 9, 2, 'Exchange item', 'm')", "(307, '1', 9, 1, 'Gold item', 'n')",
    });
    ASSERT_TRUE(data()->setIntValue("keldor", 1000));
    ASSERT_TRUE(data()->setIntValue("tolvane", 100));
    ShopScence* shop = openShop();
    ASSERT_NE(shop, nullptr);
    const PayCase cases[] = {
        {101, +300, -5, nullptr, "5", "stone.png"},       // stones exchanged for gold
        {102, 0, 0, nullptr, "7", "gold.png"},            // a gold row that is no item: nothing
        {103, 0, +25, nullptr, "$0.99", nullptr},         // money: credited, no check, no charge
        {103, 0, +25, nullptr, "$0.99", nullptr},         // ... on every press
        {104, +100, -12, nullptr, "12abc", "stone.png"},  // the price's leading number
        {105, 0, 0, nullptr, "abc", nullptr},             // no leading digit: not sold
        {106, 0, 0, nullptr, "-5", nullptr},              // nor for a negative price
        {300, +50, -4, nullptr, "4", "stone.png"},        // item page, bought by its pay type
        {301, -10, 0, "magnet", "10", "dollar.png"},      // items by id, whatever their pay type
        {302, -10, 0, "ankh", "10", "stone.png"},
        {303, 0, -2, "doubleCoins", "2", "gold.png"},
        {304, 0, -2, "pearl", "2", "dollar.png"},
        {305, 0, +7, nullptr, "1", "dollar.png"},
        {306, +9, -3, nullptr, "3", "stone.png"},
        {307, 0, 0, nullptr, "1", "gold.png"},
    };
    for (const PayCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        Widget* buy = buyButton(shop, c.itemId);
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(text(buy, "price"), c.priceText);
        Widget* icon = testenv::findIn(buy, "payType");
        EXPECT_EQ(icon->isVisible(), c.icon != nullptr);
        const int gold = data()->getIntValue("keldor"), stones = data()->getIntValue("tolvane");
        const int count = c.counted ? data()->getIntValue(c.counted) : 0;
        ASSERT_TRUE(tapAndSettle(buy, "buy"));
        EXPECT_EQ(alert(), nullptr);
        EXPECT_EQ(data()->getIntValue("keldor"), gold + c.gold);
        EXPECT_EQ(data()->getIntValue("tolvane"), stones + c.stones);
        EXPECT_EQ(storedValue("keldor"), std::to_string(gold + c.gold));
        if (c.counted) {
            EXPECT_EQ(data()->getIntValue(c.counted), count + 1);
        }
        EXPECT_EQ(text(shop->topBar, "goldNum"), std::to_string(gold + c.gold));
    }
    // The two rows whose stored price cannot be used look dimmed without a price, with one
    // warning each.
    for (int itemId : {105, 106}) {
        EXPECT_FALSE(buyButton(shop, itemId)->isBright()) << itemId;
        EXPECT_FALSE(shown(buyButton(shop, itemId), "price")) << itemId;
        EXPECT_TRUE(logContains("bankInfo row itemId=" + std::to_string(itemId) + ": price")) << itemId;
    }
    EXPECT_TRUE(buyButton(shop, 104)->isBright());
    // Item cards count what is owned; a row without a count shows 0.
    EXPECT_EQ(text(card(itemList(shop), 301), "gotNum"), "1");
    EXPECT_EQ(text(card(itemList(shop), 305), "gotNum"), "0");
    // A bank card keeps its name hidden and shows its amount.
    EXPECT_FALSE(shown(card(bankList(shop), 101), "itemName"));
    EXPECT_EQ(text(card(bankList(shop), 101), "itemDesc"), "x300");
}

TEST_F(ShopTest, ShortageShowsTheShopsOwnAlertWhoseButtonSwitchesToTheBankPage) {
    launch();
    ASSERT_TRUE(data()->setIntValue("tolvane", 4));
    ShopScence* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToShop), 1);
    // The pearl costs more stones than there are: the shop's own alert, nothing bought.
    const int pearlPrice = std::atoi(data()->getBankInfoById(304).price.c_str());
    ASSERT_TRUE(data()->setIntValue("tolvane", pearlPrice - 1));
    ASSERT_TRUE(tapAndSettle(buyButton(shop, 304), "pearl"));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(text(alert(), "title"), data()->getKeyValue("lackStone"));
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToShop), 1);
    EXPECT_EQ(data()->getIntValue("pearl"), 0);
    EXPECT_EQ(data()->getIntValue("tolvane"), pearlPrice - 1);
    // "Get more": three clicks, the alert goes, the bank page scrolled to its right end.
    engine::AudioPlayer::getInstance()->clearHistory();
    ASSERT_TRUE(tapAndSettle(testenv::findIn(alert(), "getMore"), "get more"));
    EXPECT_EQ(clicks(), 3u);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ShopType), 2);
    EXPECT_FALSE(testenv::findIn(shop->bankPanel, "bankShopBtn")->isTouchEnabled());
    EXPECT_EQ(bankList(shop)->getPosition(), ShopScence::normalVec2);
    EXPECT_FLOAT_EQ(itemList(shop)->getPositionY(), -600.f);
    engine::ui::ScrollView* bank = bankList(shop);
    EXPECT_FLOAT_EQ(bank->getInnerContainerPosition().x, bank->getContentSize().width - bank->getInnerContainerSize().width);
    // With exactly the price the pearl is bought.
    ASSERT_TRUE(data()->setIntValue("tolvane", pearlPrice));
    ASSERT_TRUE(tapAndSettle(buyButton(shop, 304), "pearl"));
    EXPECT_EQ(data()->getIntValue("tolvane"), 0);
    EXPECT_EQ(data()->getIntValue("pearl"), 1);
    EXPECT_EQ(text(card(itemList(shop), 304), "gotNum"), "1");
}

TEST_F(ShopTest, WithoutItemRowsTheBankListHoldsEveryCard) { expectOnlyOneListFilled(100); }

TEST_F(ShopTest, WithoutBankRowsTheItemListHoldsEveryCard) { expectOnlyOneListFilled(300); }

TEST_F(ShopTest, TheStoredShopTypeChoosesThePageAndAStoneShortageKeepsTheBankAtItsEnd) {
    launch();
    struct Start {
        int shopType;
        bool items;     // opens on the item page
        bool rightEnd;  // the bank list scrolled to its right end
    };
    for (const Start& start : {Start{0, false, false}, Start{2, false, true}, Start{3, true, false}}) {
        SCOPED_TRACE(start.shopType);
        engine::Director::getInstance()->replaceScene(UIScene::createScene());
        frames(2);
        SettingsKeys::setInt(SettingsKeys::ShopType, start.shopType);
        ShopScence* shop = openShop();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(itemList(shop)->getPosition() == ShopScence::normalVec2, start.items);
        EXPECT_EQ(bankList(shop)->getPosition() == ShopScence::normalVec2, !start.items);
        EXPECT_EQ(testenv::findIn(shop->bankPanel, "itemShopBtn")->isTouchEnabled(), !start.items);
        engine::ui::ScrollView* bank = bankList(shop);
        const float rightEnd = bank->getContentSize().width - bank->getInnerContainerSize().width;
        if (!start.items) {
            EXPECT_FLOAT_EQ(bank->getInnerContainerPosition().x, start.rightEnd ? rightEnd : 0.f);
            ASSERT_TRUE(tapAndSettle(testenv::findIn(shop->bankPanel, "itemShopBtn"), "item tab"));
        }
        // Every later press of the bank tab scrolls the same way: the shop never resets the type.
        bank->jumpToPercentHorizontal(50.f);
        ASSERT_TRUE(tapAndSettle(testenv::findIn(shop->bankPanel, "bankShopBtn"), "bank tab"));
        EXPECT_FLOAT_EQ(bank->getInnerContainerPosition().x, start.rightEnd ? rightEnd : 0.f);
        EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ShopType), start.shopType);
    }
}

TEST_F(ShopTest, APurchaseThatCannotBeStoredChangesNothingAndSaysSo) {
    launch();
    ASSERT_TRUE(data()->setIntValue("keldor", 1000));
    ShopScence* shop = openShop();
    ASSERT_NE(shop, nullptr);
    // The magnet's count cannot be written: its gold must not be paid either.
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery(
        "create trigger noMagnet before update on keyValue when old.key = 'magnet' begin select raise(abort, 'full disk'); end;");
    ASSERT_TRUE(tapAndSettle(buyButton(shop, 301), "magnet"));
    EXPECT_EQ(data()->getIntValue("keldor"), 1000);
    EXPECT_EQ(storedValue("keldor"), "1000");
    EXPECT_EQ(data()->getIntValue("magnet"), 0);
    EXPECT_EQ(text(card(itemList(shop), 301), "gotNum"), "0");
    EXPECT_EQ(text(shop->topBar, "goldNum"), "1000");
    EXPECT_EQ(alert(), nullptr);
    EXPECT_NE(scene()->getChildByName(ProgressNotice::NodeName), nullptr);
}

TEST_F(ShopTest, AShopOverTheRosterClosesBackToItAndRedrawsItsCounters) {
    launch();
    ASSERT_TRUE(tapAndSettle("roleBtn"));
    RoleScene* roster = screen<RoleScene>();
    ASSERT_NE(roster, nullptr);
    ASSERT_TRUE(data()->setIntValue("tolvane", 0));
    bringIntoView(list(roster->rolePanel, "roleScrollView"), card(roster, 1));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(card(roster, 1), "buyBtn"), "buy"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(alert(), "getMore"), "get more"));
    ShopScence* shop = screen<ShopScence>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(stackDepth(), 2u);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ShopType), 2);
    // Bought in the shop: the roster shows the new balance once the shop closes.
    ASSERT_TRUE(tapAndSettle(buyButton(shop, 110), "stone pack"));
    const std::string stones = data()->getKeyValue("tolvane");
    EXPECT_NE(stones, "0");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(shop->bankPanel, "roleClose"), "close"));
    EXPECT_EQ(screen<RoleScene>(), roster);
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(text(roster->topBar, "stoneNum"), stones);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::TopScene), SceneRoster);
}

TEST_F(ShopTest, AShopOverTheMapClosesBackToIt) {
    launch();
    data()->setTeachingMode(2);
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    LevelScene* map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(testenv::findIn(map->mapPanel, "level1"), "btn"), "node 1"));
    ASSERT_TRUE(data()->setIntValue("keldor", 0));
    engine::Node* items = testenv::findIn(map->preGamePanel, "showlist");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(items->getChildByTag(301), "buyBtn"), "magnet"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(alert(), "getMore"), "get more"));
    ShopScence* shop = screen<ShopScence>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tapAndSettle(buyButton(shop, 101), "gold pack"));
    const std::string gold = data()->getKeyValue("keldor");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(shop->bankPanel, "roleClose"), "close"));
    EXPECT_EQ(screen<LevelScene>(), map);
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(text(map->topBar, "goldNum"), gold);
}

TEST_F(ShopTest, AShopOverALostBattleClosesToANewLevelMap) {
    launch();
    // Past the tutorial: no tip covers the lose overlay's buttons.
    data()->setTeachingMode(15);
    SettingsKeys::setInt(SettingsKeys::ToShop, 0);
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    LevelScene* firstMap = screen<LevelScene>();
    ASSERT_TRUE(tapAndSettle(testenv::findIn(testenv::findIn(firstMap->mapPanel, "level1"), "btn"), "node 1"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(firstMap->preGamePanel, "startBtn"), "start"));
    ASSERT_TRUE(loseBattleByScript());
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentScene), SceneBattle);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(loseOverlay(), "shopBtn"), "lose overlay's shop"));
    ASSERT_NE(screen<ShopScence>(), nullptr);
    EXPECT_EQ(stackDepth(), 2u);
    ASSERT_TRUE(tapAndSettle("roleClose"));
    EXPECT_NE(screen<LevelScene>(), nullptr);
    EXPECT_EQ(battle(), nullptr);
    EXPECT_EQ(stackDepth(), 1u);
}

TEST_F(ShopTest, AShopFromAMenuHasNoWorkingCloseButton) {
    launch();
    ShopScence* shop = openShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shown(shop->bankPanel, "roleClose"));
    EXPECT_FALSE(testenv::tap(testenv::findIn(shop->bankPanel, "roleClose"), "hidden close"));
    EXPECT_EQ(screen<ShopScence>(), shop);
}

}  // namespace
