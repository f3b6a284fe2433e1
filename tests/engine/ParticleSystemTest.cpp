/*
 * Checks how an emitter gives birth to its particles, moves, colours and draws them, and drops
 * them when their life is over. A test sets up emitters, steps the scene with frames(), then reads
 * the particle list or the quads that drawn() collects from a recording renderer. Settings are
 * made before the first frame, because that frame already gives birth. The expected numbers rest
 * on 60 frames a second: a rate of 100 means about 1.67 births a frame, and a life of 0.5 s lasts
 * 30 frames.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/ParticleSystem.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

constexpr float kDegrees = 3.14159265f / 180.f;

// Angles run counter-clockwise from the positive x axis, like the emitter's own: 90 degrees is
// straight up, and 140 degrees at radius 7 is about (-5.36, 4.50).
Vec2 onCircle(float degrees, float radius) {
    return Vec2(std::cos(degrees * kDegrees), std::sin(degrees * kDegrees)) * radius;
}

class ParticleSystemTest : public coretest::CoreTest {
protected:
    // If the texture cannot be made, the fatal assertion makes gtest skip the test body, so the
    // tests can use m_texture without checking it.
    void SetUp() override {
        CoreTest::SetUp();
        m_director->setRenderer(&m_renderer);
        // 4 x 4 pixels of 4 bytes each, all 255: opaque white.
        std::vector<uint8_t> pixels(4 * 4 * 4, 255);
        m_texture = Texture::createFromPixels(4, 4, pixels.data());
        ASSERT_NE(m_texture, nullptr);
    }
    // An emitter on the running scene: no variance, a 1 s life, white to white, size 10.
    ParticleSystem* emitter(int total, float rate, float life = 1.f) {
        ParticleSystem* system = ParticleSystem::create(total);
        system->setLife(life);
        system->setEmissionRate(rate);
        system->setStartSize(10.f);
        system->setEndSize(10.f);
        system->setTexture(m_texture);
        // An emitter outside the scene gives birth to nothing, as the last test checks, so it has
        // to be added before any frame is stepped.
        m_scene->addChild(system);
        return system;
    }
    // One particle is born in the first frame, and no more.
    ParticleSystem* single(float life = 1.f) {
        // At 1000 a second 16 births are due in the first frame, and the cap of 1 lets a single
        // one through.
        ParticleSystem* system = emitter(1, 1000.f, life);
        frames(1);
        // Without this the emitter would fill the place again as soon as the particle dies.
        system->stopSystem();
        return system;
    }
    // Draws the scene once more and returns only the quads of that drawing, as a copy, so a later
    // call does not change an earlier result. It must not move time on: tests call it between
    // frames() and still expect exact half-life values.
    std::vector<coretest::RecordingRenderer::Quad> drawn() {
        m_renderer.quads.clear();
        m_director->drawScene();
        return m_renderer.quads;
    }
    coretest::RecordingRenderer m_renderer;
    Texture* m_texture = nullptr;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateUpToTheCapAndNeverInABurst) {
    // The cap equals rate times life, 100 x 0.5 = 50, so once it is full, births and deaths
    // balance.
    ParticleSystem* system = emitter(50, 100.f, 0.5f);
    EXPECT_EQ(system->getParticleCount(), 0);
    frames(1);
    EXPECT_EQ(system->getParticleCount(), 1);
    // Six frames have now run: 6 / 60 x 100 = 10 births.
    frames(5);  // 0.1 s
    EXPECT_NEAR(system->getParticleCount(), 10, 1);
    frames(24);  // 0.5 s: a life long, the cap is reached
    EXPECT_NEAR(system->getParticleCount(), 50, 1);
    // Both start at the opposite extreme, so the first frame replaces them. The 120 frames cover
    // four lives.
    int fewest = 50, most = 0;
    for (int i = 0; i < 120; ++i) {
        frames(1);
        fewest = std::min(fewest, system->getParticleCount());
        most = std::max(most, system->getParticleCount());
    }
    EXPECT_EQ(most, 50);
    EXPECT_GE(fewest, 48);
    EXPECT_TRUE(system->isActive());

    // A small cap: ten are born in 0.1 s, then the emitter waits full for a second. When they
    // all die, the places fill again at 100 per second, not all at once.
    ParticleSystem* small = emitter(10, 100.f, 1.f);
    int previous = 0, largestRise = 0;
    for (int i = 0; i < 150; ++i) {
        frames(1);
        EXPECT_LE(small->getParticleCount(), 10);
        largestRise = std::max(largestRise, small->getParticleCount() - previous);
        previous = small->getParticleCount();
    }
    // 1.67 births a frame, with the fraction carried over, come to 2 at most. A larger rise would
    // mean that births saved up while the emitter was full came out together.
    EXPECT_LE(largestRise, 2);
}

TEST_F(ParticleSystemTest, EachParticleLivesItsLife) {
    ParticleSystem* system = single(0.5f);
    ASSERT_EQ(system->getParticleCount(), 1);
    // 29 frames after birth the age is 0.483 s, and two more make it 0.517 s. The exact end at 30
    // frames is stepped over, so rounding cannot decide the result.
    frames(29);
    EXPECT_EQ(system->getParticleCount(), 1);
    frames(2);
    EXPECT_EQ(system->getParticleCount(), 0);
    EXPECT_TRUE(drawn().empty());
}

TEST_F(ParticleSystemTest, AnInfiniteEmitterGoesOnAndAFiniteOneStopsAfterItsDuration) {
    ParticleSystem* forever = emitter(50, 100.f, 0.5f);
    EXPECT_EQ(forever->getDuration(), ParticleSystem::DURATION_INFINITY);
    ParticleSystem* brief = emitter(50, 100.f, 0.5f);
    brief->setDuration(0.1f);
    // The duration of 0.1 s is six frames; the seventh is past it. Particles already born live on
    // after the emitter stops.
    frames(7);
    EXPECT_FALSE(brief->isActive());
    EXPECT_NEAR(brief->getParticleCount(), 10, 1);
    // The last birth is near frame 6 and its life takes 30 frames, so by frame 37 all are gone.
    frames(30);
    EXPECT_EQ(brief->getParticleCount(), 0);
    frames(600);
    EXPECT_EQ(brief->getParticleCount(), 0);
    EXPECT_TRUE(forever->isActive());
    EXPECT_GE(forever->getParticleCount(), 48);

    brief->resetSystem();
    EXPECT_TRUE(brief->isActive());
    frames(3);
    EXPECT_GT(brief->getParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesTurnAroundTheEmitterWhileTheirRadiusMovesToItsEnd) {
    // single() is not used here because it steps a frame before returning, and the particle would
    // be born without the settings below.
    ParticleSystem* system = emitter(1, 1000.f, 1.f);
    system->setPosition(100.f, 50.f);
    system->setAngle(90.f);
    system->setStartRadius(4.f);
    system->setEndRadius(10.f);
    system->setRotatePerSecond(100.f);
    frames(1);
    system->stopSystem();
    ASSERT_EQ(system->getParticleCount(), 1);
    const ParticleSystem::Particle& born = system->getParticles()[0];
    // Particle positions are relative to the emitter: angle 90 and radius 4 give (0, 4), not (100,
    // 54). The newborn has not yet turned at all.
    EXPECT_NEAR(born.position.x, 0.f, 1e-4f);
    EXPECT_NEAR(born.position.y, 4.f, 1e-4f);

    frames(30);  // half its life: 50 degrees further, radius half way
    // In 0.5 s it turns 100 x 0.5 = 50 degrees, from 90 to 140, and the radius goes from 4 to 4 +
    // (10 - 4) / 2 = 7.
    Vec2 expected = onCircle(140.f, 7.f);
    const ParticleSystem::Particle& half = system->getParticles()[0];
    EXPECT_NEAR(half.angle, 140.f, 0.01f);
    EXPECT_NEAR(half.radius, 7.f, 0.01f);
    // Drawn as a square of its size centred on it, in the emitter's parent space.
    auto quads = drawn();
    ASSERT_EQ(quads.size(), 1u);
    // Corners 0 and 2 are opposite each other, half the size of 10 away from the centre. Here
    // corner 0 is near (89.64, 49.50).
    EXPECT_NEAR(quads[0].corners[0].x, 100.f + expected.x - 5.f, 0.01f);
    EXPECT_NEAR(quads[0].corners[0].y, 50.f + expected.y - 5.f, 0.01f);
    EXPECT_NEAR(quads[0].corners[2].x, 100.f + expected.x + 5.f, 0.01f);
    EXPECT_NEAR(quads[0].corners[2].y, 50.f + expected.y + 5.f, 0.01f);
    EXPECT_TRUE(quads[0].textured);
    EXPECT_EQ(quads[0].source.size, Size(4.f, 4.f));
}

TEST_F(ParticleSystemTest, VariancesStayInTheirRangesAndASeedRepeatsTheRun) {
    auto varied = [this](std::uint32_t seed) {
        ParticleSystem* system = emitter(40, 1000.f, 1.f);
        system->setRandomSeed(seed);
        system->setAngle(90.f);
        system->setAngleVar(30.f);
        system->setStartRadius(4.f);
        system->setStartRadiusVar(1.f);
        system->setRotatePerSecond(100.f);
        system->setStartColor({0.f, 0.8f, 0.9f, 1.f});
        system->setStartColorVar({0.f, 0.f, 0.f, 1.f});
        system->setStartSizeVar(1.f);
        return system;
    };
    ParticleSystem* one = varied(7);
    ParticleSystem* same = varied(7);
    ParticleSystem* other = varied(8);
    frames(1);
    // 1000 / 60 is 16.67, and only whole particles are born.
    ASSERT_EQ(one->getParticleCount(), 16);
    float lowestAngle = 360.f, highestAngle = -360.f, lowestRadius = 100.f, highestRadius = 0.f;
    for (const ParticleSystem::Particle& p : one->getParticles()) {
        lowestAngle = std::min(lowestAngle, p.angle);
        highestAngle = std::max(highestAngle, p.angle);
        lowestRadius = std::min(lowestRadius, p.radius);
        highestRadius = std::max(highestRadius, p.radius);
        // The start alpha is 1 with a variance of 1, so it could reach 2 unless it is held within
        // 0 to 1.
        EXPECT_GE(p.color.a, 0.f);
        EXPECT_LE(p.color.a, 1.f);
        EXPECT_NEAR(p.size, 10.f, 1.f);
    }
    EXPECT_GE(lowestAngle, 60.f);
    EXPECT_LE(highestAngle, 120.f);
    // The spread has to be real as well: with no variance applied the range checks above would
    // still pass.
    EXPECT_GT(highestAngle - lowestAngle, 20.f);
    EXPECT_GE(lowestRadius, 3.f);
    EXPECT_LE(highestRadius, 5.f);
    EXPECT_GT(highestRadius - lowestRadius, 0.5f);

    frames(10);
    // With the end radius equal to the start, each keeps its own radius while it turns.
    for (std::size_t i = 0; i < one->getParticles().size(); ++i) {
        const auto& p = one->getParticles()[i];
        EXPECT_NEAR(p.position.length(), p.radius, 1e-3f);
        // Compared exactly, without a tolerance: the same seed must repeat the run to the last
        // bit.
        EXPECT_EQ(p.position, same->getParticles()[i].position);
    }
    EXPECT_NE(one->getParticles()[0].position, other->getParticles()[0].position);
}

TEST_F(ParticleSystemTest, ColourAndSizeMoveFromStartToEndOverTheLife) {
    ParticleSystem* system = emitter(1, 1000.f, 1.f);
    system->setStartColor({0.f, 0.8f, 0.9f, 1.f});
    system->setEndColor({1.f, 1.f, 1.f, 0.1f});
    system->setEndSize(0.f);
    system->setOpacity(128);
    frames(1);
    system->stopSystem();
    auto born = drawn();
    ASSERT_EQ(born.size(), 1u);
    // 0.8 x 255 = 204 and 0.9 x 255 = 229.5, rounded to 230. Opacity 128 scales the alpha alone
    // and leaves red, green and blue as they are.
    EXPECT_EQ(born[0].color, Color4B(0, 204, 230, 128));
    EXPECT_NEAR(born[0].corners[2].x - born[0].corners[0].x, 10.f, 1e-3f);

    frames(30);
    const ParticleSystem::Particle& half = system->getParticles()[0];
    EXPECT_NEAR(half.color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(half.color.g, 0.9f, 1e-3f);
    EXPECT_NEAR(half.color.b, 0.95f, 1e-3f);
    EXPECT_NEAR(half.color.a, 0.55f, 1e-3f);
    EXPECT_NEAR(half.size, 5.f, 1e-3f);
    auto quads = drawn();
    ASSERT_EQ(quads.size(), 1u);
    // Alpha 0.55 of 255, halved by the emitter's opacity.
    EXPECT_NEAR(quads[0].color.r, 128, 1);
    // 0.9 x 255 = 229.5 for green and 0.95 x 255 = 242.25 for blue; alpha is 0.55 x 128 = 70.4.
    // The tolerance of 1 leaves the rounding open.
    EXPECT_NEAR(quads[0].color.g, 230, 1);
    EXPECT_NEAR(quads[0].color.b, 242, 1);
    EXPECT_NEAR(quads[0].color.a, 70, 1);
    EXPECT_NEAR(quads[0].corners[2].x - quads[0].corners[0].x, 5.f, 1e-3f);

    // Shrunk to nothing at the end: nothing is drawn, the size never turns negative.
    frames(29);
    // 59 of the 60 frames of its life have passed, so it is still alive with a size of 10 / 60,
    // about 0.17.
    ASSERT_EQ(system->getParticleCount(), 1);
    EXPECT_GE(system->getParticles()[0].size, 0.f);
    EXPECT_LT(system->getParticles()[0].size, 0.2f);
}

TEST_F(ParticleSystemTest, WithoutATextureOrWhileStoppedOffTheTreeNothingIsDrawnOrBorn) {
    ParticleSystem* system = emitter(10, 100.f);
    // Births go on without a texture; only the drawing is left out.
    system->setTexture(nullptr);
    frames(5);
    EXPECT_GT(system->getParticleCount(), 0);
    EXPECT_TRUE(drawn().empty());

    ParticleSystem* detached = ParticleSystem::create(10);
    detached->setEmissionRate(100.f);
    // No parent holds this emitter, so the test keeps its own reference over the frames and gives
    // it back below.
    detached->retain();
    frames(5);
    EXPECT_EQ(detached->getParticleCount(), 0);
    detached->release();
    EXPECT_EQ(ParticleSystem::create(0), nullptr);
}

}  // namespace
