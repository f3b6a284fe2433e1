#pragma once
// Animation: an ordered list of sprite frames with a delay per frame, played by Animate.

#include <vector>

#include "engine/Ref.h"

namespace engine {

class SpriteFrame;

class Animation : public Ref {
public:
    /// Retains the frames. `loops` plays the frame list that many times per Animate.
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    static Animation* create();
    ~Animation() override;

    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return m_frames; }
    void setDelayPerUnit(float delay) { m_delayPerUnit = delay; }
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops) { m_loops = loops; }
    unsigned getLoops() const { return m_loops; }
    /// Show the sprite's original frame again when the animation ends (default false).
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }
    float getDuration() const { return m_delayPerUnit * float(m_frames.size()) * float(m_loops); }

private:
    Animation() = default;
    std::vector<SpriteFrame*> m_frames;
    float m_delayPerUnit = 0.1f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace engine
