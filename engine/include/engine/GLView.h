#pragma once
// GLView: the view the game draws into: its frame size in screen pixels, the design
// resolution and the policy that maps one onto the other. On the desktop the view is the
// window (or the offscreen surface). The view's name is its own; the window's title is the
// runtime's.

#include <string>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

enum class ResolutionPolicy {
    /// The design height spans the frame's height; the visible width follows the aspect ratio.
    FIXED_HEIGHT,
    /// The design width spans the frame's width; the visible height follows the aspect ratio.
    FIXED_WIDTH,
    /// The whole design area is stretched onto the frame.
    EXACT_FIT,
};

class GLView : public Ref {
public:
    /// A view with the runtime's frame size.
    static GLView* create(const std::string& name);
    const std::string& getViewName() const { return m_name; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size after the policy: for FIXED_HEIGHT, (frame width / scale, design height).
    const Size& getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return Vec2(); }
    /// Screen pixels per design pixel.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    /// Converts a frame position (pixels, y down from the top-left) to design coordinates (y up).
    Vec2 frameToDesign(float frameX, float frameY) const;

private:
    GLView() = default;
    void updateDesignResolution();
    std::string m_name;
    Size m_frameSize{960.f, 640.f};
    Size m_requestedDesign{960.f, 640.f};
    Size m_designSize{960.f, 640.f};
    ResolutionPolicy m_policy = ResolutionPolicy::FIXED_HEIGHT;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
};

}  // namespace engine
