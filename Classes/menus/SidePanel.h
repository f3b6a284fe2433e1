#pragma once
// Side panels (pre-game, skill, achievements, settings) drop in from above the screen onto
// their target and leave the same way.

#include <functional>

#include "engine/Types.h"

namespace engine {
class Node;
}

namespace SidePanel {

constexpr float SlideInSeconds = 0.2f;
// The pre-game and skill panels leave in 0.2 s, the achievements and settings panels in 0.3 s.
constexpr float QuickSlideOutSeconds = 0.2f;
constexpr float SlideOutSeconds = 0.3f;

// Places `panel` at (target x, 1.5 x visible height) (the target is a copy: it may be the
// panel's own position), adds it to `parent` at tag and z-order 3
// and moves it onto `target` in 0.2 s, then two small hops leave it resting 6 px above.
void slideIn(engine::Node* panel, engine::Node* parent, engine::Vec2 target);

// Moves `panel` up to 1.5 x visible height in `seconds`, then runs `done` (which usually
// removes the panel).
void slideOut(engine::Node* panel, float seconds, std::function<void()> done);

}  // namespace SidePanel
