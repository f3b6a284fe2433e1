/*
 * Builds the win panel and settles the win while doing so: init binds the buttons, then passes one
 * ProgressWrite through recordStars and creditRewards, and the second commits it. The order
 * matters, since levelNumber and tutorialWon must be set before those two run, and animateStars
 * reads the starsEarned that recordStars leaves. The button handlers come later and choose the
 * level and the screen that follow.
 */
#include "GameWinScene.h"

#include <cstdlib>
#include <string>

#include "BattleOverlay.h"
#include "ProgressNotice.h"
#include "ProgressWrite.h"
#include "SceneManager.h"
#include "ScreenFlow.h"
#include "SettingsKeys.h"

#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextBMFont.h"

using engine::ui::Widget;

namespace {

// Levels from this number on have no next level: the again button takes its place.
constexpr int LastLevelWithNext = 109;
// Normal levels below this one lead to the following level.
constexpr int LastNormalLevel = 19;

// The cast yields null for a missing label as well as for one of another type, so a panel without
// the label is simply left as it is.
void showNumber(Widget* label, int value) {
    if (auto* text = dynamic_cast<engine::ui::TextBMFont*>(label)) text->setString(std::to_string(value));
}

}  // namespace

GameWinScene* GameWinScene::create() {
    auto* overlay = new GameWinScene();
    if (overlay->init()) {
        overlay->autorelease();
        return overlay;
    }
    delete overlay;
    return nullptr;
}

// When the overlay's set-up fails, the caller still gets a scene, just an empty one.
engine::Scene* GameWinScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (GameWinScene* overlay = create()) scene->addChild(overlay);
    return scene;
}

GameWinScene::~GameWinScene() = default;

bool GameWinScene::init() {
    if (!engine::Layer::init()) return false;

    Widget* panel = nullptr;
    engine::Layer* panelLayer = BattleOverlay::makePanelLayer("WinPanel2.json", panel);
    if (Widget* light = BattleOverlay::widget(panel, "bgLight")) {
        // One degree every 0.02 s, endlessly: a full turn of the light takes about 7.2 s.
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.02f, 1.f)));
    }
    if (Widget* back = BattleOverlay::widget(panel, "backBtn")) {
        back->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { backToMain(s, t); });
    }
    // Has to run before creditRewards, which reads the tutorialWon flag set in here.
    if (SceneManager::getInstance()->getTeachingMode() == 1) addCourseTip(panel);
    if (Widget* again = BattleOverlay::widget(panel, "againBtn")) {
        again->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { againGame(s, t); });
    }

    // Read once and kept: the stars, the stone draw and the next-level choice all work from this
    // number.
    levelNumber = SettingsKeys::getInt(SettingsKeys::CurrentLevel);
    Widget* next = BattleOverlay::widget(panel, "nextLevel");
    if (levelNumber < LastLevelWithNext) {
        if (next) next->addTouchEventListener([this](engine::Ref* s, Widget::TouchEventType t) { toNextLevel(s, t); });
    } else if (next) {
        next->setVisible(false);
        // The again button moves into the place of the hidden one: level 108 still shows both
        // buttons, level 109 shows again alone.
        if (Widget* again = BattleOverlay::widget(panel, "againBtn")) again->setPosition(next->getPosition());
    }

    // The credits, the cleared level and the stars land together or not at all; the player is
    // told when they could not be stored.
    ProgressWrite win;
    // Must come first: this only adds to the write, while creditRewards commits it, so anything
    // added after that call would miss the commit.
    recordStars(panel, win);
    // A failed commit does not fail init; the panel still opens, so the player can leave the
    // battle.
    if (!creditRewards(panel, win)) ProgressNotice::show(this);
    animateStars(panel);
    addChild(panelLayer);
    return true;
}

void GameWinScene::addCourseTip(Widget* panel) {
    Widget* tip = nullptr;
    engine::Layer* tipLayer = BattleOverlay::makeCourseTipLayer(tip);
    // The tip gets the same handler as the next button, so pressing either leads on to the next
    // level.
    BattleOverlay::pointTipAt(tip, BattleOverlay::widget(panel, "nextLevel"), -3, "nextLevel.png",
                              [this](engine::Ref* s, Widget::TouchEventType t) { toNextLevel(s, t); });
    Widget* tipBtn = BattleOverlay::widget(tip, "tipBtn");
    if (auto* text = dynamic_cast<engine::ui::TextBMFont*>(BattleOverlay::widget(tip, "tipTxt"))) {
        text->setString(SceneManager::getInstance()->getKeyValue("FTip4"));
        if (tipBtn) {
            text->setPosition(tipBtn->getPositionX() - text->getContentSize().width / 4 + 45,
                              tipBtn->getPositionY() - 80);
        }
    }
    addChild(tipLayer, 33, 33);
    // Stored with the win's credits, so the tip is shown again if they could not be.
    tutorialWon = true;
}

