// The insect roster and its skill panel as a player uses them: every press goes through the
// engine's touch dispatch, and purchases are checked both on screen and in the stored file.

#include "CatalogueValue.h"
#include "InsectLook.h"
#include "LevelScene.h"
#include "ProgressNotice.h"
#include "RosterFixture.h"
#include "RosterPurchase.h"
#include "SQLiteDB.h"
#include "ScreenIds.h"
#include "UIScene.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/LoadingBar.h"

namespace {

using namespace menus;
using engine::ui::Widget;

class RoleSceneTest : public RosterTest {
protected:
    Widget* skillIcon(engine::Node* root, int slot) const { return testenv::findIn(root, "skill" + std::to_string(slot)); }
    // Opens the skill panel of card `row` and lets it come to rest.
    engine::ui::Widget* openSkills(RoleScene* roster, int row) {
        EXPECT_TRUE(tapAndSettle(onCard(roster, row, "toSkillDesc"), "card's skills"));
        return roster->skillPanel;
    }
    static float bar(engine::Node* root, const char* name) {
        auto* found = dynamic_cast<engine::ui::LoadingBar*>(testenv::findIn(root, name));
        return found ? found->getPercent() : -1.f;
    }
};

struct CardCase {
    int row;
    int level;
    int step;  // the level step the bars use
    bool secondLook;
};

TEST_F(RoleSceneTest, ACardsNameBarsAndPriceFollowItsLevel) {
    const CardCase cases[] = {
        {2, 0, 1, false},    // not owned: the bars of level 2, the stone price
        {3, 1, 0, false},    // the bars of the base values, the first raise's gold
        {4, 14, 13, false},  // the first name up to level 14
        {5, 15, 14, true},   // the second from level 15 on
    };
    RoleScene* roster = openRoster([&cases](SInsectInfo* insects) {
        for (const CardCase& c : cases) insects[c.row].gotNum = c.level;
        // The stored choice names an insect not owned: no card carries the flag.
        SettingsKeys::setInt(SettingsKeys::CurrentInsect, 2);
    });
    ASSERT_NE(roster, nullptr);
    for (const CardCase& c : cases) {
        SCOPED_TRACE(c.row);
        const SInsectInfo& insect = roster->insectTable[c.row];
        engine::Node* found = card(roster, c.row);
        EXPECT_EQ(text(found, "roleLevel"), std::to_string(c.level));
        EXPECT_EQ(text(found, "roleName"), c.secondLook ? insect.supperName : insect.nickName);
        EXPECT_FLOAT_EQ(bar(found, "mBar"), float((insect.m + insect.ma * c.step) / 11 * 100));
        EXPECT_FLOAT_EQ(bar(found, "vBar"), float((insect.v0 + insect.va * c.step) / 65 * 100));
        EXPECT_FLOAT_EQ(bar(found, "fBar"), float((insect.friction + insect.fa * c.step) / 38 * 100));
        const int price = c.level == 0 ? insect.price : RosterPurchase::levelUpCost(insect, c.level);
        EXPECT_EQ(text(found, "price"), std::to_string(price));
    }
    for (int row = 0; row < 8; ++row) EXPECT_FALSE(shown(card(roster, row), "outFlag")) << row;
    // Level 0 activates nothing, even a skill that unlocks at level 1.
    const SInsectInfo& ant = roster->insectTable[2];
    ASSERT_EQ(data()->getSkillInfoById(ant.skill1).allowLevel, 1) << "the seed's first army-ant skill unlocks at level 1";
    EXPECT_EQ(ant.lvSkill1, 0);
    EXPECT_EQ(skillIcon(card(roster, 2), 1)->getColor(), engine::Color3B(100, 100, 100));
}

TEST_F(RoleSceneTest, NoSeedInsectOverfillsABarUpToTheTopLevel) {
    launch();
    for (int row = 0; row < 8; ++row) {
        for (int level : {0, 1, RosterPurchase::kTopLevel}) {
            SInsectInfo insect = data()->getInsectInfo()[row];
            insect.gotNum = level;
            const InsectLook::StatBars bars = InsectLook::statBars(insect);
            for (double percent : {bars.mass, bars.speed, bars.friction}) {
                EXPECT_GT(percent, 0.0) << "row " << row << " level " << level;
                EXPECT_LE(percent, 100.0) << "row " << row << " level " << level;
            }
        }
    }
}

struct BarCase {
    bool fromShop;
    const char* button;
    std::size_t clicks;  // counting the shop's own page-tab click at its set-up
    int sceneId;         // the screen shown afterwards; 0: the home screen
    int toShop, showRole;  // the keys afterwards (set to 7 before the press)
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << (c.fromShop ? "shop " : "roster ") << c.button; }

TEST_F(RoleSceneTest, BottomBarsOfTheRosterAndTheShop) {
    const BarCase cases[] = {
        {false, "roleBtn", 0, SceneRoster, 7, 7},    // nothing at all
        {false, "shopBtn", 1, SceneShop, 1, 7},      // no click of its own
        {false, "homeBtn", 1, 0, 7, 7},
        {false, "copyBtn", 1, SceneLevelMap, 7, 7},
        {true, "shopBtn", 0, SceneShop, 7, 7},       // nothing at all
        {true, "roleBtn", 1, SceneRoster, 7, 0},
        {true, "homeBtn", 1, 0, 7, 7},
        {true, "copyBtn", 1, SceneLevelMap, 7, 7},
    };
    launch();
    for (const BarCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c));
        engine::Director::getInstance()->replaceScene(UIScene::createScene());
        frames(2);
        ASSERT_TRUE(tapAndSettle(c.fromShop ? "shopBtn" : "roleBtn"));
        engine::Node* before = scene()->getChildByTag(c.fromShop ? SceneShop : SceneRoster);
        ASSERT_NE(before, nullptr);
        SettingsKeys::setInt(SettingsKeys::ToShop, 7);
        SettingsKeys::setInt(SettingsKeys::ShowRole, 7);
        engine::AudioPlayer::getInstance()->clearHistory();
        ASSERT_TRUE(testenv::tap(testenv::findIn(before, c.button), c.button));
        EXPECT_EQ(clicks(), c.clicks);
        frames(40);
        if (c.sceneId == 0)
            EXPECT_NE(screen<UIScene>(), nullptr);
        else
            EXPECT_NE(scene()->getChildByTag(c.sceneId), nullptr);
        if (c.sceneId == (c.fromShop ? SceneShop : SceneRoster)) {
            EXPECT_EQ(scene()->getChildByTag(c.sceneId), before) << "the same screen stays";
        }
        EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToShop), c.toShop);
        EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ShowRole), c.showRole);
        EXPECT_EQ(stackDepth(), 1u);
    }
}

