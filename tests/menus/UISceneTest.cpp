// The home screen's particle emitter, which no screen shows: built with its values on the home layer.

#include "MenuFixture.h"
#include "UIScene.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"

namespace {

using menus::MenuTest;
using engine::ParticleSystem;

// Launches the app, has the home screen build its particle emitter, and checks first the settings
// it was built with and then its live particles after sixty frames. The other test launches afresh
// and makes no such call, so an emitter found there would be one the home screen added by itself.
// Both fetch the screen only after launch().
class UISceneTest : public MenuTest {};

void expectColor(const ParticleSystem::Color& actual, const ParticleSystem::Color& expected, const char* what) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

TEST_F(UISceneTest, ParticleInitPutsAPointEmitterOnTheHomeLayer) {
    launch();
    UIScene* home = screen<UIScene>();
    ASSERT_NE(home, nullptr);
    // Taken before the call, so the later count proves that exactly one child was added, however
    // many the screen already has.
    const std::size_t childrenBefore = home->getChildrenCount();
    ParticleSystem* emitter = home->particleInit();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->getParent(), home);
    EXPECT_EQ(emitter->getLocalZOrder(), 10);
    EXPECT_EQ(home->getChildrenCount(), childrenBefore + 1);

    EXPECT_EQ(emitter->getTotalParticles(), 50);
    ASSERT_NE(emitter->getTexture(), nullptr);
    // Compares pointers: the emitter must hold the very texture the cache hands out for this name,
    // not a second copy.
    EXPECT_EQ(emitter->getTexture(), engine::TextureCache::getInstance()->addImage("point.png"));
    EXPECT_EQ(emitter->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_FLOAT_EQ(emitter->getLife(), 0.5f);
    EXPECT_FLOAT_EQ(emitter->getLifeVar(), 0.f);
    EXPECT_FLOAT_EQ(emitter->getStartRadius(), 4.f);
    EXPECT_FLOAT_EQ(emitter->getStartRadiusVar(), 1.f);
    EXPECT_EQ(emitter->getEndRadius(), ParticleSystem::END_RADIUS_EQUAL_TO_START);
    EXPECT_FLOAT_EQ(emitter->getRotatePerSecond(), 100.f);
    EXPECT_FLOAT_EQ(emitter->getAngle(), 90.f);
    expectColor(emitter->getStartColor(), {0.f, 0.8f, 0.9f, 1.f}, "start colour");
    expectColor(emitter->getStartColorVar(), {0.f, 0.f, 0.f, 1.f}, "start variance");
    expectColor(emitter->getEndColor(), {1.f, 1.f, 1.f, 0.1f}, "end colour");
    expectColor(emitter->getEndColorVar(), {0.f, 0.f, 0.f, 0.1f}, "end variance");
    EXPECT_FLOAT_EQ(emitter->getStartSize(), 10.f);
    EXPECT_FLOAT_EQ(emitter->getStartSizeVar(), 1.f);
    EXPECT_FLOAT_EQ(emitter->getEndSize(), 0.f);
    EXPECT_FLOAT_EQ(emitter->getEmissionRate(), 100.f);
    EXPECT_FALSE(emitter->isBlendAdditive());

    // It runs on the home screen: full within half a second, every particle on its circle.
    frames(60);
    EXPECT_TRUE(emitter->isActive());
    // At 100 particles a second, each living 0.5 s, 50 are alive at once, which is also the total
    // allowed. The lower bound leaves room for two that have expired and are not yet replaced.
    EXPECT_GE(emitter->getParticleCount(), 48);
    EXPECT_LE(emitter->getParticleCount(), 50);
    for (const ParticleSystem::Particle& p : emitter->getParticles()) {
        // Start radius 4 with variance 1 gives 3 to 5, and the end radius equals the start.
        EXPECT_GE(p.radius, 3.f);
        EXPECT_LE(p.radius, 5.f);
    }
}

// The home screen builds no emitter of its own.
TEST_F(UISceneTest, TheHomeScreenShowsNoEmitter) {
    launch();
    UIScene* home = screen<UIScene>();
    ASSERT_NE(home, nullptr);
    for (engine::Node* child : home->getChildren()) EXPECT_EQ(dynamic_cast<ParticleSystem*>(child), nullptr);
}

}  // namespace
