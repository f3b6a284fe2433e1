// The level map and its pre-game panel as a player uses them: every press goes through the
// engine's touch dispatch.

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "LevelScene.h"
#include "MenuFixture.h"
#include "ProgressNotice.h"
#include "SQLiteDB.h"
#include "ScreenIds.h"
#include "ScreenRefresh.h"
#include "UIScene.h"
#include "GameOverScene.h"
#include "InsectLook.h"
#include "engine/AudioPlayer.h"
#include "engine/FileUtils.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextBMFont.h"

namespace {

using namespace menus;

// Drives the level map from the home screen by taps and checks the widgets, the stored settings,
// the database values and the depth of the scene stack. Most tests go through openMap, press a
// node to open the pre-game panel, then buy, close or start a battle from it. The panel pointer is
// null once the panel is closed. The map pointer survives screens pushed over it (shop, roster),
// but has to be fetched again after going home or through a battle, since those replace the map.
class LevelSceneTest : public MenuTest {
protected:
    // Home screen, then "Levels".
    LevelScene* openMap() {
        launch();
        data()->setTeachingMode(2);
        // ASSERT_TRUE returns without a value, so it cannot be used in a function that returns a
        // pointer. EXPECT_TRUE only records a failed press, which is why callers check the
        // returned map themselves.
        EXPECT_TRUE(tapAndSettle("copyBtn"));
        return screen<LevelScene>();
    }
    engine::ui::ScrollView* mapList(LevelScene* map) const {
        return dynamic_cast<engine::ui::ScrollView*>(testenv::findIn(map->mapPanel, "mapList"));
    }
    // The node place named `place` ("level2", "special1") and its button.
    engine::ui::Widget* nodeButton(LevelScene* map, const std::string& place) const {
        // Every place names its button "btn", so the search is narrowed to the place first; a
        // search for "btn" from the whole map could not tell the nodes apart.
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
    // Counts over every place, special ones included, and skips children without a button.
    // Together with hasArrow it proves that the arrow is on the expected node and nowhere else:
    // hasArrow for "level2" plus a count of 1.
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
        // Cards are tagged with their item id, so 301 finds the magnet's card whatever its
        // position in the list.
        engine::Node* card = list ? list->getChildByTag(itemId) : nullptr;
        return testenv::findIn(card, "buyBtn");
    }
};

TEST_F(LevelSceneTest, FromHomeToANodeBuyStartWinAndBackToTheMap) {
    launch();
    data()->setTeachingMode(2);
    // The cleared level has to be stored between launch and the press that opens the map, so the
    // steps of openMap are written out here. With level 1 cleared, the arrow belongs on node 2.
    SettingsKeys::setInt(SettingsKeys::LevelNum, 1);
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    LevelScene* map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    // A depth of 1 shows that the map took the place of the home screen instead of being pushed
    // over it.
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
    // Prices are kept as text. Reading them from the same data as the shop cards keeps the
    // "exactly enough" and "one short" amounts right when a price changes.
    const int ankhPrice = std::atoi(data()->getBankInfoById(302).price.c_str());
    ASSERT_TRUE(data()->setIntValue("keldor", magnetPrice));
    ASSERT_TRUE(tapAndSettle(buyButton(map, 301), "magnet's buy button"));
    EXPECT_EQ(data()->getIntValue("keldor"), 0);
    EXPECT_EQ(data()->getIntValue("magnet"), 1);
    EXPECT_EQ(text(map->topBar, "goldNum"), "0");
    // One gold short: the shortage alert, "TOSHOP" 0, nothing bought.
    ASSERT_TRUE(data()->setIntValue("keldor", ankhPrice - 1));
    // Set to 1 first, so that the 0 found after the press proves the refused purchase wrote it; a
    // value that was 0 all along would prove nothing.
    SettingsKeys::setInt(SettingsKeys::ToShop, 1);
    ASSERT_TRUE(tapAndSettle(buyButton(map, 302), "ankh's buy button"));
    // The alert hangs on the running scene and not on the map, so it is looked up from scene().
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
    // Read after the win and before going back, so the amount includes whatever the battle paid
    // and is exactly what the new map has to show.
    int goldAfterWin = data()->getIntValue("keldor");

    ASSERT_TRUE(tapAndSettle(testenv::findIn(winOverlay(), "backBtn"), "win overlay's back"));
    // The battle replaced the map, so the old pointer must not be used from here on; this is a new
    // map that has read the stored result.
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
    // With nothing cleared, nodes 1 to 10 can be pressed and 11 is the first locked one. The
    // button's tag carries the level number, so it is checked along with the state.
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
        // Disabled and dimmed are separate states of a button, so a locked node is checked for
        // both.
        EXPECT_FALSE(button->isBright()) << n;
    }
    // Special nodes count from 1; those before the 9th normal node are playable.
    for (int s = 1; s <= 6; ++s) {
        engine::ui::Widget* button = nodeButton(map, "special" + std::to_string(s));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->getTag(), s);
        EXPECT_EQ(button->isEnabled(), s <= 3) << s;
        // A locked special node hides its label and star; a playable one keeps its layout's.
        engine::Node* node = testenv::findIn(map->mapPanel, "special" + std::to_string(s));
        EXPECT_EQ(testenv::findIn(node, "Num")->isVisible(), s <= 3) << s;
        EXPECT_EQ(testenv::findIn(node, "star1")->isVisible(), s <= 3) << s;
    }

    // Stored stars: 3, 2, 1 shown; 0 and values outside 1 to 3 show none. Level 10 cleared:
    // no arrow anywhere, since node 11 is locked.
    // A locked node shows no star whatever is stored.
    const int stars[] = {3, 2, 1, 0, 7, -1};
    for (int n = 1; n <= 6; ++n) SettingsKeys::setLevelStars(n, stars[n - 1]);
    SettingsKeys::setLevelStars(11, 3);
    SettingsKeys::setInt(SettingsKeys::LevelNum, 10);
    // The stars and the cleared level were written while the map was open. Going home and back
    // builds a map that reads them.
    ASSERT_TRUE(tapAndSettle("homeBtn"));
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(arrows(map), 0);
    const int shown[] = {3, 2, 1, 0, 0, 0};
    for (int n = 1; n <= 6; ++n) {
        engine::Node* node = testenv::findIn(map->mapPanel, "level" + std::to_string(n));
        // Only the number of visible stars is compared: a stored 2 has to show two, while a stored
        // 7 or -1 has to show none.
        int visible = 0;
        for (const char* name : {"star1", "star2", "star3"}) visible += testenv::findIn(node, name)->isVisible() ? 1 : 0;
        EXPECT_EQ(visible, shown[n - 1]) << "level " << n;
    }
    for (const char* name : {"star1", "star2", "star3"})
        EXPECT_FALSE(testenv::findIn(testenv::findIn(map->mapPanel, "level11"), name)->isVisible()) << name;
}

