/*
 * Implements actions that change a node over a duration. create() stores the parameters,
 * startWithTarget() reads the node's current state, and update(t) sets the value for progress t,
 * where 0 is the start and 1 the end. Start values are read at the start, not at creation, so an
 * action begins from wherever the node is by then. A startWithTarget() override calls its base
 * version first, because derived end values build on what that call captures. clone() passes on
 * the configured values, not the captured ones.
 */
#include <algorithm>
#include <cmath>

#include "CreateUtil.h"
#include "engine/Actions.h"
#include "engine/Node.h"

namespace engine {

namespace {

float lerp(float from, float to, float t) { return from + (to - from) * t; }

// Rounds to the nearest byte instead of truncating: from 0 to 255 at t = 0.5 gives 127.5, which
// becomes 128. For t from 0 to 1 the result stays between the two ends, so it needs no clamp.
uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    return uint8_t(std::lround(lerp(float(from), float(to), t)));
}

// Clamps before the conversion, because a colour plus its delta can leave the byte range: 200 +
// 100 becomes 255 and 20 - 50 becomes 0.
uint8_t clampByte(float value) { return uint8_t(std::lround(std::clamp(value, 0.f, 255.f))); }

}  // namespace

// ---- DelayTime ----

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    return detail::autoreleased(action);
}

DelayTime* DelayTime::clone() const { return create(m_duration); }

// ---- MoveTo / MoveBy ----

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->m_end = position;
    return detail::autoreleased(action);
}

MoveTo* MoveTo::clone() const { return create(m_duration, m_end); }

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveTo::update(float t) {
    if (m_target) m_target->setPosition(m_start + (m_end - m_start) * t);
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->m_delta = delta;
    return detail::autoreleased(action);
}

MoveBy* MoveBy::clone() const { return create(m_duration, m_delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from m_start each time instead of added to the current position, so the result does
    // not depend on the number of frames. A position set by other code during the move is
    // overwritten.
    if (m_target) m_target->setPosition(m_start + m_delta * t);
}

// ---- ScaleTo / ScaleBy ----

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale, scale); }

// With two factors the z scale is driven to 1, whatever it was before.
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) { return create(duration, scaleX, scaleY, 1.f); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY, float scaleZ) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->m_endX = scaleX;
    action->m_endY = scaleY;
    action->m_endZ = scaleZ;
    return detail::autoreleased(action);
}

ScaleTo* ScaleTo::clone() const { return create(m_duration, m_endX, m_endY, m_endZ); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
    m_startZ = target->getScaleZ();
}

void ScaleTo::update(float t) {
    if (!m_target) return;
    m_target->setScale(lerp(m_startX, m_endX, t), lerp(m_startY, m_endY, t));
    m_target->setScaleZ(lerp(m_startZ, m_endZ, t));
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) { return create(duration, scaleX, scaleY, 1.f); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY, float scaleZ) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->m_byX = scaleX;
    action->m_byY = scaleY;
    action->m_byZ = scaleZ;
    return detail::autoreleased(action);
}

// Passes the factors, not the end scales derived from one target, so the clone can start on a node
// with another scale.
ScaleBy* ScaleBy::clone() const { return create(m_duration, m_byX, m_byY, m_byZ); }

// The base call must come first, since it reads the start scales that the factors multiply. A node
// at scale 2 with a factor of 1.5 ends at 3; one at scale 0 stays at 0.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    m_endX = m_startX * m_byX;
    m_endY = m_startY * m_byY;
    m_endZ = m_startZ * m_byZ;
}

// ---- RotateTo / RotateBy ----

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->m_to = degrees;
    return detail::autoreleased(action);
}

RotateTo* RotateTo::clone() const { return create(m_duration, m_to); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Start from the equivalent angle that is at most half a turn away, and end exactly on m_to.
    m_diff = std::remainder(m_to - target->getRotation(), 360.f);
    // Computed backwards from the end angle. From 10 to 350 degrees, m_diff is remainder(340, 360)
    // = -20 and m_start is 370, the same direction as 10, so the node turns 20 degrees back
    // instead of 340 forward.
    m_start = m_to - m_diff;
}

void RotateTo::update(float t) {
    if (m_target) m_target->setRotation(t >= 1.f ? m_to : m_start + m_diff * t);
}

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->m_delta = deltaDegrees;
    return detail::autoreleased(action);
}

RotateBy* RotateBy::clone() const { return create(m_duration, m_delta); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t) {
    // Unlike in RotateTo, the delta is not reduced to half a turn, so 720 makes two full turns.
    if (m_target) m_target->setRotation(m_start + m_delta * t);
}

// ---- FadeTo / FadeIn / FadeOut ----

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->m_to = opacity;
    return detail::autoreleased(action);
}

FadeTo* FadeTo::clone() const { return create(m_duration, m_to); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (m_target) m_target->setOpacity(lerpByte(m_from, m_to, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    action->m_to = 255;
    return detail::autoreleased(action);
}

FadeIn* FadeIn::clone() const { return create(m_duration); }

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    action->m_to = 0;
    return detail::autoreleased(action);
}

FadeOut* FadeOut::clone() const { return create(m_duration); }

// ---- TintTo / TintBy ----

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->m_to = Color3B(red, green, blue);
    return detail::autoreleased(action);
}

