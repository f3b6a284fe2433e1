// The whole game from a fresh data folder, played through taps: home, map, levels 1 to 3 won
// by a scripted player, a raise on the roster, a purchase in the shop, a lottery spin, an
// achievement claim, the settings, home. The stored balances are checked after each step;
// then a second process opens the same folder and must find the same balances, stars and
// insects.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "LevelScene.h"
#include "LotteryScene.h"
#include "RewardsFixture.h"
#include "RoleScene.h"
#include "ShopScence.h"
#include "SqliteTestFile.h"
#include "UIScene.h"

namespace {

using namespace rewards;

constexpr const char* kDirVariable = "IA_WHOLE_GAME_DIR";

struct Snapshot {
    int gold = 0, stones = 0, magnets = 0, stars = 0, insectLevel = 0, achievementTier = 0;
};

class WholeGameTest : public RewardsTest {
protected:
    Snapshot snapshot() {
        Snapshot s;
        s.gold = gold();
        s.stones = stones();
        s.magnets = data()->getIntValue("magnet");
        for (int level = 1; level <= 3; ++level) s.stars += SettingsKeys::getLevelStars(level);
        s.insectLevel = data()->getInsectInfo()[0].gotNum;
        s.achievementTier = std::atoi(sqlitetest::one(dbPath(), "select gotNum from achivement where achi_id = 1").c_str());
        return s;
    }
    // The balances the screens show are the ones in the database file.
    void expectStored(const std::string& step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(sqlitetest::one(dbPath(), "select value from keyValue where key='keldor'"), std::to_string(gold()));
        EXPECT_EQ(sqlitetest::one(dbPath(), "select value from keyValue where key='tolvane'"), std::to_string(stones()));
    }
    LevelScene* map() const { return screen<LevelScene>(); }
    engine::ui::Widget* node(const char* place) const {
        return testenv::findIn(testenv::findIn(map()->mapPanel, place), "btn");
    }
    ::testing::AssertionResult topBar(const char* name) {
        auto* host = dynamic_cast<MenuScreen*>(scene()->getChildByTag(SceneShop));
        return tapAndSettle(testenv::findIn(host ? host->topBar : nullptr, name), name);
    }
};

TEST_F(WholeGameTest, FromAFreshFolderToHomeAndBackInASecondProcess) {
    // A second process: read what the first one stored.
    if (const char* dir = std::getenv(kDirVariable)) {
        (void)dir;
        GTEST_SKIP() << "the reading half runs in ReadBack";
    }
    launch();
    data()->setTeachingMode(2);  // past the tutorial battle, whose overlays teach instead
    Snapshot start = snapshot();

    ASSERT_TRUE(tapAndSettle("copyBtn"));
    ASSERT_NE(map(), nullptr);
    ASSERT_TRUE(tapAndSettle(node("level1"), "level 1"));
    ASSERT_TRUE(tapAndSettle(testenv::findIn(map()->preGamePanel, "startBtn"), "start"));
    int before = gold();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        ASSERT_TRUE(winBattleByScript());
        EXPECT_GE(gold(), before);
        EXPECT_GE(SettingsKeys::getLevelStars(level), 1);
        expectStored("level " + std::to_string(level));
        before = gold();
        const char* next = level < 3 ? "nextLevel" : "backBtn";
        ASSERT_TRUE(tapAndSettle(testenv::findIn(winOverlay(), next), next));
    }
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), 3);
    ASSERT_NE(map(), nullptr);

    // Roster: raise the first insect.
    ASSERT_TRUE(tapAndSettle("roleBtn"));
    RoleScene* roster = screen<RoleScene>();
    ASSERT_NE(roster, nullptr);
    int level = data()->getInsectInfo()[0].gotNum;
    before = gold();
    ASSERT_TRUE(tapAndSettle(testenv::findIn(engine::ui::findWidgetByTag(roster->rolePanel, 0), "buyBtn"), "raise"));
    EXPECT_EQ(data()->getInsectInfo()[0].gotNum, level + 1);
    EXPECT_LT(gold(), before);
    expectStored("raise");

    // Shop: a magnet for gold.
    ASSERT_TRUE(tapAndSettle("shopBtn"));
    ShopScence* shop = screen<ShopScence>();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(tapAndSettle("itemShopBtn"));
    before = gold();
    ASSERT_TRUE(tapAndSettle(testenv::findIn(testenv::findInScene("bankItemList"), "buyBtn"), "first item"));
    EXPECT_EQ(data()->getIntValue("magnet"), start.magnets + 1);
    EXPECT_LT(gold(), before);
    expectStored("purchase");

    // Lottery: the day's free spin, zone 7 (50 gold), seen to its end, then back.
    holdClockForZone(7);
    ASSERT_TRUE(topBar("lotteryBtn"));
    ASSERT_NE(screen<LotteryScene>(), nullptr);
    before = gold();
    ASSERT_TRUE(testenv::tap("startBtn"));
    EXPECT_EQ(gold(), before + 50);
    expectStored("spin");
    frames(310);
    ASSERT_TRUE(tapAndSettle("gotGift"));
    ASSERT_TRUE(tapAndSettle("backBtn"));
    ASSERT_EQ(screen<ShopScence>(), shop);

    // Achievements: the first row's first tier.
    ASSERT_TRUE(topBar("achieveBtn"));
    engine::Node* panel = shop->contentLayer->getChildByTag(TagSidePanel);
    ASSERT_NE(panel, nullptr);
    before = gold();
    ASSERT_TRUE(tapAndSettle(testenv::findIn(testenv::findIn(panel, "shopList"), "buyBtn"), "claim"));
    EXPECT_EQ(gold(), before + 100);
    expectStored("claim");
    ASSERT_TRUE(tapAndSettle(testenv::findIn(panel, "closeBtn"), "close"));

    // Settings: open and close; nothing changes.
    Snapshot beforeSettings = snapshot();
    ASSERT_TRUE(topBar("settingBtn"));
    panel = shop->contentLayer->getChildByTag(TagSidePanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapAndSettle(testenv::findIn(panel, "closeBtn"), "close"));
    Snapshot end = snapshot();
    EXPECT_EQ(end.gold, beforeSettings.gold);
    EXPECT_EQ(end.stones, beforeSettings.stones);
    expectStored("settings");

    ASSERT_TRUE(tapAndSettle("homeBtn"));
    ASSERT_NE(screen<UIScene>(), nullptr);
    EXPECT_EQ(end.achievementTier, 1);
    EXPECT_EQ(end.stars, SettingsKeys::getLevelStars(1) + SettingsKeys::getLevelStars(2) + SettingsKeys::getLevelStars(3));

    // The second process reads the same folder with the game's own start-up, once this one
    // is done with it (as at its exit: the settings on disk, the folder let go).
    m_app.applicationWillTerminate();
    {
        std::ofstream expected(m_dataDir + "expected.txt");
        expected << end.gold << ' ' << end.stones << ' ' << end.magnets << ' ' << end.stars << ' ' << end.insectLevel
                 << ' ' << end.achievementTier;
    }
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = std::string(kDirVariable) + "=" + m_dataDir + " " + self +
                          " --gtest_filter=WholeGameTest.ReadBack > " + m_dataDir + "second.log 2>&1";
    int status = std::system(command.c_str());
    std::ifstream log(m_dataDir + "second.log");
    std::string output((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("[  PASSED  ] 1 test"), std::string::npos) << output;
}