TEST_F(LevelSceneTest, PagingJumpsOnePageAndStopsAtBothEnds) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    engine::ui::ScrollView* list = mapList(map);
    // The distance the content can travel: its full width less the width of the view. The
    // container's x runs from 0 on the first page down to -range on the last.
    float range = list->getInnerContainerSize().width - list->getContentSize().width;
    ASSERT_TRUE(tapAndSettle("toLeft"));
    EXPECT_EQ(map->mapPage, 0);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0.f);
    // Whole percents of the way for pages 0 to 7, as page * 100 / 7 rounded down: page 3 gives 300
    // / 7 = 42, page 7 gives 100.
    const int percent[] = {0, 14, 28, 42, 57, 71, 85, 100};
    // Eight presses for seven steps: the eighth has to leave the map on page 7.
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
    // Special levels have numbers of their own in the battle: special node 1 runs as level 101,
    // not as level 1.
    EXPECT_EQ(battle()->levelNumber, 101);
    EXPECT_TRUE(battle()->levelError.empty()) << battle()->levelError;
}

TEST_F(LevelSceneTest, AfterASpecialNodeANormalNodeStillPlaysItsOwnLevel) {
    LevelScene* map = openMap();
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "special1"), "special node 1"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "closeBtn"), "close"));
    EXPECT_EQ(map->preGamePanel, nullptr);
    EXPECT_EQ(map->contentLayer->getChildByTag(TagSidePanel), nullptr);
    // The special node stored its choice when it was pressed, and closing the panel started
    // nothing. If pressing node 3 did not override that choice, the battle would open a special
    // level instead of level 3.
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level3"), "node 3"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start"));
    ASSERT_NE(battle(), nullptr);
    EXPECT_EQ(battle()->levelNumber, 3);
}

