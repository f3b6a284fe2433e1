// The win and lose overlays: the win's bookkeeping (gold, stones, stars, progress), its
// buttons, and the tutorial tips of both.

#include <cstdlib>

#include "BattleSceneFixture.h"
#include "ProgressNotice.h"
#include "SQLiteDB.h"

namespace {

using namespace battle;
using engine::ui::Widget;

class OverlayTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
    }
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(engine::ui::findWidgetByName(root, name));
        return label ? label->getString() : std::string("<missing>");
    }
    static Widget* find(engine::Node* root, const char* name) { return engine::ui::findWidgetByName(root, name); }
};

struct WinCase {
    int level;
    int clearedBefore;
    int starsBefore;
    int seconds;
    int star2;
    int star3;
    int starsAfter;
    int clearedAfter;
};

class WinBookkeepingTest : public OverlayTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WinBookkeepingTest, StarsAndProgress) {
    const WinCase& c = GetParam();
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, c.level);
    SettingsKeys::setInt(SettingsKeys::LevelNum, c.clearedBefore);
    SettingsKeys::setLevelStars(c.level, c.starsBefore);
    SettingsKeys::setInt(SettingsKeys::UserTime, c.seconds);
    SettingsKeys::setInt(SettingsKeys::Star2, c.star2);
    SettingsKeys::setInt(SettingsKeys::Star3, c.star3);
    GameWinScene* win = GameWinScene::create();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(SettingsKeys::getLevelStars(c.level), c.starsAfter);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::LevelNum), c.clearedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, WinBookkeepingTest,
                         ::testing::Values(WinCase{5, 4, 0, 100, 0, 0, 1, 5},  // next level in order is cleared
                                           WinCase{3, 5, 0, 100, 0, 0, 1, 5},  // an earlier level: no change
                                           WinCase{3, 5, 2, 100, 0, 0, 2, 5},  // one-star time keeps two stars
                                           WinCase{2, 1, 2, 10, 60, 30, 3, 2},  // three stars over two
                                           WinCase{2, 2, 3, 40, 60, 30, 3, 2},  // two-star time keeps three
                                           WinCase{2, 2, 0, 40, 60, 30, 2, 2}));

TEST_F(OverlayTest, WinCreditsCoinsAndStones) {
    SceneManager* manager = SceneManager::getInstance();
    int goldBefore = manager->getIntValue("keldor");
    int stonesBefore = manager->getIntValue("tolvane");
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    SettingsKeys::setInt(SettingsKeys::CurrentGold, 25);
    GameWinScene* win = GameWinScene::create();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->stoneReward, 0);  // level 1 never rewards stones
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore + 25);
    EXPECT_EQ(manager->getIntValue("tolvane"), stonesBefore);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::Stone), stonesBefore);
    EXPECT_EQ(text(win, "goldNum"), "25");
    EXPECT_EQ(text(win, "stoneNum"), "0");
}

TEST_F(OverlayTest, AWinThatCannotBeStoredSaysSoAndCreditsNothing) {
    SceneManager* manager = SceneManager::getInstance();
    int goldBefore = manager->getIntValue("keldor");
    int stonesBefore = manager->getIntValue("tolvane");
    manager->setTeachingMode(1);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 10);
    SettingsKeys::setInt(SettingsKeys::CurrentGold, 25);
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery("PRAGMA query_only=1;");
    GameWinScene* win = GameWinScene::create();
    ASSERT_NE(win, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(win);
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore);
    EXPECT_EQ(manager->getIntValue("tolvane"), stonesBefore);
    // The tutorial is not marked done either: its tip comes back with the next win.
    EXPECT_EQ(manager->getTeachingMode(), 1);
    EXPECT_TRUE(logContains("progress could not be saved: tolvane:"));
    auto* notice = win->getChildByName(ProgressNotice::NodeName);
    ASSERT_NE(notice, nullptr);
    ASSERT_EQ(notice->getChildren().size(), 1u);
    auto* label = dynamic_cast<engine::ui::TextBMFont*>(notice->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), ProgressNotice::NotSaved);
    seconds(4.5f);
    EXPECT_EQ(win->getChildByName(ProgressNotice::NodeName), nullptr);

    // Stored again once the database takes writes.
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery("PRAGMA query_only=0;");
    GameWinScene::create();
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore + 25);
    EXPECT_EQ(manager->getTeachingMode(), 2);
}