TEST_F(RoleSceneTest, BuyingAnInsectTakesExactlyItsPriceInStonesAndShowsThePopup) {
    RoleScene* roster = openRoster();
    ASSERT_NE(roster, nullptr);
    const SInsectInfo& ladybird = roster->insectTable[1];
    EXPECT_EQ(text(card(roster, 1), "roleLevel"), "0");
    EXPECT_EQ(text(card(roster, 1), "price"), std::to_string(ladybird.price));
    EXPECT_FALSE(shown(card(roster, 1), "outFlag"));

    // One stone short: the alert, "TOSHOP" 0, nothing bought.
    ASSERT_TRUE(data()->setIntValue("tolvane", ladybird.price - 1));
    SettingsKeys::setInt(SettingsKeys::ToShop, 1);
    ASSERT_TRUE(tapAndSettle(onCard(roster, 1, "buyBtn"), "buy"));
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToShop), 0);
    EXPECT_EQ(data()->getIntValue("tolvane"), ladybird.price - 1);
    EXPECT_EQ(ladybird.gotNum, 0);
    EXPECT_EQ(stored("select gotNum from insectInfo where insectId=2"), "0");
    EXPECT_EQ(roster->getChildByTag(TagGotInsect), nullptr);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(alert(), "closeBtn"), "alert's close"));

    // Exactly the price: bought, 0 stones left, the popup grows in over everything.
    ASSERT_TRUE(data()->setIntValue("tolvane", ladybird.price));
    ASSERT_TRUE(testenv::tap(onCard(roster, 1, "buyBtn"), "buy"));
    engine::Node* popupLayer = roster->getChildByTag(TagGotInsect);
    ASSERT_NE(popupLayer, nullptr);
    EXPECT_EQ(popupLayer->getLocalZOrder(), TagGotInsect);
    engine::Node* popup = popupLayer->getChildren().front();
    EXPECT_FLOAT_EQ(popup->getScaleX(), 0.2f);
    frames(15);
    EXPECT_FLOAT_EQ(popup->getScaleX(), 1.f);
    EXPECT_EQ(data()->getIntValue("tolvane"), 0);
    EXPECT_EQ(storedValue("tolvane"), "0");
    EXPECT_EQ(ladybird.gotNum, 1);
    EXPECT_EQ(stored("select gotNum from insectInfo where insectId=2"), "1");
    EXPECT_EQ(text(popup, "roleName"),
              data()->getKeyValue("congratulation") + ladybird.nickName + data()->getKeyValue("tanHao"));
    EXPECT_EQ(text(roster->topBar, "stoneNum"), "0");
    // The card now offers the first raise, in gold.
    EXPECT_EQ(text(card(roster, 1), "roleLevel"), "1");
    EXPECT_EQ(text(card(roster, 1), "price"), std::to_string(RosterPurchase::levelUpCost(ladybird, 1)));

    // The popup's button closes it without a click.
    engine::AudioPlayer::getInstance()->clearHistory();
    ASSERT_TRUE(tapAndSettle(testenv::findIn(popup, "btn"), "popup's button"));
    EXPECT_EQ(roster->getChildByTag(TagGotInsect), nullptr);
    EXPECT_EQ(clicks(), 0u);
}

