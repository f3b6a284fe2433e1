/*
 * Makes a pickup whose picture follows from its type, and lets it expire by a timer on its own
 * node. create gives it a body but no time limit; that starts with setTimeOut. Expiry only marks
 * the piece, and the battle scene removes it.
 */
#include "SkillNode.h"

#include "engine/Actions.h"
#include "engine/SpriteFrame.h"

SkillNode::~SkillNode() = default;

SkillNode* SkillNode::create(GameScene* game, int type, const engine::Vec2& position) {
    auto* pickup = new SkillNode(game, type, position);
    pickup->initSkillNode();
    pickup->autorelease();
    return pickup;
}

const char* SkillNode::iconFrameOf(int pickupType) {
    switch (pickupType) {
        case TypeFreezingPickup: return "frozenS.png";
        case TypeAddMassPickup: return "addMS.png";
        case TypeSilencePickup: return "silentTimeS.png";
        case TypeSupersonicPickup: return "supersonicS.png";
        case TypeSlimePickup: return "slimeSkillS.png";
        case TypeBombPickup: return "timedBombS.png";
        case TypeReactionPickup: return "defyCircleS.png";
        case TypeStonePickup: return "stonedS.png";
        // TypeMassDownPickup (8), for example, has no case of its own and gets this icon.
        default: return "floatS.png";
    }
}

void SkillNode::initSkillNode() {
    initWithFile(file.empty() ? "powerH.png" : file);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("smallSkill.plist");
    // Replaces the picture loaded above by the icon; the sheet has to be in the frame cache before
    // the icon is looked up by name.
    initWithSpriteFrameName(iconFrameOf(type));

    const engine::Color3B own = getColor();
    runAction(engine::Sequence::create({engine::TintTo::create(0.5f, 125, 125, 125),
                                        engine::TintTo::create(0.5f, own.r, own.g, own.b),
                                        engine::TintTo::create(0.5f, 125, 125, 125),
                                        engine::TintTo::create(0.5f, own.r, own.g, own.b)}));

    CircleBody spec;
    spec.bodyType = b2_dynamicBody;
    // One metre whatever the icon's size, unlike the pieces that take radius() from their picture.
    spec.radius = 1.0f;
    spec.density = 0.f;
    spec.friction = 0.f;
    spec.restitution = 0.f;
    body = createCircleBody(spec);
    setSpritePosition(homePosition);
}

void SkillNode::setTimeOut(int seconds) {
    timeOut = seconds;
    // Each call adds a timer and cancels none, so after several calls the earliest one ends the
    // pickup.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(float(seconds)), engine::CallFunc::create([this] { mode = ModeFinished; })}));
}

void SkillNode::update(float dt) { b2Sprite::update(dt); }

void SkillNode::reset() { restoreHome(); }