TEST_F(OverlayTest, StoneRewardStaysWithinItsRange) {
    for (int level : {3, 10}) {
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, level);
        for (int seed = 0; seed < 40; ++seed) {
            srand48(seed);
            int stonesBefore = SceneManager::getInstance()->getIntValue("tolvane");
            GameWinScene* win = GameWinScene::create();
            EXPECT_GE(win->stoneReward, 0);
            EXPECT_LE(win->stoneReward, level == 3 ? 2 : 4);
            EXPECT_EQ(SceneManager::getInstance()->getIntValue("tolvane"), stonesBefore + win->stoneReward);
        }
    }
}

TEST_F(OverlayTest, SpecialLevelsChangeThePanel) {
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 109);
    GameWinScene* win = GameWinScene::create();
    Widget* next = find(win, "nextLevel");
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->isVisible());
    EXPECT_EQ(find(win, "againBtn")->getPosition(), next->getPosition());
    EXPECT_FALSE(find(win, "fruitPng")->isVisible());
    EXPECT_FALSE(find(win, "fruitNum")->isVisible());

    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 5);
    GameWinScene* normal = GameWinScene::create();
    EXPECT_TRUE(find(normal, "nextLevel")->isVisible());
    EXPECT_FLOAT_EQ(find(win, "stonePng")->getPositionX(), find(normal, "stonePng")->getPositionX() + 50);
}

TEST_F(OverlayTest, NextLevelAfterNineteenGoesToTheClearedCount) {
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 18);
    GameWinScene::create()->toNextLevel(nullptr, Widget::TouchEventType::ENDED);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 19);

    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 19);
    SettingsKeys::setInt(SettingsKeys::LevelNum, 7);
    GameWinScene* win = GameWinScene::create();
    win->toNextLevel(nullptr, Widget::TouchEventType::BEGAN);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 19);
    win->toNextLevel(nullptr, Widget::TouchEventType::ENDED);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 7);
}

// Every star first grows and leaves; the earned ones fly back to their places in the layout.
TEST_F(OverlayTest, EarnedStarsFlyBackTheOthersStayAway) {
    Widget* layout = engine::ui::loadLayout("WinPanel2.json");
    engine::Vec2 homes[3];
    for (int i = 0; i < 3; ++i) homes[i] = find(layout, ("star" + std::to_string(i + 1)).c_str())->getPosition();
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 2);
    SettingsKeys::setInt(SettingsKeys::UserTime, 40);
    for (int star3 : {0, 50}) {  // one star, then three
        SettingsKeys::setInt(SettingsKeys::Star3, star3);
        GameWinScene* win = GameWinScene::create();
        engine::Director::getInstance()->getRunningScene()->addChild(win);
        frames(90);
        for (int i = 1; i <= 3; ++i) {
            std::string name = "star" + std::to_string(i);
            engine::Vec2 home = homes[i - 1];
            Widget* star = find(win, name.c_str());
            bool earned = i <= win->starsEarned;
            EXPECT_EQ(star->getPosition(), earned ? home : home + engine::Vec2(1000, 1000)) << name;
            EXPECT_FLOAT_EQ(star->getScale(), earned ? 1.f : 2.f) << name;
        }
        EXPECT_EQ(win->starsEarned, star3 ? 3 : 1);
        win->removeFromParent();
    }
}

