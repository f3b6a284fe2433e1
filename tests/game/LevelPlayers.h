#pragma once
// Two stand-in players for whole battles of a packaged level, run with a fixed seed:
//   - the idle player never touches the screen;
//   - the scripted player charges whenever its insect faces the nearest enemy, unless that
//     runs it toward a near edge; lets go once the charge has carried it past the enemy or it
//     would run over the edge; charges back toward the middle when a knock carries it toward
//     the edge; and taps itself free.
// A level that needs the player is won by the scripted player and not by the idle one.

#include <cmath>
#include <string>

#include "Battle2Fixture.h"
#include "BattleSeed.h"
#include "GameOverScene.h"
#include "GameWinScene.h"
#include "MapRect.h"

namespace levelplay {

enum class Style { Idle, Scripted };

struct Outcome {
    bool won = false;
    bool lost = false;
    // Seconds of play (after the countdown) until the battle was decided or given up.
    float seconds = 0.f;
    int enemiesLeft = 0;
};

class LevelPlayTest : public battle2::BattleTest {
protected:
    // Plays the packaged level (1 to 19, 0, or a special level 101 and up) with `seed` until
    // it is won, lost or `limit` seconds of play have passed. Every run starts like the first
    // battle of a fresh game.
    Outcome play(int level, long seed, Style style, float limit = 90.f) {
        BattleSeed::fix(seed);
        firstPushDone = false;
        engine::FileUtils::getInstance()->setSearchPaths({"height_960"});
        // Chosen the way the level map chooses it: a special level (101 and up) by its node.
        const bool special = level > 100;
        SettingsKeys::setInt(SettingsKeys::SpecialLevel, special ? 1 : 0);
        if (special) SettingsKeys::setInt(SettingsKeys::SpecialLevelNum, level - 100);
        SettingsKeys::setInt(SettingsKeys::CurrentLevel, level);
        engine::Scene* scene = GameScene::createScene();
        engine::Director::getInstance()->replaceScene(scene);
        game = static_cast<GameScene*>(scene->getChildByTag(GameScene::SceneTag));
        Outcome outcome;
        if (!game || !game->levelError.empty()) return outcome;
        m_holding = false;
        untilPlaying();
        const int lastFrame = int(limit * 60.f);
        int frame = 0;
        for (; frame < lastFrame && !decided(outcome); ++frame) {
            if (style == Style::Scripted) think(frame);
            frames(1);
            onFrame(frame);
        }
        if (m_holding) release();
        outcome.seconds = float(frame) / 60.f;
        outcome.enemiesLeft = int(game->enemies.size());
        return outcome;
    }

    // "won 4 of 6 (seeds 1 2 4 6)": for the test's failure message.
    template <class Runs>
    static std::string summary(const Runs& runs, int won) {
        std::string text = "won " + std::to_string(won) + " of " + std::to_string(runs.size()) + ":";
        for (const auto& [seed, run] : runs) {
            text += " seed " + std::to_string(seed) +
                    (run.won    ? " won"
                     : run.lost ? " lost"
                                : " undecided") +
                    " after " + std::to_string(int(run.seconds)) + " s with " +
                    std::to_string(run.enemiesLeft) + " left;";
        }
        return text;
    }

    // Called after every frame of play (for tracing a run).
    virtual void onFrame(int) {}

private:
    // Why the scripted player holds its finger down.
    enum class Intent { Attack, Rescue };

    // The screen point every touch of the scripted player uses: the middle, where the tap
    // overlay has its button.
    static constexpr float kTouchX = 480.f, kTouchY = 322.f;

    bool decided(Outcome& outcome) const {
        for (engine::Node* child : game->getChildren()) {
            if (dynamic_cast<GameWinScene*>(child)) outcome.won = true;
            if (dynamic_cast<GameOverScene*>(child)) outcome.lost = true;
        }
        if (game->battleState == BattleWon) outcome.won = true;
        return outcome.won || outcome.lost;
    }

    static float wrapped(float radians) {
        while (radians > float(M_PI)) radians -= 2.f * float(M_PI);
        while (radians < -float(M_PI)) radians += 2.f * float(M_PI);
        return radians;
    }

