// The win and lose overlays: the win's bookkeeping (gold, stones, stars, progress), its
// buttons, and the tutorial tips of both.

#include <cstdlib>

#include "BattleSceneFixture.h"
#include "ProgressNotice.h"
#include "SQLiteDB.h"

namespace {

using namespace battle;
using engine::ui::Widget;

// Stands an empty running scene in place of a battle, so an overlay can be created alone from the
// settings a test has written. The tests set those first, because create() itself reads them, does
// the win's bookkeeping and chooses the tutorial tips. An overlay that needs passing frames or
// touches is then added to the running scene; tests that look only at the result of create() skip
// that.
class OverlayTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
    }
    // The cast of a null widget gives null as well, so an absent name and a widget of another
    // class both come back as "<missing>". A comparison then fails with readable text and does not
    // crash.
    static std::string text(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(engine::ui::findWidgetByName(root, name));
        return label ? label->getString() : std::string("<missing>");
    }
    static Widget* find(engine::Node* root, const char* name) { return engine::ui::findWidgetByName(root, name); }
};

// One win: the stored progress before it, the time taken with its two limits, and the stars and
// progress expected afterwards. star2 and star3 are limits in seconds: with 60 and 30, a win in 10
// s earns three stars and one in 40 s earns two, while limits of 0 leave a 100 s win with one.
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

// Stars and progress may rise but not fall. In the row {2, 1, 2, 10, 60, 30, 3, 2}, level 2
// follows one cleared level, so the cleared count becomes 2, and 10 s is within 30 s, so two stars
// become three. In {3, 5, 2, 100, 0, 0, 2, 5} the one-star result leaves both stored values alone.
TEST_P(WinBookkeepingTest, StarsAndProgress) {
    const WinCase& c = GetParam();
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, c.level);
    SettingsKeys::setInt(SettingsKeys::LevelNum, c.clearedBefore);
    SettingsKeys::setLevelStars(c.level, c.starsBefore);
    SettingsKeys::setInt(SettingsKeys::UserTime, c.seconds);
    SettingsKeys::setInt(SettingsKeys::Star2, c.star2);
    SettingsKeys::setInt(SettingsKeys::Star3, c.star3);
    // The results are checked straight after create(), with no frame run and no parent, so the
    // bookkeeping may not wait for the panel to be shown.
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

// "keldor" is the stored gold and "tolvane" the stored stones. The battle hands over its coins in
// CurrentGold, and the panel must show this win's amounts, 25 and 0, not the stored totals.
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
    // The Stone setting is compared with the stored total, not with this win's reward.
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::Stone), stonesBefore);
    EXPECT_EQ(text(win, "goldNum"), "25");
    EXPECT_EQ(text(win, "stoneNum"), "0");
}

// A win is stored as a whole or not at all: when the write fails, gold, stones and the tutorial
// step all keep their old values, and the player gets a notice that goes away by itself.
TEST_F(OverlayTest, AWinThatCannotBeStoredSaysSoAndCreditsNothing) {
    SceneManager* manager = SceneManager::getInstance();
    int goldBefore = manager->getIntValue("keldor");
    int stonesBefore = manager->getIntValue("tolvane");
    manager->setTeachingMode(1);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 10);
    SettingsKeys::setInt(SettingsKeys::CurrentGold, 25);
    // With query_only set, SQLite refuses writes but still answers reads, so the totals can be
    // read back while saving fails. The starting values above are put in place before this.
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery("PRAGMA query_only=1;");
    GameWinScene* win = GameWinScene::create();
    ASSERT_NE(win, nullptr);
    // The notice needs running frames to time out, so this panel has to be in the running scene.
    engine::Director::getInstance()->getRunningScene()->addChild(win);
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore);
    EXPECT_EQ(manager->getIntValue("tolvane"), stonesBefore);
    // The tutorial is not marked done either: its tip comes back with the next win.
    EXPECT_EQ(manager->getTeachingMode(), 1);
    EXPECT_TRUE(logContains("progress could not be saved: tolvane:"));
    auto* notice = win->getChildByName(ProgressNotice::NodeName);
    ASSERT_NE(notice, nullptr);
    // Exactly one child is required here, which also keeps front() below from reading an empty
    // list.
    ASSERT_EQ(notice->getChildren().size(), 1u);
    auto* label = dynamic_cast<engine::ui::TextBMFont*>(notice->getChildren().front());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), ProgressNotice::NotSaved);
    seconds(4.5f);
    EXPECT_EQ(win->getChildByName(ProgressNotice::NodeName), nullptr);

    // Stored again once the database takes writes.
    SQLiteDB::sharedSQLiteDB()->ExcuteNonQuery("PRAGMA query_only=0;");
    // CurrentGold is still 25, so a new win credits it now. The total rises by 25 and not by 50,
    // which shows that the failed win left nothing behind to be added later.
    GameWinScene::create();
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore + 25);
    EXPECT_EQ(manager->getTeachingMode(), 2);
}