bool GameWinScene::creditRewards(Widget* panel, ProgressWrite& credit) {
    // Stone reward: a draw below the level number, halved above 2.
    stoneReward = 0;
    // Guards the remainder below against a level of 0, the value of an absent setting; the reward
    // then stays 0.
    if (levelNumber > 0) {
        // The draw runs from 0 to levelNumber - 1. At level 12 a draw of 2 stays 2, 3 becomes 1
        // and 11 becomes 5, so the reward there is never above 5; level 1 always gives 0.
        stoneReward = int(lrand48() % levelNumber);
        if (stoneReward > 2) stoneReward /= 2;
    }
    showNumber(BattleOverlay::widget(panel, "stoneNum"), stoneReward);
    int gold = SettingsKeys::getInt(SettingsKeys::CurrentGold);
    showNumber(BattleOverlay::widget(panel, "goldNum"), gold);

    // Read before the commit, because the Stone setting below is to receive the count without this
    // win's stones.
    int stonesBefore = SceneManager::getInstance()->getIntValue("tolvane");
    credit.addInt("tolvane", stoneReward).addInt("keldor", gold);
    // Goes into the same write as the credits, so the course moves on only if they are stored.
    if (tutorialWon) credit.setInt("courseOrder", 2);
    engine::log("win: crediting %d stones and %d gold", stoneReward, gold);
    // Stores everything gathered since recordStars in one go; the result is kept because the Stone
    // setting is still written before returning.
    bool stored = credit.commit();
    SettingsKeys::setInt(SettingsKeys::Stone, stonesBefore);
    return stored;
}

void GameWinScene::recordStars(Widget* panel, ProgressWrite& win) {
    const int level = levelNumber;
    // Levels above 100 use a different look: the fruit count is hidden, the title picture is
    // swapped and the stone count moves 50 to the right.
    if (level > 100) {
        if (Widget* w = BattleOverlay::widget(panel, "fruitNum")) w->setVisible(false);
        if (Widget* w = BattleOverlay::widget(panel, "fruitPng")) w->setVisible(false);
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(BattleOverlay::widget(panel, "winPng"))) {
            image->loadTexture("timesup.png");
        }
        for (const char* name : {"stonePng", "stoneNum"}) {
            if (Widget* w = BattleOverlay::widget(panel, name)) w->setPositionX(w->getPositionX() + 50);
        }
    }

    int stored = SettingsKeys::getLevelStars(level);
    int cleared = SettingsKeys::getInt(SettingsKeys::LevelNum);
    // Progress moves only when the level right after the last cleared one is won: with 7 cleared,
    // winning 8 stores 8, while replaying 5 changes nothing.
    if (level - 1 == cleared) win.setSetting(SettingsKeys::LevelNum.name, cleared + 1);

    const std::string starsKey = SettingsKeys::levelStarsKey(level);
    int seconds = SettingsKeys::getInt(SettingsKeys::UserTime);
    // Stars are never lowered: a better time raises them, a worse one keeps what was earned.
    if (seconds < SettingsKeys::getInt(SettingsKeys::Star3)) {
        win.setSetting(starsKey, 3);
        // starsEarned rates this battle alone and drives the animation; the stored stars may be
        // higher. With 3 stored, a slow win shows one star and leaves the 3 in place.
        starsEarned = 3;
    } else if (seconds < SettingsKeys::getInt(SettingsKeys::Star2)) {
        if (stored != 3) win.setSetting(starsKey, 2);
        starsEarned = 2;
    } else {
        // One star is written only over none, so a slow replay cannot replace 2 or 3.
        if (stored == 0) win.setSetting(starsKey, 1);
        starsEarned = 1;
    }
}

// Moves each star 1000 out on both axes and doubles its size; the earned ones then fly home while
// shrinking to normal size, and the rest stay out there. With two earned, star1 lands before star2
// because its flight is shorter, and star3 does not come in.
void GameWinScene::animateStars(Widget* panel) {
    static constexpr const char* names[3] = {"star1", "star2", "star3"};
    static constexpr float flightSeconds[3] = {0.5f, 1.0f, 1.2f};
    for (int i = 0; i < 3; ++i) {
        Widget* star = BattleOverlay::widget(panel, names[i]);
        if (!star) continue;
        // The panel's own position is saved before the star is moved, as it is the target of the
        // flight.
        engine::Vec2 home = star->getPosition();
        star->setPosition(home.x + 1000, home.y + 1000);
        engine::FiniteTimeAction* grow = engine::ScaleTo::create(0.1f, 2.f);
        if (i < starsEarned) {
            star->runAction(engine::Sequence::create(
                {grow, engine::Spawn::create({engine::MoveTo::create(flightSeconds[i], home),
                                              engine::ScaleTo::create(0.5f, 1.f)})}));
        } else {
            star->runAction(grow);
        }
    }
}

void GameWinScene::againGame(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    BattleOverlay::startBattle();
}

void GameWinScene::toNextLevel(engine::Ref*, Widget::TouchEventType type) {
    if (type != Widget::TouchEventType::ENDED) return;
    // Winning level 18 leads to 19; from level 19 on, the next level is taken from the LevelNum
    // setting instead. The choice is stored before the battle starts.
    if (levelNumber < LastNormalLevel) {
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, levelNumber + 1);
    } else {
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, SettingsKeys::getInt(SettingsKeys::LevelNum));
    }
    BattleOverlay::startBattle();
}

void GameWinScene::menuCloseCallback(engine::Ref*) { engine::Director::getInstance()->end(); }

bool GameWinScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void GameWinScene::onTouchMoved(engine::Touch*, engine::Event*) {}
void GameWinScene::onTouchEnded(engine::Touch*, engine::Event*) { SceneManager::getInstance()->showWelcomeScence(); }
void GameWinScene::onTouchCancelled(engine::Touch*, engine::Event*) {}

void GameWinScene::backToMain(engine::Ref*, Widget::TouchEventType type) {
    if (type == Widget::TouchEventType::ENDED) ScreenFlow::replaceWithLevelMap();
}

void GameWinScene::winmenuCloseCallback(engine::Ref*) { ScreenFlow::replaceWithLevelMap(); }