    // The enemy nearest to the player's insect, or null.
    Ball* nearestEnemy(const b2Vec2& from) const {
        Ball* nearest = nullptr;
        float best = 0.f;
        for (Ball* enemy : game->enemies) {
            if (enemy->getMode() == ModeFinished || !enemy->getBody()) continue;
            float d = (enemy->getBody()->GetPosition() - from).LengthSquared();
            if (!nearest || d < best) {
                nearest = enemy;
                best = d;
            }
        }
        return nearest;
    }

    // Where the insect would come to rest if it stopped pushing now (pixels), by its damping.
    static b2Vec2 restingPoint(b2Body* body) {
        b2Vec2 rest = body->GetPosition() +
                      (1.f / std::max(body->GetLinearDamping(), 0.1f)) * body->GetLinearVelocity();
        return b2Sprite::PixelsPerMetre * rest;
    }

    // True when `point` (pixels) lies within `margin` of the map's edge, or beyond it.
    static bool nearEdge(const b2Vec2& point, float margin = 60.f) {
        engine::Rect map = MapRect::getMapRect();
        return point.x < map.getMinX() + margin || point.x > map.getMaxX() - margin ||
               point.y < map.getMinY() + margin || point.y > map.getMaxY() - margin;
    }

    // True when the insect, facing `angle`, would reach the map's edge within `reach` pixels.
    static bool edgeAhead(const b2Vec2& from, float angle, float reach) {
        b2Vec2 ahead = from + reach * b2Vec2(std::cos(angle), std::sin(angle));
        return nearEdge(ahead, 0.f);
    }

    void press(Intent intent) {
        touchDown(kTouchX, kTouchY);
        m_holding = true;
        m_intent = intent;
        m_heldFrames = 0;
    }

    void think(int frame) {
        if (game->battleState != BattlePlaying || !game->player) return;
        if (!overlays().empty()) {
            // Broken free by tapping the overlay's button a few times a second.
            if (m_holding) release();
            if (frame % 6 == 0) {
                touchDown(kTouchX, kTouchY);
                touchUp(kTouchX, kTouchY);
            }
            return;
        }
        b2Body* body = game->player->getBody();
        const b2Vec2 at = b2Sprite::PixelsPerMetre * body->GetPosition();
        const b2Vec2 rest = restingPoint(body);
        if (m_holding) {
            ++m_heldFrames;
            bool done = !game->player->charging || m_heldFrames > 120;
            if (m_intent == Intent::Attack) {
                Ball* enemy = nearestEnemy(body->GetPosition());
                b2Vec2 toEnemy = enemy ? enemy->getBody()->GetPosition() - body->GetPosition() : b2Vec2(0, 0);
                bool passed =
                    !enemy ||
                    std::fabs(wrapped(std::atan2(toEnemy.y, toEnemy.x) - game->aimAngle)) > float(M_PI) / 3.f;
                done = done || passed || nearEdge(rest);
            } else {
                done = done || !nearEdge(rest, 250.f) || m_heldFrames > 40;
            }
            if (done) release();
            return;
        }
        const float angle = body->GetAngle();
        if (nearEdge(rest, 150.f)) {
            // Carried toward the edge: brake by charging back toward the middle.
            engine::Rect map = MapRect::getMapRect();
            float home = std::atan2(map.getMidY() - at.y, map.getMidX() - at.x);
            if (std::fabs(wrapped(home - angle)) < float(M_PI) / 6.f) press(Intent::Rescue);
            return;
        }
        Ball* enemy = nearestEnemy(body->GetPosition());
        if (!enemy) return;
        b2Vec2 toEnemy = enemy->getBody()->GetPosition() - body->GetPosition();
        const float tolerance = 12.f * float(M_PI) / 180.f;
        if (std::fabs(wrapped(std::atan2(toEnemy.y, toEnemy.x) - angle)) < tolerance &&
            !edgeAhead(at, angle, 250.f)) {
            press(Intent::Attack);
        }
    }

    void release() {
        touchUp(kTouchX, kTouchY);
        m_holding = false;
    }

    bool m_holding = false;
    Intent m_intent = Intent::Attack;
    int m_heldFrames = 0;
};

}  // namespace levelplay