TEST_F(RoleSceneTest, RaisingFrom29To30DisablesAndHidesTheButton) {
    RoleScene* roster = openRoster([](SInsectInfo* insects) { insects[0].gotNum = 29; });
    ASSERT_NE(roster, nullptr);
    const SInsectInfo& beetle = roster->insectTable[0];
    const int cost = RosterPurchase::levelUpCost(beetle, 29);
    EXPECT_EQ(text(card(roster, 0), "price"), std::to_string(cost));
    ASSERT_TRUE(data()->setIntValue("keldor", cost));
    ASSERT_TRUE(tapAndSettle(onCard(roster, 0, "buyBtn"), "raise"));
    EXPECT_EQ(beetle.gotNum, 30);
    EXPECT_EQ(stored("select gotNum from insectInfo where insectId=1"), "30");
    EXPECT_EQ(data()->getIntValue("keldor"), 0);
    // The second name and picture from level 15 on.
    EXPECT_EQ(text(card(roster, 0), "roleName"), beetle.supperName);
    Widget* buy = onCard(roster, 0, "buyBtn");
    EXPECT_FALSE(buy->isEnabled());
    EXPECT_FALSE(buy->isBright());
    EXPECT_FALSE(buy->isTouchEnabled());
    EXPECT_FALSE(shown(buy, "price"));
    EXPECT_FALSE(shown(buy, "payType"));
    EXPECT_FALSE(testenv::tap(buy, "raise at 30"));
    EXPECT_EQ(beetle.gotNum, 30);
}

struct CostCase {
    double a, b;
    int level;
    int cost;
};