TintTo* TintTo::clone() const { return create(m_duration, m_to.r, m_to.g, m_to.b); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintTo::update(float t) {
    if (m_target)
        m_target->setColor(
            Color3B(lerpByte(m_from.r, m_to.r, t), lerpByte(m_from.g, m_to.g, t), lerpByte(m_from.b, m_to.b, t)));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    action->initWithDuration(duration);
    action->m_dr = deltaRed;
    action->m_dg = deltaGreen;
    action->m_db = deltaBlue;
    return detail::autoreleased(action);
}

TintBy* TintBy::clone() const { return create(m_duration, m_dr, m_dg, m_db); }

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_from = target->getColor();
}

void TintBy::update(float t) {
    if (m_target)
        m_target->setColor(Color3B(clampByte(m_from.r + m_dr * t), clampByte(m_from.g + m_dg * t),
                                   clampByte(m_from.b + m_db * t)));
}

// ---- Blink ----

Blink* Blink::create(float duration, int times) {
    auto* action = new Blink();
    action->initWithDuration(duration);
    action->m_times = std::max(times, 1);
    return detail::autoreleased(action);
}

Blink* Blink::clone() const { return create(m_duration, m_times); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Saved for stop(), since update() keeps switching the visibility and may leave the node
    // hidden.
    m_originalVisible = target->isVisible();
}

void Blink::update(float t) {
    if (!m_target || isDone()) return;
    // Each of the `times` slices is hidden for its first half and shown for its second.
    float slice = 1.f / float(m_times);
    // With 2 blinks a slice is 0.5. At t = 0.1 the remainder is 0.1, so hidden; at t = 0.3 it is
    // above 0.25, so shown; at t = 0.6 it is 0.1 again, so hidden.
    m_target->setVisible(std::fmod(t, slice) > slice * 0.5f);
}

// The restore needs m_target, so it comes before the base class ends the action.
void Blink::stop() {
    if (m_target) m_target->setVisible(m_originalVisible);
    ActionInterval::stop();
}

// ---- JumpBy / JumpTo ----

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
    auto* action = new JumpBy();
    action->initWithDuration(duration);
    action->m_delta = delta;
    action->m_height = height;
    action->m_jumps = std::max(jumps, 1);
    return detail::autoreleased(action);
}

JumpBy* JumpBy::clone() const { return create(m_duration, m_delta, m_height, m_jumps); }

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t) {
    if (!m_target) return;
    // Progress within the current jump, from 0 up to 1. With 2 jumps, t = 0.25 gives 0.5, the top
    // of the first.
    float frac = std::fmod(t * float(m_jumps), 1.f);
    if (t >= 1.f) frac = 0.f;
    // 4 * frac * (1 - frac) is a parabola that is 0 at both ends and 1 in the middle, so a height
    // of 100 peaks at 100. The straight share of m_delta.y is added to it.
    float y = m_height * 4.f * frac * (1.f - frac) + m_delta.y * t;
    m_target->setPosition(m_start + Vec2(m_delta.x * t, y));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, int jumps) {
    auto* action = new JumpTo();
    action->initWithDuration(duration);
    action->m_end = position;
    action->m_height = height;
    action->m_jumps = std::max(jumps, 1);
    return detail::autoreleased(action);
}

JumpTo* JumpTo::clone() const { return create(m_duration, m_end, m_height, m_jumps); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Turns the absolute end into an offset, which needs the m_start just captured. m_end stays
    // untouched, so the action can start again from elsewhere.
    m_delta = m_end - m_start;
}

// ---- BezierBy / BezierTo ----

namespace {

// Cubic curve whose first point is the origin, so that point's term drops out and the result is an
// offset from the start. At t = 0.5 the weights are 0.375, 0.375 and 0.125; at t = 1 only
// endPosition counts.
Vec2 cubicBezier(const BezierConfig& c, float t) {
    float u = 1.f - t;
    return c.controlPoint1 * (3.f * u * u * t) + c.controlPoint2 * (3.f * u * t * t) + c.endPosition * (t * t * t);
}

}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy();
    action->initWithDuration(duration);
    action->m_config = config;
    return detail::autoreleased(action);
}

BezierBy* BezierBy::clone() const { return create(m_duration, m_config); }

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void BezierBy::update(float t) {
    if (m_target) m_target->setPosition(m_start + cubicBezier(m_config, t));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo();
    action->initWithDuration(duration);
    action->m_absolute = config;
    return detail::autoreleased(action);
}

BezierTo* BezierTo::clone() const { return create(m_duration, m_absolute); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Makes the three points relative to the start, as cubicBezier() expects. m_absolute is kept
    // apart because m_config is overwritten on each start and clone() needs the configured points.
    m_config = BezierConfig{m_absolute.endPosition - m_start, m_absolute.controlPoint1 - m_start,
                            m_absolute.controlPoint2 - m_start};
}

}  // namespace engine