TEST_F(LevelSceneTest, AShopPushedByTheShortageAlertPopsBackToTheSameMapAndRedrawsIt) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
    // Emptied after the panel opened, so the purchase has to look at the stored gold at the moment
    // of the press.
    ASSERT_TRUE(data()->setIntValue("keldor", 0));
    ASSERT_TRUE(tapAndSettle(buyButton(map, 301), "magnet's buy button"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(scene()->getChildByTag(alertTag), "getMore"), "alert's getMore"));
    ASSERT_NE(scene()->getChildByTag(SceneShop), nullptr);
    EXPECT_EQ(stackDepth(), 2u);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::TopScene), SceneShop);
    // Gold earned meanwhile shows on the map once the shop closes.
    ASSERT_TRUE(data()->setIntValue("keldor", 1234));
    ASSERT_TRUE(data()->setIntValue("tolvane", 56));
    ASSERT_TRUE(testenv::tap("roleClose"));
    // The same pointer as before the shop shows that the map was kept below it and not rebuilt,
    // which is also why the panel is still open at the end.
    EXPECT_EQ(screen<LevelScene>(), map);
    EXPECT_EQ(stackDepth(), 1u);
    EXPECT_EQ(text(map->topBar, "goldNum"), "1234");
    EXPECT_EQ(text(map->topBar, "stoneNum"), "56");
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::TopScene), SceneLevelMap);
    EXPECT_NE(map->preGamePanel, nullptr);
}

TEST_F(LevelSceneTest, ThePushedRosterClosesBackToTheOpenPanelWithTheInsectChosenThere) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    SInsectInfo* insects = data()->getInsectInfo();
    // Written through the pointer straight into the rows the game holds in memory, which makes the
    // second insect an owned one. It has to happen before the roster opens.
    insects[1].gotNum = 1;
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
    EXPECT_EQ(text(map->preGamePanel, "roleName"), insects[0].nickName);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "changeRole"), "change insect"));
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ShowRole), 1);
    EXPECT_EQ(stackDepth(), 2u);
    auto* roster = dynamic_cast<engine::ui::ScrollView*>(testenv::findInScene("roleScrollView"));
    ASSERT_NE(roster, nullptr);
    // Roster cards are tagged with the row index from 0, so tag 1 is the second card and matches
    // insects[1].
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->getInnerContainer()->getChildByTag(1), "roleNodeBg"), "card 2"));
    ASSERT_TRUE(testenv::tap("roleClose"));
    EXPECT_EQ(screen<LevelScene>(), map);
    EXPECT_EQ(stackDepth(), 1u);
    ASSERT_NE(map->preGamePanel, nullptr);
    // The name is looked up again through map->preGamePanel after the roster closes, because the
    // panel has to show the new choice and not the insect it was opened with.
    EXPECT_EQ(text(map->preGamePanel, "roleName"), insects[1].nickName);
    // The map is live again: its panel starts the battle.
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start"));
    EXPECT_NE(battle(), nullptr);
}