TEST_F(RoleSceneTest, LevelUpCostDropsTheFractionTowardZero) {
    const CostCase cases[] = {
        {0.5, 1.0, 1, 100},        // level 1 costs b x 100
        {1.0, 2.4999, 1, 249},     // 249.99 becomes 249
        {1.0, 2.4999, 29, 3049},   // (28 a + b) x 100 = 3049.99
        {0.0, -2.4999, 1, CatalogueValue::Unusable},  // a negative factor is no cost
        {1e9, 0.0, 29, CatalogueValue::Unusable},     // nor is one beyond the int range
    };
    for (const CostCase& c : cases) {
        SInsectInfo insect;
        insect.a = c.a;
        insect.b = c.b;
        EXPECT_EQ(RosterPurchase::levelUpCost(insect, c.level), c.cost) << c.a << " " << c.b << " " << c.level;
    }
    // The card shows the same figure.
    RoleScene* roster = openRoster([](SInsectInfo* insects) {
        insects[3].a = 1.0;
        insects[3].b = 2.4999;
        insects[3].gotNum = 1;
    });
    EXPECT_EQ(text(card(roster, 3), "price"), "249");
}

TEST_F(RoleSceneTest, ChoosingAnInsectMovesTheOutFlagAndTheNextBattleUsesIt) {
    RoleScene* roster = openRoster([](SInsectInfo* insects) { insects[1].gotNum = 1; });
    EXPECT_TRUE(shown(card(roster, 0), "outFlag"));
    // An insect not owned answers with the click only.
    ASSERT_TRUE(tapAndSettle(onCard(roster, 2, "roleNodeBg"), "unowned card"));
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentInsect), 0);
    EXPECT_TRUE(shown(card(roster, 0), "outFlag"));
    ASSERT_TRUE(tapAndSettle(onCard(roster, 1, "roleNodeBg"), "ladybird's card"));
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentInsect), 1);
    for (int row = 0; row < 8; ++row) EXPECT_EQ(shown(card(roster, row), "outFlag"), row == 1) << row;

    // The map, the first node, start: the battle's insect is the ladybird.
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    LevelScene* map = screen<LevelScene>();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(testenv::findIn(map->mapPanel, "level1"), "btn"), "node 1"));
    EXPECT_EQ(text(map->preGamePanel, "roleName"), data()->getInsectInfo()[1].nickName);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "startBtn"), "start"));
    ASSERT_NE(battle(), nullptr);
    EXPECT_EQ(battle()->player->insectType, 2);
}