TEST_F(OverlayTest, TutorialWinShowsTheTipOnceAndMovesOn) {
    SceneManager::getInstance()->setTeachingMode(1);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    GameWinScene* win = GameWinScene::create();
    engine::Node* tip = win->getChildByTag(33);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(text(tip, "tipTxt"),
              SceneManager::getInstance()->getKeyValue("FTip4"));
    Widget* tipBtn = find(tip, "tipBtn");
    ASSERT_NE(tipBtn, nullptr);
    EXPECT_FLOAT_EQ(tipBtn->getPositionX(), find(win, "nextLevel")->getPositionX() + 31);
    EXPECT_EQ(SceneManager::getInstance()->getTeachingMode(), 2);
    EXPECT_EQ(GameWinScene::create()->getChildByTag(33), nullptr);
}

// The tutorial tip's own button leads to the next level, as the button it covers does.
TEST_F(OverlayTest, TutorialTipButtonStartsTheNextLevel) {
    SceneManager::getInstance()->setTeachingMode(1);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    GameWinScene* win = GameWinScene::create();
    engine::Director::getInstance()->getRunningScene()->addChild(win);
    find(win, "nextLevel")->setVisible(false);  // only the tip can take the tap
    frames(1);
    Widget* tipBtn = find(win->getChildByTag(33), "tipBtn");
    ASSERT_NE(tipBtn, nullptr);
    engine::Size size = tipBtn->getContentSize();
    engine::Vec2 at = tipBtn->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    touchDown(at.x, at.y);
    touchUp(at.x, at.y);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 2);
}

TEST_F(OverlayTest, LoseTipsFollowTheTeachingMode) {
    SceneManager* manager = SceneManager::getInstance();
    manager->setTeachingMode(1);
    GameOverScene* first = GameOverScene::create();
    Widget* tipBtn = find(first, "tipBtn");
    ASSERT_NE(tipBtn, nullptr);
    EXPECT_FLOAT_EQ(tipBtn->getPositionX(), find(first, "againBtn")->getPositionX() + 31);
    EXPECT_EQ(manager->getTeachingMode(), 1);

    manager->setTeachingMode(2);
    GameOverScene* second = GameOverScene::create();
    EXPECT_NE(find(second, "tipBtn"), nullptr);
    EXPECT_FLOAT_EQ(find(second, "tipBtn")->getPositionX(), find(second, "shopBtn")->getPositionX() + 31);
    EXPECT_EQ(manager->getTeachingMode(), 15);

    EXPECT_EQ(find(GameOverScene::create(), "tipBtn"), nullptr);
}

TEST_F(OverlayTest, AgainStartsANewBattle) {
    SceneManager::getInstance()->setTeachingMode(1);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    GameOverScene::create()->againGame(nullptr, Widget::TouchEventType::ENDED);
    frames(60);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_NE(dynamic_cast<GameScene*>(running->getChildByTag(GameScene::SceneTag)), nullptr);
}

// A loss is final: a second loss in the same frame and a later win change nothing, and the
// coins of the battle are kept for the overlays but credited nowhere.
class BattleEndTest : public BattleSceneTest {};

TEST_F(BattleEndTest, LossIsFinalAndCreditsNothing) {
    start(75, levelText({}, {}, {hero(960, 640), enemy(1, 300, 300)}));
    untilPlaying();
    seconds(1.1f);
    SceneManager* manager = SceneManager::getInstance();
    int goldBefore = manager->getIntValue("keldor");
    game->setGoldBonus(12);
    game->gameLose();
    game->gameLose();
    game->showGameWin();
    std::vector<engine::Node*> lost;
    for (engine::Node* child : game->getChildren())
        if (dynamic_cast<GameOverScene*>(child)) lost.push_back(child);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]->getLocalZOrder(), 9999);
    EXPECT_FLOAT_EQ(lost[0]->getScale(), 0.f);
    EXPECT_EQ(overlay<GameWinScene>(), nullptr);
    EXPECT_EQ(spritesAtZ(100089), 1);  // one ghost
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentGold), 12);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::UserTime), 1);
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore);
    frames(13);  // grown to full size in 0.2 s
    EXPECT_FLOAT_EQ(lost[0]->getScale(), 1.f);
}

}  // namespace
