// The level map and its pre-game panel as a player uses them: every press goes through the
// engine's touch dispatch.

#include <cstdlib>
#include <string>

#include "LevelScene.h"
#include "MenuFixture.h"
#include "SQLiteDB.h"
#include "SaveFailedNotice.h"
#include "ScreenIds.h"
#include "ScreenRefresh.h"
#include "UIScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"

namespace {

using namespace menus;

class LevelSceneTest : public MenuTest {
protected:
    // Home screen, then "Levels".
    LevelScene* openMap() {
        launch();
        data()->setTeachingMode(2);
        EXPECT_TRUE(tapAndSettle("copyBtn"));
        return screen<LevelScene>();
    }
    engine::ui::ScrollView* mapList(LevelScene* map) const {
        return dynamic_cast<engine::ui::ScrollView*>(testenv::findIn(map->mapPanel, "mapList"));
    }
    // The node place named `place` ("level2", "special1") and its button.
    engine::ui::Widget* nodeButton(LevelScene* map, const std::string& place) const {
        return testenv::findIn(testenv::findIn(map->mapPanel, place), "btn");
    }
    std::string text(engine::Node* root, const char* name) const {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(testenv::findIn(root, name));
        return label ? label->getString() : "<none>";
    }
    bool hasArrow(LevelScene* map, const std::string& place) const {
        engine::ui::Widget* button = nodeButton(map, place);
        return button && button->getChildByName("nextLevelArrow");
    }
    int arrows(LevelScene* map) const {
        int count = 0;
        for (engine::Node* place : mapList(map)->getChildren())
            if (engine::ui::Widget* button = testenv::findIn(place, "btn"))
                count += button->getChildByName("nextLevelArrow") ? 1 : 0;
        return count;
    }
    // The buy button of the pre-game card of `itemId`.
    engine::ui::Widget* buyButton(LevelScene* map, int itemId) const {
        engine::Node* list = testenv::findIn(map->preGamePanel, "showlist");
        engine::Node* card = list ? list->getChildByTag(itemId) : nullptr;
        return testenv::findIn(card, "buyBtn");
    }
};

TEST_F(LevelSceneTest, FromHomeToANodeBuyStartWinAndBackToTheMap) {
    launch();
    data()->setTeachingMode(2);
    SettingsKeys::setInt(SettingsKeys::LevelNum, 1);
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    LevelScene* map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(scene()->getChildByTag(SceneLevelMap), map);
    EXPECT_TRUE(hasArrow(map, "level2"));
    EXPECT_EQ(arrows(map), 1);

    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level2"), "node 2"));
    ASSERT_NE(map->preGamePanel, nullptr);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 2);
    EXPECT_EQ(map->contentLayer->getChildByTag(TagSidePanel), map->preGamePanel);
    // The panel covers the map: a node under it cannot be pressed.
    EXPECT_FALSE(testenv::tap(nodeButton(map, "level3"), "node 3 under the panel"));

