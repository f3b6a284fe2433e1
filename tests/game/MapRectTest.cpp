/*
 * Checks that the map rectangle is settled once: the first lazyInit or accessor call fixes its
 * size and later calls leave it alone. Each test needs the rectangle unset when it starts. Corners
 * are compared as offsets from the rectangle's own origin.
 */
#include "MapRect.h"

#include "EngineTestEnv.h"

namespace {

using MapRectTest = testenv::EngineTest;

TEST_F(MapRectTest, TheFirstLevelFixesTheRectangleForTheProcess) {
    MapRect::lazyInit(1920, 1280);
    MapRect::lazyInit(960, 640);
    engine::Rect rect = MapRect::getMapRect();
    EXPECT_EQ(rect.size, engine::Size(1920.f, 1280.f));
    engine::Vec2 o = rect.origin;
    EXPECT_EQ(MapRect::left(), o + engine::Vec2(0.f, 640.f));
    EXPECT_EQ(MapRect::right(), o + engine::Vec2(1920.f, 640.f));
    EXPECT_EQ(MapRect::top(), o + engine::Vec2(960.f, 1280.f));
    EXPECT_EQ(MapRect::bottom(), o + engine::Vec2(960.f, 0.f));
    EXPECT_EQ(MapRect::center(), o + engine::Vec2(960.f, 640.f));
    EXPECT_EQ(MapRect::leftTop(), o + engine::Vec2(0.f, 1280.f));
    EXPECT_EQ(MapRect::rightTop(), o + engine::Vec2(1920.f, 1280.f));
    EXPECT_EQ(MapRect::leftBottom(), o);
    EXPECT_EQ(MapRect::rightBottom(), o + engine::Vec2(1920.f, 0.f));
}

TEST_F(MapRectTest, AZeroWidthStillCountsAsSet) {
    // A width of 0 must not read as "not set yet", so the 100 by 100 call changes nothing.
    MapRect::lazyInit(0, 640);
    MapRect::lazyInit(100, 100);
    EXPECT_EQ(MapRect::getMapRect().size, engine::Size(0.f, 640.f));
}

TEST_F(MapRectTest, AnAccessorBeforeAnyLevelFixesTheDesignSize) {
    // right() runs before any lazyInit and settles 960 by 640 itself; its y offset is half the
    // height.
    engine::Vec2 right = MapRect::right();
    engine::Vec2 origin = MapRect::getMapRect().origin;
    EXPECT_EQ(right, origin + engine::Vec2(960.f, 320.f));
    MapRect::lazyInit(1920, 1280);
    EXPECT_EQ(MapRect::getMapRect().size, engine::Size(960.f, 640.f));
}

}  // namespace