TEST_F(LevelSceneTest, APurchaseThatCannotBeStoredChangesNothingAndSaysSo) {
    LevelScene* map = openMap();
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
    ASSERT_TRUE(data()->setIntValue("keldor", 600));
    // The item count cannot be written: the payment must not land either.
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery(
        "create trigger noMagnet before update on keyValue when new.key = 'magnet' begin select raise(abort, 'full disk'); end;");
    // The 600 gold was stored after the map was drawn, so the counter may still show an older
    // amount. The check is therefore against the text before the press: a failed purchase must
    // leave it alone.
    const std::string shown = text(map->topBar, "goldNum");
    ASSERT_TRUE(tapAndSettle(buyButton(map, 301), "magnet's buy button"));
    // In SQLite, raise(abort) undoes only the statement that failed. A payment written earlier in
    // the same transaction disappears only if the purchase rolls the whole transaction back.
    EXPECT_EQ(data()->getIntValue("keldor"), 600);
    EXPECT_EQ(data()->getIntValue("magnet"), 0);
    EXPECT_NE(scene()->getChildByName(ProgressNotice::NodeName), nullptr);
    EXPECT_EQ(text(map->topBar, "goldNum"), shown);
}

TEST_F(LevelSceneTest, PreGameCardShowsTheChosenInsectAndTheItemsForSale) {
    LevelScene* map = openMap();
    // Has to be stored before the node is pressed, since the panel shows the insect chosen at the
    // time it opens.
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
        // Cards are 72 apart, starting at 4: item 301 is at 4, 302 at 76, 303 at 148 and 304 at
        // 220.
        EXPECT_FLOAT_EQ(card->getPositionY(), (id - 301) * 72.f + 4.f);
        EXPECT_EQ(text(card, "price"), data()->getBankInfoById(id).price);
    }
    // The panel rests 6 px above its target, 95 on every screen.
    EXPECT_NEAR(map->preGamePanel->getPositionY(), 101.f, 0.5f);
}

// The insect card of the panel for one insect row as the test sets it in memory.
struct CardCase {
    const char* what;
    // Goes into gotNum; 0 stands for an insect that is not owned.
    int level;
    // Skill ids for slots 1 to 4; 0 is an empty slot, whose icon is hidden.
    int skills[4];
    // Expected per icon: shown, white, the icon whose layout place it takes (1-4), and the
    // slot's level afterwards in memory.
    bool shown[4];
    // White means the skill's unlock level has been reached, the level itself included. At level
    // 3, 207 (2), 209 (3) and 211 (1) are white and 212 (8) is grey.
    bool white[4];
    // Each icon moves up by the number of empty slots before it, hidden icons too. With slots 2
    // and 3 empty, icon 3 has one gap before it and takes place 2; icon 4 has two and also takes
    // place 2.
    int place[4];
    // Opening the panel raises a reached skill's slot from 0 to 1 and leaves the others at 0.
    int levelAfter[4];
    bool secondName;
};