// Level 3 may give 0 to 2 stones and level 10 may give 0 to 4. The amount is drawn, so 40 fixed
// seeds per level make the runs repeatable. This checks the bounds and the credit, not that every
// amount turns up.
TEST_F(OverlayTest, StoneRewardStaysWithinItsRange) {
    for (int level : {3, 10}) {
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, level);
        for (int seed = 0; seed < 40; ++seed) {
            srand48(seed);
            // Read again in each round, because the wins before it have already added their stones
            // to the total.
            int stonesBefore = SceneManager::getInstance()->getIntValue("tolvane");
            GameWinScene* win = GameWinScene::create();
            EXPECT_GE(win->stoneReward, 0);
            EXPECT_LE(win->stoneReward, level == 3 ? 2 : 4);
            EXPECT_EQ(SceneManager::getInstance()->getIntValue("tolvane"), stonesBefore + win->stoneReward);
        }
    }
}

// Level 109 has no next level to offer: that button is hidden, the again button takes its exact
// place, and the fruit picture and number go. The stone picture moves 50 to the right, measured
// against the panel of an ordinary level, 5.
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

// Up to 18 the button adds one to the level. From 19 it goes to the cleared count, here 7, and not
// to 20.
TEST_F(OverlayTest, NextLevelAfterNineteenGoesToTheClearedCount) {
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 18);
    GameWinScene::create()->toNextLevel(nullptr, Widget::TouchEventType::ENDED);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 19);

    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 19);
    // The win on level 19 created next must leave this 7 alone, since 19 is not the level that
    // follows seven cleared ones.
    SettingsKeys::setInt(SettingsKeys::LevelNum, 7);
    GameWinScene* win = GameWinScene::create();
    // The start of a touch must change nothing; the level moves on when the touch ends.
    win->toNextLevel(nullptr, Widget::TouchEventType::BEGAN);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 19);
    win->toNextLevel(nullptr, Widget::TouchEventType::ENDED);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 7);
}

// Every star first grows and leaves; the earned ones fly back to their places in the layout.
TEST_F(OverlayTest, EarnedStarsFlyBackTheOthersStayAway) {
    // A freshly loaded copy of the layout supplies the home positions, since the win panel moves
    // its own stars away.
    Widget* layout = engine::ui::loadLayout("WinPanel2.json");
    engine::Vec2 homes[3];
    for (int i = 0; i < 3; ++i) homes[i] = find(layout, ("star" + std::to_string(i + 1)).c_str())->getPosition();
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 2);
    SettingsKeys::setInt(SettingsKeys::UserTime, 40);
    for (int star3 : {0, 50}) {  // one star, then three
        // The time is 40 s in both rounds: past a limit of 0 it earns one star, and within a limit
        // of 50 it earns three.
        SettingsKeys::setInt(SettingsKeys::Star3, star3);
        GameWinScene* win = GameWinScene::create();
        engine::Director::getInstance()->getRunningScene()->addChild(win);
        // 90 frames are 1.5 s, by which time the flights must be over; the exact positions and
        // scales below hold only at rest.
        frames(90);
        for (int i = 1; i <= 3; ++i) {
            std::string name = "star" + std::to_string(i);
            engine::Vec2 home = homes[i - 1];
            Widget* star = find(win, name.c_str());
            bool earned = i <= win->starsEarned;
            // An unearned star rests (1000, 1000) away from its home at double size, as the first
            // half of the movement left it.
            EXPECT_EQ(star->getPosition(), earned ? home : home + engine::Vec2(1000, 1000)) << name;
            EXPECT_FLOAT_EQ(star->getScale(), earned ? 1.f : 2.f) << name;
        }
        EXPECT_EQ(win->starsEarned, star3 ? 3 : 1);
        // Taken out so that the second round's panel runs alone in the scene.
        win->removeFromParent();
    }
}

