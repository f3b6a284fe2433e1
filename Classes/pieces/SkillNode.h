#pragma once
// SkillNode: a skill pickup (types 8 to 18) showing its skill's icon, flashing grey twice.
// The spawner sets its filter, makes it a bullet and gives it a time-out; an insect that
// owns the skill takes it on contact.

#include "b2Sprite.h"

class SkillNode : public b2Sprite {
public:
    static SkillNode* create(GameScene* game, int type, const engine::Vec2& position);

    ~SkillNode() override;
    void update(float dt) override;
    void reset() override;

    void initSkillNode();
    // Finishes the pickup `seconds` after this call.
    void setTimeOut(int seconds);
    // The icon frame of a pickup type ("floatS.png" for a type without its own).
    static const char* iconFrameOf(int type);

protected:
    using b2Sprite::b2Sprite;
};
