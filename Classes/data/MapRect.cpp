/*
 * Holds one static rectangle that every battle shares and derives the nine anchor points from it
 * on each call, so the points follow a resize at once. The y axis points up: top is the largest y.
 */
#include "MapRect.h"

#include "engine/Director.h"

engine::Rect MapRect::s_MapRect;

void MapRect::lazyInit(int w, int h) {
    // One non-zero side is enough to count as set, so a rectangle resized to 0 by 0 is treated as
    // unset again.
    if (s_MapRect.size.width != 0.f || s_MapRect.size.height != 0.f) return;
    resize(w, h);
}

void MapRect::resize(int w, int h) {
    s_MapRect.origin = engine::Director::getInstance()->getVisibleOrigin();
    s_MapRect.size = engine::Size(static_cast<float>(w), static_cast<float>(h));
}

engine::Rect MapRect::getMapRect() {
    // Reading before any battle has set a size fixes it at 960 by 640; with the origin at (0, 0)
    // the centre is then (480, 320).
    lazyInit(960, 640);
    return s_MapRect;
}

engine::Vec2 MapRect::left() {
    engine::Rect r = getMapRect();
    return {r.getMinX(), r.getMidY()};
}

engine::Vec2 MapRect::right() {
    engine::Rect r = getMapRect();
    return {r.getMaxX(), r.getMidY()};
}

engine::Vec2 MapRect::top() {
    engine::Rect r = getMapRect();
    return {r.getMidX(), r.getMaxY()};
}

engine::Vec2 MapRect::bottom() {
    engine::Rect r = getMapRect();
    return {r.getMidX(), r.getMinY()};
}

engine::Vec2 MapRect::center() {
    engine::Rect r = getMapRect();
    return {r.getMidX(), r.getMidY()};
}

engine::Vec2 MapRect::leftTop() {
    engine::Rect r = getMapRect();
    return {r.getMinX(), r.getMaxY()};
}

engine::Vec2 MapRect::rightTop() {
    engine::Rect r = getMapRect();
    return {r.getMaxX(), r.getMaxY()};
}

engine::Vec2 MapRect::leftBottom() {
    engine::Rect r = getMapRect();
    return {r.getMinX(), r.getMinY()};
}

engine::Vec2 MapRect::rightBottom() {
    engine::Rect r = getMapRect();
    return {r.getMaxX(), r.getMinY()};
}