// Creating the panel in mode 1 adds the tip under tag 33 and moves the mode to 2 at once, so a
// second panel has no tip. The tip's button sits 31 to the right of the next-level button it
// stands over.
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
    // The level would change to 2 through either button, so the covered one is hidden to prove
    // which of them took the tap.
    find(win, "nextLevel")->setVisible(false);  // only the tip can take the tap
    frames(1);
    Widget* tipBtn = find(win->getChildByTag(33), "tipBtn");
    ASSERT_NE(tipBtn, nullptr);
    engine::Size size = tipBtn->getContentSize();
    // The middle of the button is worked out in its own space and then converted, because the
    // touch is given in world coordinates.
    engine::Vec2 at = tipBtn->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    touchDown(at.x, at.y);
    touchUp(at.x, at.y);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentLevel), 2);
}

// A loss in mode 1 points at the again button and leaves the mode at 1, so the tutorial goes on.
// In mode 2 the tip points at the shop button and the mode becomes 15, after which a further loss
// shows no tip.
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

// Each tutorial pointer ends over the button whose name it says: the bobbing arrow's point
// and the speech bubbles' tails.
struct TipCase {
    bool win;
    // Must be set before the overlay is created, as it decides which pointers the overlay gets.
    int teachingMode;
    const char* pointer;
    const char* button;
};
// GoogleTest finds this by the argument's namespace and prints a failing case as words instead of
// raw bytes.
void PrintTo(const TipCase& c, std::ostream* os) {
    *os << (c.win ? "win" : "lose") << " in mode " << c.teachingMode << ": " << c.pointer << " at " << c.button;
}
class TipPointerTest : public OverlayTest, public ::testing::WithParamInterface<TipCase> {
protected:
    // The world rectangle a node covers.
    static engine::Rect worldRect(engine::Node* node) {
        // Converting two opposite corners takes in the scale and offset of the parents. The result
        // is the covered rectangle only for a node that is neither rotated nor mirrored.
        engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
        engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(node->getContentSize().width, node->getContentSize().height));
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    }
    // Where a pointer points, in world space: the foot of the down arrow, the end of a speech
    // bubble's tail (30 px from its left side, at its foot).
    static engine::Vec2 pointOf(engine::Node* pointer) {
        const engine::Size size = pointer->getContentSize();
        if (pointer->getName() == "tipArrow") return pointer->convertToWorldSpace(engine::Vec2(size.width / 2, 0));
        return pointer->convertToWorldSpace(engine::Vec2(30, 4));
    }
    // Searches depth first, the root included, and returns the first match or null. It works on
    // plain nodes, whereas find() returns widgets, so a pointer need not be a widget.
    static engine::Node* named(engine::Node* root, const std::string& name) {
        if (root->getName() == name) return root;
        for (engine::Node* child : root->getChildren())
            if (engine::Node* found = named(child, name)) return found;
        return nullptr;
    }
};