TEST_F(RoleSceneTest, EmptySkillSlotsCloseTheGapOnCardAndPanel) {
    RoleScene* roster = openRoster([](SInsectInfo* insects) {
        insects[4].skill1 = 0;  // scarab: slots 2, 3, 4 move up one place
        insects[2].skill1 = 0;  // army ant: slots 1 and 2 empty, slot 3 moves up two
        insects[2].skill2 = 0;
        insects[4].gotNum = 1;
    });
    engine::Node* scarab = card(roster, 4);
    engine::Node* ant = card(roster, 2);
    // Every card comes from one layout: the home positions are those of a card with all slots.
    engine::Vec2 home[4];
    for (int slot = 1; slot <= 4; ++slot) home[slot - 1] = skillIcon(card(roster, 0), slot)->getPosition();
    EXPECT_FALSE(skillIcon(scarab, 1)->isVisible());
    for (int slot = 2; slot <= 4; ++slot) EXPECT_EQ(skillIcon(scarab, slot)->getPosition(), home[slot - 2]) << slot;
    EXPECT_EQ(skillIcon(ant, 3)->getPosition(), home[0]);
    EXPECT_EQ(skillIcon(ant, 4)->getPosition(), home[1]);
    // Choosing the insect refreshes its card: the icons stay where they are.
    ASSERT_TRUE(tapAndSettle(onCard(roster, 4, "roleNodeBg"), "scarab's card"));
    for (int slot = 2; slot <= 4; ++slot) EXPECT_EQ(skillIcon(scarab, slot)->getPosition(), home[slot - 2]) << slot;

    Widget* panel = openSkills(roster, 4);
    ASSERT_NE(panel, nullptr);
    engine::Vec2 panelHome[4], markerHome[4];
    engine::ui::Widget* fresh = engine::ui::loadLayout("SkillPanel.json");
    for (int slot = 1; slot <= 4; ++slot) {
        panelHome[slot - 1] = skillIcon(fresh, slot)->getPosition();
        markerHome[slot - 1] = testenv::findIn(fresh, "skillBg" + std::to_string(slot))->getPosition();
    }
    EXPECT_FALSE(skillIcon(panel, 1)->isVisible());
    for (int slot = 2; slot <= 4; ++slot) {
        EXPECT_EQ(skillIcon(panel, slot)->getPosition(), panelHome[slot - 2]) << slot;
        EXPECT_EQ(testenv::findIn(panel, "skillBg" + std::to_string(slot))->getPosition(), markerHome[slot - 2]) << slot;
    }
    // The panel opens on slot 1: its marker, and the texts of skill id 0's record (with the
    // seed's 8 skill rows an empty slot of the table).
    const SSkillInfo first = data()->getSkillInfoById(0);
    EXPECT_TRUE(shown(panel, "skillBg1"));
    for (int slot = 2; slot <= 4; ++slot) EXPECT_FALSE(shown(panel, ("skillBg" + std::to_string(slot)).c_str()));
    EXPECT_EQ(text(panel, "roleName"), first.skillName);
    EXPECT_TRUE(shown(panel, "allowInfo"));
}

TEST_F(RoleSceneTest, ASkillTurnsActiveWhenTheInsectReachesItsUnlockLevelInMemoryOnly) {
    RoleScene* roster = openRoster([](SInsectInfo* insects) { insects[1].gotNum = 1; });
    SInsectInfo& ladybird = roster->insectTable[1];
    const SSkillInfo skill = data()->getSkillInfoById(ladybird.skill1);
    ASSERT_EQ(skill.allowLevel, 2) << "the seed's first ladybird skill unlocks at level 2";
    EXPECT_EQ(skillIcon(card(roster, 1), 1)->getColor(), engine::Color3B(100, 100, 100));
    ASSERT_TRUE(data()->setIntValue("keldor", 100000));
    ASSERT_TRUE(tapAndSettle(onCard(roster, 1, "buyBtn"), "raise"));
    EXPECT_EQ(ladybird.gotNum, 2);
    EXPECT_EQ(skillIcon(card(roster, 1), 1)->getColor(), engine::Color3B(255, 255, 255));
    EXPECT_EQ(ladybird.lvSkill1, 1);
    EXPECT_EQ(stored("select lvSkill1 from insectInfo where insectId=2"), "0");
    // Its panel offers the raise to level 2, which is what gets stored.
    Widget* panel = openSkills(roster, 1);
    EXPECT_EQ(text(panel, "levelTxt"), "Lv " + data()->getKeyValue("fenHao") + " 1");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(panel, "buyBtn"), "skill raise"));
    EXPECT_EQ(stored("select lvSkill1 from insectInfo where insectId=2"), "2");
}

