#pragma once
// The battle map's rectangle in screen coordinates, sized by each battle from its level file,
// and the points on its edges the battle aims at.

#include "engine/Types.h"

class MapRect {
public:
    // Sets the rectangle only while it is still unset (width and height both 0).
    static void lazyInit(int w, int h);
    // Sets the rectangle to a battle's map size, whatever an earlier battle left in it: a
    // battle must not play on the arena of the one before.
    static void resize(int w, int h);
    static engine::Rect getMapRect();
    static engine::Vec2 left();
    static engine::Vec2 right();
    static engine::Vec2 top();
    static engine::Vec2 bottom();
    static engine::Vec2 center();
    static engine::Vec2 leftTop();
    static engine::Vec2 rightTop();
    static engine::Vec2 leftBottom();
    static engine::Vec2 rightBottom();

    static engine::Rect s_MapRect;
};
