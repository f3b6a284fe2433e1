#pragma once
// Battles of the battle scene's own tests: the battle fixture of the map-hazard tests with a
// few more helpers to place pieces, read overlays and write levels of any size and friction.

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "Battle2Fixture.h"
#include "Ball.h"
#include "GameOverScene.h"
#include "GameScene.h"
#include "GameWinScene.h"
#include "MapRect.h"
#include "SettingsKeys.h"
#include "engine/Engine.h"

namespace battle {

using battle2::enemy;
using battle2::floorTile;
using battle2::hero;
using battle2::item;
using battle2::levelText;
using battle2::object;

inline std::string enemyFacing(int kind, float x, float y, float rotation, int level = 1) {
    return item("insect:", {float(kind), x, y, rotation, 1, 0, 0, float(level), 0, 0, 0, 0, 0});
}

// A level with its own map size and friction kind.
inline std::string sizedLevel(int w, int h, int friction, const std::vector<std::string>& floors,
                              const std::vector<std::string>& objects, const std::vector<std::string>& insects) {
    std::string text = levelText(floors, objects, insects);
    std::string header = "mapsize: " + std::to_string(w) + "," + std::to_string(h) + "\nfriction:" +
                         std::to_string(friction) + "\n";
    return header + text.substr(text.find("range3:"));
}

class BattleSceneTest : public battle2::BattleTest {
protected:
    // Moves a piece (sprite and body) to a pixel point, keeping its angle.
    static void put(b2Sprite* piece, float x, float y) {
        piece->setPosition(x, y);
        b2Body* body = piece->getBody();
        body->SetTransform(b2Vec2(x / 32.f, y / 32.f), body->GetAngle());
    }
    // Throws an insect against the left boundary, which knocks it out at the next step.
    static void throwLeft(Ball* insect) {
        put(insect, 50, insect->getPositionY());
        insect->getBody()->SetLinearVelocity(b2Vec2(-40, 0));
    }
    static void face(b2Sprite* piece, float degrees) {
        b2Body* body = piece->getBody();
        body->SetTransform(body->GetPosition(), degrees * 0.0174533f);
    }
    // The first direct child of the battle scene layer of class T.
    template <class T>
    T* overlay() const {
        for (engine::Node* child : game->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // Boundary boxes: the bodies that carry no piece.
    std::vector<b2Body*> boundaryBodies() const {
        std::vector<b2Body*> found;
        for (b2Body* body = game->world->GetBodyList(); body; body = body->GetNext())
            if (body->GetUserData().pointer == 0) found.push_back(body);
        return found;
    }
    // Runs until the battle state leaves `state` or `limit` seconds have passed.
    void whileState(int state, float limit) {
        for (int i = 0; i < int(limit * 60) && game->battleState == state; ++i) frames(1);
    }
};

}  // namespace battle