TEST_P(TipPointerTest, PointsAtTheButtonItNames) {
    const TipCase c = GetParam();
    SceneManager::getInstance()->setTeachingMode(c.teachingMode);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    // The two classes are different pointer types, so one arm is cast to the base to give the
    // conditional a common type.
    engine::Node* overlay = c.win ? static_cast<engine::Node*>(GameWinScene::create()) : GameOverScene::create();
    ASSERT_NE(overlay, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(overlay);
    engine::Node* pointer = named(overlay, c.pointer);
    Widget* button = find(overlay, c.button);
    ASSERT_NE(pointer, nullptr);
    ASSERT_NE(button, nullptr);
    // Measured once before the loop, so the button is taken to stand still while the pointer
    // moves.
    const engine::Rect bounds = worldRect(button);
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Through the arrow's whole bob.
    for (int frame = 0; frame < 60; frame += 5) {
        // Sampled before the frames run: the first check sees the pointer as created, and twelve
        // checks cover frames 0 to 55.
        const engine::Vec2 at = pointOf(pointer);
        EXPECT_GE(at.x, bounds.getMinX()) << "frame " << frame;
        EXPECT_LE(at.x, bounds.getMaxX()) << "frame " << frame;
        // On the button or just above it, nearer to it than to anything else on the panel.
        EXPECT_GE(at.y, bounds.getMinY()) << "frame " << frame;
        EXPECT_LE(at.y, bounds.getMaxY() + 140) << "frame " << frame;
        frames(5);
    }
    // The whole pointer is on the screen.
    const engine::Rect drawn = worldRect(pointer);
    // The screen check uses the pointer's place after the 60 frames, with the visible area taken
    // to start at (0, 0).
    EXPECT_GE(drawn.getMinX(), 0);
    EXPECT_LE(drawn.getMaxX(), visible.width);
    EXPECT_GE(drawn.getMinY(), 0);
    EXPECT_LE(drawn.getMaxY(), visible.height);
}

// A loss in mode 2 has three rows because that one overlay shows the arrow and both speech
// bubbles, two of them pointing at the shop button.
INSTANTIATE_TEST_SUITE_P(Tips, TipPointerTest,
                         ::testing::Values(TipCase{false, 1, "tipArrow", "againBtn"},
                                           TipCase{false, 2, "tipArrow", "shopBtn"},
                                           TipCase{false, 2, "gameoverTip", "againBtn"},
                                           TipCase{false, 2, "toStoreTip", "shopBtn"},
                                           TipCase{true, 1, "tipArrow", "nextLevel"}));

// The two speech bubbles of the lose overlay after the tutorial, and the arrow, lie apart.
TEST_F(TipPointerTest, TheLoseTipsDoNotCoverOneAnother) {
    SceneManager::getInstance()->setTeachingMode(2);
    GameOverScene* overlay = GameOverScene::create();
    engine::Node* pictures[] = {named(overlay, "gameoverTip"), named(overlay, "toStoreTip"),
                                named(overlay, "tipArrow")};
    for (engine::Node* picture : pictures) ASSERT_NE(picture, nullptr);
    // The arrow at the top of its bob.
    engine::Rect arrow = worldRect(pictures[2]);
    // Only the height grows and the lower edge stays, so the rectangle covers the arrow's whole
    // path: one 100 tall standing at 200 would reach from 200 to 331.
    arrow.size.height += 31;
    const engine::Rect rects[] = {worldRect(pictures[0]), worldRect(pictures[1]), arrow};
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(rects[i].intersectsRect(rects[j])) << i << " and " << j;
}

TEST_F(OverlayTest, AgainStartsANewBattle) {
    SceneManager::getInstance()->setTeachingMode(1);
    SettingsKeys::setInt(SettingsKeys::CurrentLevel, 1);
    GameOverScene::create()->againGame(nullptr, Widget::TouchEventType::ENDED);
    // Gives the change of scene a second to finish before the running scene is examined.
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
    // The extra tenth keeps the time clear of the one-second mark, so the UserTime checked below
    // is 1 in whole seconds.
    seconds(1.1f);
    SceneManager* manager = SceneManager::getInstance();
    int goldBefore = manager->getIntValue("keldor");
    game->setGoldBonus(12);
    game->gameLose();
    game->gameLose();
    game->showGameWin();
    std::vector<engine::Node*> lost;
    // Counted by hand, because a second overlay from the repeated loss has to show up and not just
    // the presence of one.
    for (engine::Node* child : game->getChildren())
        if (dynamic_cast<GameOverScene*>(child)) lost.push_back(child);
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]->getLocalZOrder(), 9999);
    // No frame has run since the loss, so the overlay has not begun to grow.
    EXPECT_FLOAT_EQ(lost[0]->getScale(), 0.f);
    EXPECT_EQ(overlay<GameWinScene>(), nullptr);
    EXPECT_EQ(spritesAtZ(100089), 1);  // one ghost
    // The coins reach the setting that the overlays read, while the stored gold stays as it was.
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::CurrentGold), 12);
    EXPECT_EQ(SettingsKeys::getInt(SettingsKeys::UserTime), 1);
    EXPECT_EQ(manager->getIntValue("keldor"), goldBefore);
    // 0.2 s is 12 frames at 60 a second; the thirteenth leaves room for the growth to complete.
    frames(13);  // grown to full size in 0.2 s
    EXPECT_FLOAT_EQ(lost[0]->getScale(), 1.f);
}

}  // namespace
