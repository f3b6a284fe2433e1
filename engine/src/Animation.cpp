#include "engine/Animation.h"

#include "CreateUtil.h"
#include "engine/SpriteFrame.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->m_delayPerUnit = delayPerUnit;
    animation->m_loops = loops;
    return detail::autoreleased(animation);
}

Animation* Animation::create() { return detail::autoreleased(new Animation()); }

Animation::~Animation() {
    for (SpriteFrame* frame : m_frames) frame->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    // A frame missing from the cache is simply not part of the animation.
    if (!frame) return;
    frame->retain();
    m_frames.push_back(frame);
}

}  // namespace engine
