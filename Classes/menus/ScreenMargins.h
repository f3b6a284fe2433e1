#pragma once
// The visible area and the margins by which edge-pinned pieces of a 960 x 640 layout move
// on a screen of another shape.

#include "engine/Director.h"
#include "engine/Types.h"

struct ScreenMargins {
    engine::Size visible;
    float offX = 0.f;
    float offY = 0.f;

    static ScreenMargins read() {
        ScreenMargins m;
        m.visible = engine::Director::getInstance()->getVisibleSize();
        m.offX = (m.visible.width - 960.f) / 2.f;
        m.offY = (m.visible.height - 640.f) / 2.f;
        return m;
    }
    engine::Vec2 centre() const { return engine::Vec2(visible.width / 2.f, visible.height / 2.f); }
    // Where a 960 x 640 root with its bar at the top (bottom) sits so that the bar meets
    // the visible edge.
    engine::Vec2 topBarPlace() const { return engine::Vec2(visible.width / 2.f, visible.height / 2.f + offY); }
    engine::Vec2 bottomBarPlace() const { return engine::Vec2(visible.width / 2.f, visible.height / 2.f - offY); }
    // Height a side panel slides in from and out to.
    float aboveScreen() const { return 1.5f * visible.height; }
};