TEST_F(RoleSceneTest, RaisingASkillTakesExactlyItsCost) {
    RoleScene* roster = openRoster();
    SInsectInfo& beetle = roster->insectTable[0];
    const SSkillInfo skill = data()->getSkillInfoById(beetle.skill1);
    const int cost = skill.a * beetle.lvSkill1 + skill.b;
    ASSERT_TRUE(data()->setIntValue("keldor", cost));
    Widget* panel = openSkills(roster, 0);
    ASSERT_NE(panel, nullptr);
    // Slid in onto (vw - 845, 95), resting 6 px higher.
    EXPECT_EQ(panel->getPosition(), engine::Vec2(960 - 845, 101));
    EXPECT_EQ(text(panel, "price"), std::to_string(cost));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(panel, "buyBtn"), "skill raise"));
    EXPECT_EQ(data()->getIntValue("keldor"), 0);
    EXPECT_EQ(beetle.lvSkill1, 2);
    EXPECT_EQ(stored("select lvSkill1 from insectInfo where insectId=1"), "2");
    EXPECT_EQ(text(panel, "levelTxt"), "Lv " + data()->getKeyValue("fenHao") + " 2");
    EXPECT_EQ(text(panel, "price"), std::to_string(skill.a * 2 + skill.b));
    EXPECT_EQ(text(roster->topBar, "goldNum"), "0");
    // Nothing left: the gold alert, and the skill stays where it is.
    ASSERT_TRUE(tapAndSettle(testenv::findIn(panel, "buyBtn"), "skill raise"));
    EXPECT_NE(alert(), nullptr);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::ToShop), 0);
    EXPECT_EQ(beetle.lvSkill1, 2);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(alert(), "closeBtn"), "alert's close"));

    // A locked slot: its unlock level, a dimmed button that takes no touch, the locked text.
    ASSERT_TRUE(tapAndSettle(skillIcon(panel, 3), "third slot"));
    const SSkillInfo locked = data()->getSkillInfoById(beetle.skill3);
    std::string allow = data()->getKeyValue("skillAllowInfo");
    allow.replace(allow.find("xx"), 2, std::to_string(locked.allowLevel));
    EXPECT_EQ(text(panel, "allowInfo"), allow);
    Widget* buy = testenv::findIn(panel, "buyBtn");
    EXPECT_TRUE(buy->isEnabled());
    EXPECT_FALSE(buy->isBright());
    EXPECT_FALSE(testenv::tap(buy, "locked skill's raise"));
    EXPECT_EQ(text(panel, "price"), data()->getKeyValue("unActive"));
    EXPECT_FALSE(shown(panel, "payType"));

    // Closing slides the panel up out of view and only then removes it.
    ASSERT_TRUE(testenv::tap(testenv::findIn(panel, "closeSkill"), "close"));
    frames(10);
    EXPECT_NE(roster->skillPanel, nullptr);
    frames(15);
    EXPECT_EQ(roster->skillPanel, nullptr);
    EXPECT_EQ(roster->contentLayer->getChildByTag(TagSidePanel), nullptr);
}

TEST_F(RoleSceneTest, AnotherCardsSkillsReplaceTheOpenPanel) {
    RoleScene* roster = openRoster();
    Widget* first = openSkills(roster, 0);
    ASSERT_NE(first, nullptr);
    // The rightmost card in view stands beside the panel.
    ASSERT_TRUE(tapAndSettle(onCard(roster, 7, "toSkillDesc"), "last card's skills"));
    EXPECT_NE(roster->skillPanel, first);
    int panels = 0;
    for (engine::Node* child : roster->contentLayer->getChildren()) panels += child->getTag() == TagSidePanel;
    EXPECT_EQ(panels, 1);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->skillPanel, "closeSkill"), "close"));
    EXPECT_EQ(roster->contentLayer->getChildByTag(TagSidePanel), nullptr);
}

