// Camera: keeps the player's insect in the middle band of the screen without showing beyond
// the map; and the pointers at the screen's edge toward enemies that are off screen.
#include "GameScene.h"

#include <cmath>
#include <limits>

#include "Ball.h"
#include "MapRect.h"

#include "engine/Director.h"
#include "engine/Sprite.h"

namespace {

const engine::Vec2 ParkedPointer(-1000.f, -1000.f);

engine::Vec2 pixelsOf(b2Body* body) {
    const b2Vec2& p = body->GetPosition();
    return engine::Vec2(p.x * b2Sprite::PixelsPerMetre, p.y * b2Sprite::PixelsPerMetre);
}

// New layer offset along one axis, the insect at `p` (at `last` the frame before), the
// screen `size` long and the map ending at `mapEnd`. The layer only scrolls the way the
// insect moved, and stops where a map edge meets the screen's edge.
float scrolled(double p, double last, double offset, double size, double mapEnd) {
    if (p > last) {
        if (p > 0.7 * size && p < mapEnd - 0.3 * size && p + offset > 0.7 * size) return float(int(0.7 * size - p));
    } else {
        if (p < mapEnd - 0.7 * size && p > 0.3 * size && p + offset < 0.3 * size) return float(int(0.3 * size - p));
    }
    return float(offset);
}

// Point where the segment from p toward e reaches the line at `t`; far away when the segment
// runs parallel to that line.
engine::Vec2 crossing(const engine::Vec2& p, const engine::Vec2& e, float numerator, float denominator) {
    if (denominator == 0.f) {
        float far = std::numeric_limits<float>::max();
        return engine::Vec2(far, far);
    }
    float t = numerator / denominator;
    return p + (e - p) * t;
}

engine::Vec2 nearer(const engine::Vec2& p, const engine::Vec2& first, const engine::Vec2& second) {
    return p.distance(second) < p.distance(first) ? second : first;
}

}  // namespace

void GameScene::updateView() {
    if (!player) return;
    engine::Vec2 p = pixelsOf(player->getBody());
    if (!MapRect::getMapRect().containsPoint(p)) {
        b2Vec2 home(player->homePosition.x / b2Sprite::PixelsPerMetre,
                    player->homePosition.y / b2Sprite::PixelsPerMetre);
        player->setTransform(home);
        player->setPosition(player->homePosition);
        p = player->homePosition;
    }
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    double w = int(visible.width);
    double h = int(visible.height);
    engine::Vec2 edge = MapRect::rightTop();
    engine::Vec2 layer = battleLayer->getPosition();
    float lx = scrolled(p.x, lastViewPosition.x, layer.x, w, edge.x);
    float ly = scrolled(p.y, lastViewPosition.y, layer.y, h, edge.y);
    battleLayer->setPosition(lx, ly);
    lastViewPosition = p;
}

void GameScene::updateDirection() {
    if (!player) return;
    engine::Vec2 p = pixelsOf(player->getBody());
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    float w = float(int(visible.width));
    float h = float(int(visible.height));
    float lx = battleLayer->getPositionX();
    float ly = battleLayer->getPositionY();
    for (engine::Sprite* pointer : enemyPointers) pointer->setVisible(false);

    for (Ball* enemy : enemies) {
        engine::Sprite* pointer = enemy->pointerSprite;
        if (!pointer) return;
        pointer->setVisible(false);
        if (player->getMode() == ModeFinished || enemy->getMode() == ModeFinished) {
            pointer->setPosition(ParkedPointer);
            continue;
        }
        pointer->setVisible(true);
        engine::Vec2 e = pixelsOf(enemy->getBody());
        auto top = [&] { return crossing(p, e, (h - ly) - p.y, e.y - p.y); };
        auto bottom = [&] { return crossing(p, e, p.y + ly, p.y - e.y); };
        auto right = [&] { return crossing(p, e, (w - lx) - p.x, e.x - p.x); };
        auto left = [&] { return crossing(p, e, p.x + lx, p.x - e.x); };

        engine::Vec2 at;
        if (e.y > h - ly || e.y < -ly) {
            engine::Vec2 q1 = e.y > h - ly ? top() : bottom();
            if (p.x > e.x) {
                at = e.x < -lx ? nearer(p, q1, left()) : q1;
            } else {
                at = nearer(p, q1, right());
            }
        } else if (e.x > w - lx || e.x < -lx) {
            engine::Vec2 q1 = e.x > w - lx ? right() : left();
            if (p.y > e.y) {
                at = e.y < -ly ? nearer(p, q1, bottom()) : q1;
            } else {
                at = e.y > h - ly ? nearer(p, q1, top()) : q1;
            }
        } else {
            at = ParkedPointer;
        }
        pointer->setPosition(at);
    }
}