TEST_F(LevelSceneTest, PreGameCardNamesTintsAndPlacesTheSkillsOfTheChosenInsect) {
    // Unlock levels: 207 at 2, 209 at 3, 212 at 8, 211 at 1.
    const CardCase cases[] = {
        {"not owned", 0, {207, 209, 212, 211}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 2, 3, 4}, {0, 0, 0, 0}, false},
        {"level 3", 3, {207, 209, 212, 211}, {1, 1, 1, 1}, {1, 1, 0, 1}, {1, 2, 3, 4}, {1, 1, 0, 1}, false},
        {"level 15", 15, {207, 209, 212, 211}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 2, 3, 4}, {1, 1, 1, 1}, true},
        {"first slot empty", 3, {0, 209, 212, 211}, {0, 1, 1, 1}, {0, 1, 0, 1}, {1, 1, 2, 3}, {0, 1, 0, 1}, false},
        {"two empty in a row", 3, {207, 0, 0, 211}, {1, 0, 0, 1}, {1, 0, 0, 1}, {1, 2, 2, 2}, {1, 0, 0, 1}, false},
    };
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    const int row = 4;
    SettingsKeys::setInt(SettingsKeys::CurrentInsect, row);
    // A separate copy of the layout gives the icons' original positions, since the opened panel
    // may already have moved its own.
    engine::Node* layout = engine::ui::loadLayout(LevelScene::PreGameLayout);
    engine::Vec2 home[4];
    for (int k = 0; k < 4; ++k) home[k] = testenv::findIn(layout, "skill" + std::to_string(k + 1))->getPosition();
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.what);
        SInsectInfo& insect = data()->getInsectInfo()[row];
        insect.gotNum = c.level;
        for (int k = 0; k < 4; ++k) {
            InsectLook::slotSkill(insect, k + 1) = c.skills[k];
            // Reset for each case, because the panel of the case before may have raised these same
            // slots to 1.
            InsectLook::slotLevel(insect, k + 1) = 0;
        }
        ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
        ASSERT_NE(map->preGamePanel, nullptr);
        EXPECT_EQ(text(map->preGamePanel, "roleName"), c.secondName ? insect.supperName : insect.nickName);
        for (int k = 0; k < 4; ++k) {
            engine::ui::Widget* icon = testenv::findIn(map->preGamePanel, "skill" + std::to_string(k + 1));
            EXPECT_EQ(icon->isVisible(), c.shown[k]) << "icon " << k + 1;
            if (c.shown[k]) {
                // The red channel is enough to tell the two tints apart: 255 for white, 100 for
                // grey.
                EXPECT_EQ(icon->getColor().r, c.white[k] ? 255 : 100) << "icon " << k + 1;
            }
            EXPECT_EQ(icon->getPosition(), home[c.place[k] - 1]) << "icon " << k + 1;
            EXPECT_EQ(InsectLook::slotLevel(insect, k + 1), c.levelAfter[k]) << "slot " << k + 1;
        }
        // Not owned reads as level 2 on the bars.
        const double step = c.level > 0 ? c.level - 1 : 1;
        auto* mass = dynamic_cast<engine::ui::LoadingBar*>(testenv::findIn(map->preGamePanel, "mBar"));
        ASSERT_NE(mass, nullptr);
        EXPECT_FLOAT_EQ(mass->getPercent(), float((insect.m + insect.ma * step) / 11 * 100));
        // The panel reads the insect when it opens, so it has to be closed before the next case
        // changes the row.
        ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "closeBtn"), "close"));
        ASSERT_EQ(map->preGamePanel, nullptr);
    }
}

TEST_F(LevelSceneTest, APearlBoughtWithTheLastStonesRedrawsTheCountersButNotThePearlCount) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    const int price = std::atoi(data()->getBankInfoById(304).price.c_str());
    ASSERT_TRUE(data()->setIntValue("tolvane", price));
    // The pearl is paid in stones, so this gold has to come through the purchase unchanged.
    ASSERT_TRUE(data()->setIntValue("keldor", 70));
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
    ASSERT_TRUE(tapAndSettle(buyButton(map, 304), "pearl's buy button"));
    EXPECT_EQ(data()->getIntValue("pearl"), 1);
    EXPECT_EQ(data()->getIntValue("tolvane"), 0);
    EXPECT_EQ(text(map->topBar, "stoneNum"), "0");
    EXPECT_EQ(text(map->topBar, "goldNum"), "70");
    EXPECT_EQ(text(map->mapPanel, "fruitNum"), "0");
    // Shown from the next map on.
    ASSERT_TRUE(tapAndSettle("homeBtn"));
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    ASSERT_NE(screen<LevelScene>(), nullptr);
    EXPECT_EQ(text(screen<LevelScene>()->mapPanel, "fruitNum"), "1");
}

