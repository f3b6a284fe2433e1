/*
 * Plays an Animation on a sprite by turning progress into a frame number. startWithTarget() finds
 * the sprite and, if the animation asks for it, keeps the current frame for stop() to put back;
 * update() touches the sprite only when the number changes. A target that is not a Sprite is left
 * unchanged.
 */
#include <algorithm>
#include <cmath>

#include "ActionTiming.h"
#include "CreateUtil.h"
#include "engine/Actions.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* animate = new Animate();
    animate->m_animation = animation;
    animation->retain();
    animate->initWithDuration(animation->getDuration());
    return detail::autoreleased(animate);
}

Animate::~Animate() {
    if (m_originalFrame) m_originalFrame->release();
    // Not null, since create() refuses a null animation and retains the one it is given.
    m_animation->release();
}

Animate* Animate::clone() const { return create(m_animation); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Not a valid frame number, so the first update() sets a frame even when that is frame 0.
    m_currentFrame = -1;
    if (m_originalFrame) {
        m_originalFrame->release();
        m_originalFrame = nullptr;
    }
    m_sprite = dynamic_cast<Sprite*>(target);
    if (m_sprite && m_animation->getRestoreOriginalFrame()) {
        m_originalFrame = m_sprite->getSpriteFrame();
        m_originalFrame->retain();
    }
}

void Animate::update(float t) {
    const auto& frames = m_animation->getFrames();
    if (!m_sprite || frames.empty()) return;
    // Frame i (counting over all loops) is shown from i * delay on; the last stays at the end.
    const int units = int(frames.size() * std::max(m_animation->getLoops(), 1u));
    float delay = m_animation->getDelayPerUnit();
    // t is never negative, so the conversion truncates like a floor.
    int unit = delay > 0.f ? int((t * m_duration + detail::kTimeEpsilon) / delay) : units - 1;
    if (unit >= units || t >= 1.f) unit = units - 1;
    if (unit < 0) unit = 0;
    if (unit == m_currentFrame) return;
    m_currentFrame = unit;
    // With 4 frames, 2 loops and a delay of 0.1, units is 8. At 0.55 seconds unit is 5, and the
    // modulo picks frame 1.
    m_sprite->setSpriteFrame(frames[std::size_t(unit) % frames.size()]);
}

void Animate::stop() {
    if (m_originalFrame) {
        if (m_sprite) m_sprite->setSpriteFrame(m_originalFrame);
        m_originalFrame->release();
        m_originalFrame = nullptr;
    }
    m_sprite = nullptr;
    ActionInterval::stop();
}

}  // namespace engine