TEST_F(RoleSceneTest, APurchaseThatCannotBeStoredChangesNothingAndSaysSo) {
    RoleScene* roster = openRoster();
    const SInsectInfo& ladybird = roster->insectTable[1];
    ASSERT_TRUE(data()->setIntValue("tolvane", 100));
    // The insect's row cannot be written: the stones must not be paid either.
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery(
        "create trigger noInsect before update on insectInfo begin select raise(abort, 'full disk'); end;");
    ASSERT_TRUE(tapAndSettle(onCard(roster, 1, "buyBtn"), "buy"));
    EXPECT_EQ(data()->getIntValue("tolvane"), 100);
    EXPECT_EQ(storedValue("tolvane"), "100");
    EXPECT_EQ(ladybird.gotNum, 0);
    EXPECT_EQ(roster->getChildByTag(TagGotInsect), nullptr);
    EXPECT_NE(scene()->getChildByName(ProgressNotice::NodeName), nullptr);
    EXPECT_EQ(text(card(roster, 1), "roleLevel"), "0");

    // Neither is a raise paid for, of the insect or of its skill.
    scene()->removeChildByName(ProgressNotice::NodeName);
    const SInsectInfo& beetle = roster->insectTable[0];
    ASSERT_TRUE(data()->setIntValue("keldor", 100000));
    ASSERT_TRUE(tapAndSettle(onCard(roster, 0, "buyBtn"), "raise"));
    EXPECT_EQ(data()->getIntValue("keldor"), 100000);
    EXPECT_EQ(storedValue("keldor"), "100000");
    EXPECT_EQ(beetle.gotNum, 1);
    EXPECT_EQ(text(card(roster, 0), "roleLevel"), "1");
    EXPECT_NE(scene()->getChildByName(ProgressNotice::NodeName), nullptr);

    scene()->removeChildByName(ProgressNotice::NodeName);
    const int skillLevel = beetle.lvSkill1;
    Widget* panel = openSkills(roster, 0);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(panel, "buyBtn"), "skill raise"));
    EXPECT_EQ(data()->getIntValue("keldor"), 100000);
    EXPECT_EQ(beetle.lvSkill1, skillLevel);
    EXPECT_EQ(text(panel, "levelTxt"), "Lv " + data()->getKeyValue("fenHao") + " " + std::to_string(skillLevel));
    EXPECT_NE(scene()->getChildByName(ProgressNotice::NodeName), nullptr);
}

TEST_F(RoleSceneTest, RosterPushedFromThePreGamePanelKeepsTheStackBounded) {
    launch();
    data()->setTeachingMode(2);
    ASSERT_TRUE(tapAndSettle("copyBtn"));
    auto openPreGame = [this] {
        LevelScene* map = screen<LevelScene>();
        EXPECT_NE(map, nullptr);
        if (!map) return static_cast<LevelScene*>(nullptr);
        EXPECT_TRUE(tapAndSettle(testenv::findIn(testenv::findIn(map->mapPanel, "level1"), "btn"), "node 1"));
        return map;
    };
    // Change the insect, leave the roster by its bottom bar (map or shop, then map), again.
    const char* exits[] = {"copyBtn", "shopBtn", "homeBtn"};
    for (int round = 0; round < 6; ++round) {
        LevelScene* map = openPreGame();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "changeRole"), "change insect"));
        RoleScene* roster = screen<RoleScene>();
        ASSERT_NE(roster, nullptr);
        EXPECT_EQ(stackDepth(), 2u);
        EXPECT_TRUE(shown(roster->rolePanel, "roleClose"));
        const char* exit = exits[round % 3];
        ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->rolePanel, exit), exit));
        EXPECT_EQ(stackDepth(), 1u) << exit;
        if (screen<LevelScene>() == nullptr) {
            ASSERT_TRUE(tapAndSettle("copyBtn"));
        }
        EXPECT_EQ(stackDepth(), 1u);
    }
    // The close button pops back to the map with the panel open, showing the new choice.
    LevelScene* map = openPreGame();
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map->preGamePanel, "changeRole"), "change insect"));
    RoleScene* roster = screen<RoleScene>();
    roster->insectTable[1].gotNum = 1;
    ASSERT_TRUE(tapAndSettle(onCard(roster, 1, "roleNodeBg"), "ladybird's card"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(roster->rolePanel, "roleClose"), "close"));
    EXPECT_EQ(screen<LevelScene>(), map);
    EXPECT_EQ(stackDepth(), 1u);
    ASSERT_NE(map->preGamePanel, nullptr);
    EXPECT_EQ(text(map->preGamePanel, "roleName"), data()->getInsectInfo()[1].nickName);
}

}  // namespace
