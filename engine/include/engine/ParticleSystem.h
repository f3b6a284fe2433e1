#pragma once
// ParticleSystem: a node that emits textured particles circling its origin ("radius mode").
// Each particle is born at an angle and a radius around the node's origin, turns around it
// at a set speed while its radius moves from a start to an end value, and fades from a start
// to an end colour and size over its life. Every value may carry a variance: the particle
// takes value + variance * r with r uniform in [-1, 1]. The randomness comes from a seeded
// generator of the emitter's own, so that a run can be repeated.
//
// Angles are in degrees, counter-clockwise from +x in the node's space (90 is straight up);
// a positive speed turns counter-clockwise. Particles live in the node's own space, so they
// move, turn and scale with it. It updates itself every frame while it is running.

#include <cstdint>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Texture;

class ParticleSystem : public Node {
public:
    /// Duration of an emitter that never stops emitting.
    static constexpr float DURATION_INFINITY = -1.f;
    /// End radius that keeps each particle at its own start radius.
    static constexpr float END_RADIUS_EQUAL_TO_START = -1.f;

    /// Colour channels from 0 to 1.
    struct Color {
        float r = 0.f, g = 0.f, b = 0.f, a = 0.f;
    };

    /// A living particle; position, angle and radius are around the node's origin, the deltas per second.
    struct Particle {
        Vec2 position;
        float angle = 0.f;
        float degreesPerSecond = 0.f;
        float radius = 0.f;
        float deltaRadius = 0.f;
        Color color;
        Color deltaColor;
        float size = 0.f;
        float deltaSize = 0.f;
        float timeToLive = 0.f;
    };

    /// An active emitter holding at most `totalParticles` particles at once, with no texture.
    static ParticleSystem* create(int totalParticles);
    bool initWithTotalParticles(int totalParticles);

    // Count and timing
    int getTotalParticles() const { return m_totalParticles; }
    /// Seconds of emission from the start, or DURATION_INFINITY.
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setLife(float seconds) { m_life = seconds; }
    float getLife() const { return m_life; }
    void setLifeVar(float seconds) { m_lifeVar = seconds; }
    float getLifeVar() const { return m_lifeVar; }
    /// Particles born per second while fewer than the total are alive.
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond; }
    float getEmissionRate() const { return m_emissionRate; }

    // Motion around the origin
    void setAngle(float degrees) { m_angle = degrees; }
    float getAngle() const { return m_angle; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }
    float getAngleVar() const { return m_angleVar; }
    void setStartRadius(float radius) { m_startRadius = radius; }
    float getStartRadius() const { return m_startRadius; }
    void setStartRadiusVar(float radius) { m_startRadiusVar = radius; }
    float getStartRadiusVar() const { return m_startRadiusVar; }
    /// The radius each particle reaches at the end of its life, or END_RADIUS_EQUAL_TO_START.
    void setEndRadius(float radius) { m_endRadius = radius; }
    float getEndRadius() const { return m_endRadius; }
    void setEndRadiusVar(float radius) { m_endRadiusVar = radius; }
    float getEndRadiusVar() const { return m_endRadiusVar; }
    void setRotatePerSecond(float degrees) { m_rotatePerSecond = degrees; }
    float getRotatePerSecond() const { return m_rotatePerSecond; }
    void setRotatePerSecondVar(float degrees) { m_rotatePerSecondVar = degrees; }
    float getRotatePerSecondVar() const { return m_rotatePerSecondVar; }

    // Looks; colours are clamped to [0, 1] after the variance is applied.
    void setStartColor(const Color& color) { m_startColor = color; }
    const Color& getStartColor() const { return m_startColor; }
    void setStartColorVar(const Color& color) { m_startColorVar = color; }
    const Color& getStartColorVar() const { return m_startColorVar; }
    void setEndColor(const Color& color) { m_endColor = color; }
    const Color& getEndColor() const { return m_endColor; }
    void setEndColorVar(const Color& color) { m_endColorVar = color; }
    const Color& getEndColorVar() const { return m_endColorVar; }
    /// Side of a particle's square in the node's units; a size never drops below 0.
    void setStartSize(float size) { m_startSize = size; }
    float getStartSize() const { return m_startSize; }
    void setStartSizeVar(float size) { m_startSizeVar = size; }
    float getStartSizeVar() const { return m_startSizeVar; }
    void setEndSize(float size) { m_endSize = size; }
    float getEndSize() const { return m_endSize; }
    void setEndSizeVar(float size) { m_endSizeVar = size; }
    float getEndSizeVar() const { return m_endSizeVar; }
    /// Additive emitters are meant to brighten what lies below; the renderer has a single
    /// blend mode, so for now they are drawn blended like any other picture.
    void setBlendAdditive(bool additive) { m_blendAdditive = additive; }
    bool isBlendAdditive() const { return m_blendAdditive; }
    /// The picture drawn, whole, on each particle's square; nullptr draws nothing.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return m_texture; }

    // State
    /// Restarts the generator that decides every variance.
    void setRandomSeed(std::uint32_t seed) { m_random = seed ? seed : 1u; }
    /// True while the emitter still emits (its duration has not run out and it was not stopped).
    bool isActive() const { return m_active; }
    /// Stops emitting; the living particles live out their lives.
    void stopSystem();
    /// Removes every particle and starts emitting again from time 0.
    void resetSystem();
    int getParticleCount() const { return int(m_particles.size()); }
    const std::vector<Particle>& getParticles() const { return m_particles; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) override;
    void appendDrawState(std::vector<std::uint64_t>& out) const override;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override;

private:
    /// Uniform in [-1, 1].
    float randomMinus1To1();
    float vary(float value, float variance) { return value + variance * randomMinus1To1(); }
    Color varyColor(const Color& color, const Color& variance);
    void emitParticle();
    void advanceParticles(float dt);
    void emit(float dt);

    int m_totalParticles = 0;
    float m_duration = DURATION_INFINITY;
    float m_life = 1.f;
    float m_lifeVar = 0.f;
    float m_emissionRate = 0.f;
    float m_angle = 0.f;
    float m_angleVar = 0.f;
    float m_startRadius = 0.f;
    float m_startRadiusVar = 0.f;
    float m_endRadius = END_RADIUS_EQUAL_TO_START;
    float m_endRadiusVar = 0.f;
    float m_rotatePerSecond = 0.f;
    float m_rotatePerSecondVar = 0.f;
    Color m_startColor{1.f, 1.f, 1.f, 1.f};
    Color m_startColorVar;
    Color m_endColor{1.f, 1.f, 1.f, 1.f};
    Color m_endColorVar;
    float m_startSize = 0.f;
    float m_startSizeVar = 0.f;
    float m_endSize = 0.f;
    float m_endSizeVar = 0.f;
    bool m_blendAdditive = false;
    Texture* m_texture = nullptr;

    bool m_active = true;
    float m_elapsed = 0.f;
    float m_emitCounter = 0.f;
    std::uint32_t m_random = 1u;
    std::vector<Particle> m_particles;
};

}  // namespace engine