// The reading half, run only by the test above in a process of its own.
TEST_F(WholeGameTest, ReadBack) {
    const char* dir = std::getenv(kDirVariable);
    if (!dir) GTEST_SKIP() << "run by FromAFreshFolderToHomeAndBackInASecondProcess";
    std::string own = m_dataDir;
    m_dataDir = dir;
    engine::Runtime::shutdown();
    engine::RuntimeOptions options;
    options.resourceRoot = IA_TEST_RESOURCE_ROOT;
    options.writablePath = m_dataDir;
    ASSERT_TRUE(engine::Runtime::init(options));
    launch();
    Snapshot expected;
    std::ifstream in(m_dataDir + "expected.txt");
    in >> expected.gold >> expected.stones >> expected.magnets >> expected.stars >> expected.insectLevel >>
        expected.achievementTier;
    Snapshot found = snapshot();
    EXPECT_EQ(found.gold, expected.gold);
    EXPECT_EQ(found.stones, expected.stones);
    EXPECT_EQ(found.magnets, expected.magnets);
    EXPECT_EQ(found.stars, expected.stars);
    EXPECT_EQ(found.insectLevel, expected.insectLevel);
    EXPECT_EQ(found.achievementTier, expected.achievementTier);
    // The first process removes the shared folder itself.
    m_dataDir = own;
}

}  // namespace