    // Exactly enough gold: the magnet is bought and the counter shows 0.
    const int magnetPrice = std::atoi(data()->getBankInfoById(301).price.c_str());
    const int ankhPrice = std::atoi(data()->getBankInfoById(302).price.c_str());
    ASSERT_TRUE(data()->setIntValue("keldor", magnetPrice));
    ASSERT_TRUE(tapAndSettle(buyButton(map, 301), "magnet's buy button"));
    EXPECT_EQ(data()->getIntValue("keldor"), 0);
    EXPECT_EQ(data()->getIntValue("magnet"), 1);
    EXPECT_EQ(text(map->topBar, "goldNum"), "0");
    // One gold short: the shortage alert, "TOSHOP" 0, nothing bought.
    ASSERT_TRUE(data()->setIntValue("keldor", ankhPrice - 1));
    SettingsKeys::setInt(SettingsKeys::ToShop, 1);
    ASSERT_TRUE(tapAndSettle(buyButton(map, 302), "ankh's buy button"));
    EXPECT_NE(scene()->getChildByTag(alertTag), nullptr);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToShop), 0);
    EXPECT_EQ(data()->getIntValue("keldor"), ankhPrice - 1);
    EXPECT_EQ(data()->getIntValue("ankh"), 0);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(scene()->getChildByTag(alertTag), "closeBtn"), "alert's close"));
    EXPECT_EQ(scene()->getChildByTag(alertTag), nullptr);

    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start"));
    ASSERT_NE(battle(), nullptr);
    EXPECT_EQ(battle()->levelNumber, 2);
    EXPECT_EQ(stackDepth(), 1u);
    ASSERT_TRUE(winBattleByScript());
    int goldAfterWin = data()->getIntValue("keldor");

    ASSERT_TRUE(tapAndSettle(testenv::findIn(winOverlay(), "backBtn"), "win overlay's back"));
    map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), 2);
    EXPECT_TRUE(testenv::findIn(testenv::findIn(map->mapPanel, "level2"), "star1")->isVisible());
    EXPECT_FALSE(testenv::findIn(testenv::findIn(map->mapPanel, "level2"), "star2")->isVisible());
    EXPECT_TRUE(hasArrow(map, "level3"));
    EXPECT_EQ(arrows(map), 1);
    EXPECT_EQ(text(map->topBar, "goldNum"), std::to_string(goldAfterWin));
}

TEST_F(LevelSceneTest, NodesPlayableLockedAndTheirArrow) {
    // Fresh install: the arrow at node 1 only, no stars.
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(hasArrow(map, "level1"));
    EXPECT_EQ(arrows(map), 1);
    for (int n : {1, 5, 10}) {
        auto* button = dynamic_cast<engine::ui::Button*>(nodeButton(map, "level" + std::to_string(n)));
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << n;
        EXPECT_EQ(button->getTag(), n);
        EXPECT_FALSE(testenv::findIn(testenv::findIn(map->mapPanel, "level" + std::to_string(n)), "star1")->isVisible());
    }
    for (int n : {11, 24}) {
        auto* button = nodeButton(map, "level" + std::to_string(n));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isEnabled()) << n;
        EXPECT_FALSE(button->isBright()) << n;
    }
    // Special nodes count from 1; those before the 9th normal node are playable.
    for (int s = 1; s <= 6; ++s) {
        engine::ui::Widget* button = nodeButton(map, "special" + std::to_string(s));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), s);
        EXPECT_EQ(button->isEnabled(), s <= 3) << s;
    }

    // Stored stars: 3, 2, 1 shown; 0 and values outside 1 to 3 show none. Level 10 cleared:
    // no arrow anywhere, since node 11 is locked.
    const int stars[] = {3, 2, 1, 0, 7, -1};
    for (int n = 1; n <= 6; ++n) SettingsKeys::setLevelStars(n, stars[n - 1]);
    SettingsKeys::setInt(SettingsKeys::LevelNum, 10);
    ASSERT_TRUE(tapAndSettle("homeBtn"));
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(arrows(map), 0);
    const int shown[] = {3, 2, 1, 0, 0, 0};
    for (int n = 1; n <= 6; ++n) {
        engine::Node* node = testenv::findIn(map->mapPanel, "level" + std::to_string(n));
        int visible = 0;
        for (const char* name : {"star1", "star2", "star3"}) visible += testenv::findIn(node, name)->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, shown[n - 1]) << "level " << n;
    }
}

TEST_F(LevelSceneTest, PagingJumpsOnePageAndStopsAtBothEnds) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    engine::ui::ScrollView* list = mapList(map);
    float range = list->getInnerContainerSize().width - list->getContentSize().width;
    ASSERT_TRUE(tapAndSettle("toLeft"));
    EXPECT_EQ(map->mapPage, 0);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0.f);
    const int percent[] = {0, 14, 28, 42, 57, 71, 85, 100};
    for (int page = 1; page <= 8; ++page) {
        ASSERT_TRUE(tapAndSettle("toRight"));
        int expected = page > 7 ? 7 : page;
        EXPECT_EQ(map->mapPage, expected);
        EXPECT_NEAR(list->getInnerContainerPosition().x, -range * percent[expected] / 100.f, 0.5f) << page;
    }
    // On the last page its nodes are on screen and can be pressed; page 0's cannot.
    EXPECT_FALSE(testenv::tap(nodeButton(map, "level1"), "node 1 off screen"));
    ASSERT_TRUE(tapAndSettle("toLeft"));
    EXPECT_EQ(map->mapPage, 6);
}

