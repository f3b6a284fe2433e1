// The tap-to-break-free overlay over a real battle: four taps on its button free the player.

#include "Battle2Fixture.h"

using namespace battle2;
using engine::Vec2;

namespace {

class TapLayerTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        start(5, levelText({}, {}, {hero(300, 300), enemy(1, 1800, 1200)}));
        untilPlaying();
    }
    static std::string shown(TapLayer* overlay) {
        auto* label = dynamic_cast<engine::ui::TextBMFont*>(engine::ui::findWidgetByName(overlay, "seconds"));
        return label ? label->getString() : std::string("<no label>");
    }
    // Where the overlay's button is on screen.
    static Vec2 button(TapLayer* overlay) {
        engine::ui::Widget* press = engine::ui::findWidgetByName(overlay, "tapPngPress");
        return press->getParent()->convertToWorldSpace(press->getPosition());
    }
    void tap(const Vec2& at) {
        touchDown(at.x, at.y);
        touchUp(at.x, at.y);
        frames(1);
    }
};

TEST_F(TapLayerTest, FourTapsFreeAStonedPlayer) {
    game->player->showStoneZone();
    game->addChild(TapLayer::create(), GameScene::OverlayZOrder);
    frames(1);
    ASSERT_EQ(overlays().size(), 1u);
    TapLayer* overlay = overlays()[0];
    EXPECT_EQ(shown(overlay), "4");
    const Vec2 at = button(overlay);
    engine::ui::Widget* mark = engine::ui::findWidgetByName(overlay, "tapPng");
    EXPECT_FALSE(mark->isVisible());
    // The pressing finger stands on the hidden mark on screen, the panel's offset included.
    engine::Node* finger = nullptr;
    for (engine::Node* child : overlay->getChildren())
        if (child->getLocalZOrder() == 900) finger = child;
    ASSERT_NE(finger, nullptr);
    const Vec2 markOnScreen = mark->getParent()->convertToWorldSpace(mark->getPosition());
    const Vec2 fingerOnScreen = overlay->convertToWorldSpace(finger->getPosition());
    EXPECT_NEAR(fingerOnScreen.x, markOnScreen.x, 0.01f);
    EXPECT_NEAR(fingerOnScreen.y, markOnScreen.y, 0.01f);

    tap(at);
    tap(at);
    tap(at);
    EXPECT_EQ(shown(overlay), "1");
    EXPECT_EQ(game->player->getMode(), ModeStoned);
    // A touch that leaves the button before it is lifted does not count.
    touchDown(at.x, at.y);
    touchUp(at.x + 400, at.y + 250);
    frames(1);
    EXPECT_EQ(overlay->getTapsLeft(), 1);

    tap(at);
    EXPECT_TRUE(overlays().empty());
    EXPECT_EQ(game->player->getMode(), ModeStand);
    EXPECT_FLOAT_EQ(game->player->getBody()->GetAngularVelocity(), 3.0f);
    EXPECT_TRUE(game->player->stoneSprite && !game->player->stoneSprite->isVisible());

    // Nothing is left to press: the next touch is a charge again.
    touchDown(at.x, at.y);
    EXPECT_TRUE(game->player->charging);
    touchUp(at.x, at.y);
}

TEST_F(TapLayerTest, StackedOverlaysCountTheirOwnTaps) {
    game->silentWorld(3, TypeEnemy);
    game->silentWorld(3, TypeEnemy);
    frames(1);
    ASSERT_EQ(overlays().size(), 2u);
    TapLayer* lower = overlays()[0];
    const Vec2 at = button(overlays()[1]);
    for (int i = 0; i < 4; ++i) tap(at);
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_EQ(overlays()[0], lower);
    EXPECT_EQ(lower->getTapsLeft(), 4);
    EXPECT_EQ(shown(lower), "4");
    for (int i = 0; i < 4; ++i) tap(at);
    EXPECT_TRUE(overlays().empty());
}

}  // namespace