TEST_F(LevelSceneTest, EveryMapAndPanelButtonClicksOnceOnItsEndedTouch) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(data()->setIntValue("keldor", 5000));
    auto* audio = engine::AudioPlayer::getInstance();
    auto press = [&](engine::ui::Widget* widget, const char* what, std::size_t clicks = 1) {
        // Cleared before each press, so the comparison covers this press alone: exactly the
        // expected number of clicks and no other effect.
        audio->clearHistory();
        // A failed ASSERT inside the lambda leaves only the lambda; the test goes on with its next
        // press.
        ASSERT_TRUE(tapAndSettle(widget, what));
        EXPECT_EQ(audio->getPlayedEffects(), std::vector<std::string>(clicks, "music/button.mp3")) << what;
    };
    // The bottom bar; each screen it leads to has a way back to the map. The shop opens its
    // first page as if its tab were pressed, with that tab's own click.
    for (const char* bottom : {"homeBtn", "roleBtn", "shopBtn"}) {
        // The map is fetched anew in each round because the previous button replaced it. The
        // std::string makes this a comparison of text, not of pointers.
        press(testenv::findIn(screen<LevelScene>()->bottomBar, bottom), bottom, bottom == std::string("shopBtn") ? 2 : 1);
        EXPECT_EQ(screen<LevelScene>(), nullptr) << bottom;
        ASSERT_TRUE(tapAndSettle("copyBtn"));
        ASSERT_NE(screen<LevelScene>(), nullptr);
    }
    map = screen<LevelScene>();
    press(testenv::findInScene("toRight"), "toRight");
    press(testenv::findInScene("toLeft"), "toLeft");
    press(nodeButton(map, "special1"), "special node");
    press(buyButton(map, 301), "buy");
    press(testenv::findIn(map->preGamePanel, "closeBtn"), "close");
    press(nodeButton(map, "level1"), "node");
    press(testenv::findIn(map->preGamePanel, "startBtn"), "start");
    EXPECT_NE(battle(), nullptr);
}

TEST_F(LevelSceneTest, TheLoseOverlaysBackLeadsToTheMap) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start"));
    GameScene* game = battle();
    ASSERT_NE(game, nullptr);
    // Waits for the battle to leave its ready state; the limit of 600 frames keeps a battle that
    // never starts from hanging the test.
    for (int i = 0; i < 600 && game->battleState == BattleReady; ++i) frames(1);
    GameOverScene* lost = nullptr;
    for (int i = 0; i < 1200 && !lost; ++i) {
        // One throw to the left every 20 frames, as long as there is a player, until the lose
        // overlay turns up among the battle's children.
        if (i % 20 == 0 && game->player) throwLeft(game->player);
        frames(1);
        for (engine::Node* child : game->getChildren())
            if (auto* found = dynamic_cast<GameOverScene*>(child)) lost = found;
    }
    ASSERT_NE(lost, nullptr);
    frames(20);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(lost, "backBtn"), "lose overlay's back"));
    EXPECT_NE(screen<LevelScene>(), nullptr);
    EXPECT_EQ(stackDepth(), 1u);
}

TEST_F(LevelSceneTest, APanelLayoutWithoutSomeControlsSaysWhichAndLeavesThemOut) {
    LevelScene* map = openMap();
    ASSERT_NE(map, nullptr);
    // A copy of the panel's layout without its start button and its density bar, found first.
    const std::string folder = m_dataDir + "broken/";
    std::filesystem::create_directories(folder);
    std::string layout = engine::FileUtils::getInstance()->getStringFromFile(LevelScene::PreGameLayout);
    // The quotes are part of the search, so only a whole name matches and not the end of a longer
    // one. Swapping one quoted name for another keeps the JSON valid.
    for (const char* name : {"\"startBtn\"", "\"mBar\""}) {
        std::size_t at = layout.find(name);
        ASSERT_NE(at, std::string::npos) << name;
        layout.replace(at, std::strlen(name), "\"gone\"");
    }
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the panel loads it.
    std::ofstream(folder + LevelScene::PreGameLayout) << layout;
    // The folder comes first, so its copy of the panel layout is found before the regular one;
    // other files still come from "height_960".
    engine::FileUtils::getInstance()->setSearchPaths({folder, "height_960"});
    // Emptied so that the count below covers the lines of this panel only. Exactly 2 means that no
    // other control was reported.
    m_log.clear();
    ASSERT_TRUE(tapAndSettle(nodeButton(map, "level1"), "node 1"));
    ASSERT_NE(map->preGamePanel, nullptr);
    int missing = 0;
    for (const std::string& line : m_log) missing += line.find("PreGame.json has no widget") != std::string::npos;
    EXPECT_EQ(missing, 2);
    EXPECT_TRUE(logContains("PreGame.json has no widget \"startBtn\": that control is left out"));
    EXPECT_TRUE(logContains("PreGame.json has no widget \"mBar\": that control is left out"));
    // The rest of the panel works.
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "closeBtn"), "close"));
    EXPECT_EQ(map->preGamePanel, nullptr);
}

}  // namespace
