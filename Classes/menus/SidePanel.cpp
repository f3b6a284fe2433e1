/*
 * Runs a panel's entry and exit as action sequences, both using the height above the screen that
 * ScreenMargins gives.
 */
#include "SidePanel.h"

#include "ScreenIds.h"
#include "ScreenMargins.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace SidePanel {

void slideIn(engine::Node* panel, engine::Node* parent, engine::Vec2 target) {
    if (!panel || !parent) return;
    panel->setPosition(target.x, ScreenMargins::read().aboveScreen());
    panel->runAction(engine::Sequence::create({
        engine::MoveTo::create(SlideInSeconds, target),
        engine::JumpBy::create(0.2f, engine::Vec2(0.f, 6.f), 6.f, 2),
    }));
    parent->addChild(panel, TagSidePanel, TagSidePanel);
}

void slideOut(engine::Node* panel, float seconds, std::function<void()> done) {
    // With no panel nothing is queued, so `done` is not called either.
    if (!panel) return;
    // Keeping the panel's own x makes it leave straight up.
    engine::Vec2 away(panel->getPositionX(), ScreenMargins::read().aboveScreen());
    panel->runAction(engine::Sequence::create({
        engine::MoveTo::create(seconds, away),
        engine::CallFunc::create(std::move(done)),
    }));
}

}  // namespace SidePanel
