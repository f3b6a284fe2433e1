/*
 * Simulates and draws a capped pool of particles that circle the node's origin while radius,
 * colour and size change at constant rates. An update ages and moves the live particles, then
 * emits new ones from accumulated time; drawing turns the survivors into textured quads in the
 * node's space. A particle's rates are fixed at birth from varied start and end values, so
 * changing those settings affects only particles born later. Stopping ends emission alone: live
 * particles run out by themselves.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "CreateUtil.h"
#include "Renderer.h"
#include "engine/Texture.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.f;

float clamp01(float value) { return std::min(1.f, std::max(0.f, value)); }

// Change per second that takes `from` to `to` over `life` (none for a particle born dead).
float perSecond(float from, float to, float life) { return life > 0.f ? (to - from) / life : 0.f; }

uint8_t toByte(float channel) { return uint8_t(std::lround(clamp01(channel) * 255.f)); }

}  // namespace

ParticleSystem::~ParticleSystem() {
    if (m_texture) m_texture->release();
}

ParticleSystem* ParticleSystem::create(int totalParticles) {
    auto* system = new ParticleSystem();
    return detail::finishCreate(system, system->initWithTotalParticles(totalParticles));
}

// The count is both the reserved capacity and the cap that emit() keeps to, so zero or less fails
// before any update is scheduled.
bool ParticleSystem::initWithTotalParticles(int totalParticles) {
    if (!Node::init() || totalParticles <= 0) return false;
    m_totalParticles = totalParticles;
    m_particles.reserve(std::size_t(totalParticles));
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTexture(Texture* texture) {
    // Retained first: the new texture may be the old one.
    if (texture) texture->retain();
    if (m_texture) m_texture->release();
    m_texture = texture;
}

void ParticleSystem::stopSystem() {
    m_active = false;
    m_emitCounter = 0.f;
}

void ParticleSystem::resetSystem() {
    m_active = true;
    m_elapsed = 0.f;
    m_emitCounter = 0.f;
    m_particles.clear();
}

float ParticleSystem::randomMinus1To1() {
    // xorshift32: small, and the same sequence on every platform.
    m_random ^= m_random << 13;
    m_random ^= m_random >> 17;
    m_random ^= m_random << 5;
    // The top 24 bits fit a float exactly; divided by 2^23 they span 0 to just under 2, so the
    // result includes -1 but never 1.
    return float(m_random >> 8) / float(1u << 23) - 1.f;
}

ParticleSystem::Color ParticleSystem::varyColor(const Color& color, const Color& variance) {
    return {clamp01(vary(color.r, variance.r)), clamp01(vary(color.g, variance.g)), clamp01(vary(color.b, variance.b)),
            clamp01(vary(color.a, variance.a))};
}

void ParticleSystem::emitParticle() {
    Particle p;
    // A variance larger than the life can give a negative value, cut to 0 here. Such a particle
    // gets zero rates and goes at the next advanceParticles().
    p.timeToLive = std::max(0.f, vary(m_life, m_lifeVar));
    const float life = p.timeToLive;

    p.angle = vary(m_angle, m_angleVar);
    p.degreesPerSecond = vary(m_rotatePerSecond, m_rotatePerSecondVar);
    p.radius = vary(m_startRadius, m_startRadiusVar);
    // The constant means the radius has no end value, so deltaRadius keeps its initial one.
    // Otherwise 100 to 40 over 2 seconds gives -30 per second.
    if (m_endRadius != END_RADIUS_EQUAL_TO_START)
        p.deltaRadius = perSecond(p.radius, vary(m_endRadius, m_endRadiusVar), life);
    p.position = Vec2(std::cos(p.angle * kRadiansPerDegree), std::sin(p.angle * kRadiansPerDegree)) * p.radius;

    p.color = varyColor(m_startColor, m_startColorVar);
    Color end = varyColor(m_endColor, m_endColorVar);
    p.deltaColor = {perSecond(p.color.r, end.r, life), perSecond(p.color.g, end.g, life),
                    perSecond(p.color.b, end.b, life), perSecond(p.color.a, end.a, life)};

    p.size = std::max(0.f, vary(m_startSize, m_startSizeVar));
    p.deltaSize = perSecond(p.size, std::max(0.f, vary(m_endSize, m_endSizeVar)), life);
    m_particles.push_back(p);
}

void ParticleSystem::advanceParticles(float dt) {
    for (std::size_t i = 0; i < m_particles.size();) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0.f) {
            // Order among particles does not matter: the last one takes the dead one's place.
            p = m_particles.back();
            m_particles.pop_back();
            // The index stays, because the particle moved into this place has not been aged yet.
            // If the dead one was the last, p no longer refers to an element and the loop ends.
            continue;
        }
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        // Recomputed from angle and radius instead of moved by a step, so the path stays a true
        // arc whatever the frame time.
        p.position = Vec2(std::cos(p.angle * kRadiansPerDegree), std::sin(p.angle * kRadiansPerDegree)) * p.radius;
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.f, p.size + p.deltaSize * dt);
        ++i;
    }
}

void ParticleSystem::emit(float dt) {
    // Returning here also holds m_elapsed, so a finite duration does not run down while the rate
    // is zero.
    if (!m_active || m_emissionRate <= 0.f) return;
    const float interval = 1.f / m_emissionRate;
    // Time spent full is not saved up: a freed place is refilled at the normal pace, not in a burst.
    if (getParticleCount() < m_totalParticles) m_emitCounter += dt;
    // At 10 per second the interval is 0.1: a step of 0.25 from an empty counter emits two
    // particles and carries 0.05 over.
    while (getParticleCount() < m_totalParticles && m_emitCounter >= interval) {
        emitParticle();
        m_emitCounter -= interval;
    }
    // Filling the pool with 0.35 left over keeps just one interval of 0.1, enough for a single
    // particle when a place frees.
    if (getParticleCount() >= m_totalParticles) m_emitCounter = std::min(m_emitCounter, interval);
    m_elapsed += dt;
    // Checked after emitting, so the step that reaches the duration still emits its share.
    if (m_duration != DURATION_INFINITY && m_elapsed >= m_duration) stopSystem();
}

void ParticleSystem::update(float dt) {
    // The old particles move first, so that a particle is drawn at its birth state in the frame it is born.
    advanceParticles(dt);
    emit(dt);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity) {
    if (!m_texture) return;
    const Rect source(Vec2(), m_texture->getContentSize());
    for (const Particle& p : m_particles) {
        if (p.size <= 0.f) continue;
        const float half = p.size * 0.5f;
        Vec2 corners[4];
        worldCorners(transform, Rect(p.position.x - half, p.position.y - half, p.size, p.size), corners);
        // Colour products round down while opacity rounds to nearest: a channel of 0.5 becomes
        // 128, and with a node colour of 128 gives 64.
        const Color4B tint(uint8_t(unsigned(toByte(p.color.r)) * m_color.r / 255u),
                           uint8_t(unsigned(toByte(p.color.g)) * m_color.g / 255u),
                           uint8_t(unsigned(toByte(p.color.b)) * m_color.b / 255u),
                           multiplyOpacity(toByte(p.color.a), displayedOpacity));
        renderer.drawTexture(*m_texture, source, false, corners, tint);
    }
}

void ParticleSystem::appendDrawState(std::vector<std::uint64_t>& out) const {
    Node::appendDrawState(out);
    if (!m_visible) return;
    out.push_back(reinterpret_cast<std::uintptr_t>(m_texture));
    // Written before the particles, so the list's length is part of the state being compared.
    out.push_back(m_particles.size());
    for (const Particle& p : m_particles)
        appendBits(out, {p.position.x, p.position.y, p.size, p.color.r, p.color.g, p.color.b, p.color.a});
}

}  // namespace engine