TEST_F(LevelSceneTest, SpecialNodePlaysItsSpecialLevel) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::SpecialLevel), 0);
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "special1"), "special node 1"));
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::SpecialLevel), 1);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::SpecialLevelNum), 1);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start"));
    ASSERT_NE(battle(), nullptr);
    EXPECT_EQ(battle()->levelNumber, 101);
    EXPECT_TRUE(battle()->levelError.empty()) << battle()->levelError;
}

TEST_F(LevelSceneTest, AfterASpecialNodeANormalNodeStillPlaysItsOwnLevel) {
    LevelScene* map = openMap();
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "special1"), "special node 1"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "closeBtn"), "close"));
    EXPECT_EQ(map->preGamePanel, nullptr);
    EXPECT_EQ(map->contentLayer->getChildByTag(TagSidePanel), nullptr);
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level3"), "node 3"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start"));
    ASSERT_NE(battle(), nullptr);
    EXPECT_EQ(battle()->levelNumber, 3);
}

TEST_F(LevelSceneTest, AShopOverTheMapPopsBackAndRedrawsTheCounters) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    // Until the shop exists, a plain scene stands in for it.
    engine::Director::getInstance()->pushScene(engine::Scene::create());
    frames(2);
    SettingsKeys::setInt(SettingsKeys::TopScene, 0);
    ASSERT_TRUE(data()->setIntValue("keldor", 1234));
    ASSERT_TRUE(data()->setIntValue("tolvane", 56));
    ScreenRefresh::popAndRefreshCurrentScreen();
    EXPECT_EQ(screen<LevelScene>(), map);
    EXPECT_EQ(text(map->topBar, "goldNum"), "1234");
    EXPECT_EQ(text(map->topBar, "stoneNum"), "56");
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::TopScene), SceneLevelMap);
}

TEST_F(LevelSceneTest, APurchaseThatCannotBeStoredChangesNothingAndSaysSo) {
    LevelScene* map = openMap();
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
    ASSERT_TRUE(data()->setIntValue("keldor", 600));
    // The item count cannot be written: the payment must not land either.
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery(
        "create trigger noMagnet before update on keyValue when new.key = 'magnet' begin select raise(abort, 'full disk'); end;");
    ASSERT_TRUE(tapAndSettle(buyButton(map, 301), "magnet's buy button"));
    EXPECT_EQ(data()->getIntValue("keldor"), 600);
    EXPECT_EQ(data()->getIntValue("magnet"), 0);
    EXPECT_NE(scene()->getChildByName(SaveFailedNotice::Name), nullptr);
    EXPECT_NE(text(map->topBar, "goldNum"), "100");
}

TEST_F(LevelSceneTest, PreGameCardShowsTheChosenInsectAndTheItemsForSale) {
    LevelScene* map = openMap();
    SettingsKeys::setInt(SettingsKeys::CurrentInsect, 2);
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
    const SInsectInfo& insect = data()->getInsectInfo()[2];
    EXPECT_EQ(text(map->preGamePanel, "roleName"), insect.gotNum >= 15 ? insect.supperName : insect.nickName);
    // Items above 300 get a card each, the first at the bottom.
    engine::Node* list = testenv::findIn(map->preGamePanel, "showlist");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getChildrenCount(), 4u);
    for (int id = 301; id <= 304; ++id) {
        engine::Node* card = list->getChildByTag(id);
        ASSERT_NE(card, nullptr) << id;
        EXPECT_FLOAT_EQ(card->getPositionY(), (id - 301) * 72.f + 4.f);
        EXPECT_EQ(text(card, "price"), data()->getBankInfoById(id).price);
    }
    // The panel rests 6 px above its target, 95 on every screen.
    EXPECT_NEAR(map->preGamePanel->getPositionY(), 101.f, 0.5f);
}

}  // namespace
