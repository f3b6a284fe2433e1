/*
 * Converts between the window's frame and the design space. The setters for the frame and the
 * requested design size both end in updateDesignResolution, which derives the scales and the
 * effective design size together, so frameToDesign finds them consistent.
 */
#include "engine/GLView.h"

#include "RuntimeInternal.h"

namespace engine {

GLView* GLView::create(const std::string& name) {
    auto* view = new GLView();
    view->m_name = name;
    Size frame = runtime::frameSize();
    view->setFrameSize(frame.width, frame.height);
    view->autorelease();
    return view;
}

void GLView::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    m_requestedDesign = Size(width, height);
    m_policy = policy;
    updateDesignResolution();
}

void GLView::updateDesignResolution() {
    const Size& frame = m_frameSize;
    const Size& design = m_requestedDesign;
    m_designSize = design;
    m_scaleX = m_scaleY = 1.f;
    // With a side of zero or less the scales stay 1 and the design size stays as requested.
    if (frame.width <= 0.f || frame.height <= 0.f || design.width <= 0.f || design.height <= 0.f) return;
    switch (m_policy) {
    case ResolutionPolicy::FIXED_HEIGHT:
        // A 1280x720 frame with a requested 480x360 gives scale 2 and a design of 640x360.
        m_scaleX = m_scaleY = frame.height / design.height;
        m_designSize = Size(frame.width / m_scaleX, design.height);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        m_scaleX = m_scaleY = frame.width / design.width;
        m_designSize = Size(design.width, frame.height / m_scaleY);
        break;
    case ResolutionPolicy::EXACT_FIT:
        m_scaleX = frame.width / design.width;
        m_scaleY = frame.height / design.height;
        break;
    }
}

Vec2 GLView::frameToDesign(float frameX, float frameY) const {
    return Vec2(frameX / m_scaleX, (m_frameSize.height - frameY) / m_scaleY);
}

}  // namespace engine
