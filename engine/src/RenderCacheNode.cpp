/*
 * Draws its children into an offscreen picture and reuses that picture while their draw state
 * stays the same. Each visit has refresh() compare the children's state, the pixel scale and the
 * renderer with those of the last redraw, and redraw on a difference. Where no picture can be had,
 * the children are drawn directly. The picture is made in this node's own space at full opacity,
 * so moving or fading the node itself needs no redraw.
 */
#include "engine/RenderCacheNode.h"

#include <algorithm>
#include <cmath>

#include "CreateUtil.h"
#include "Renderer.h"

namespace engine {

namespace {

// Bounds of `node`'s visible subtree in the space that `toSpace` maps it into.
void addBounds(const Node* node, const AffineTransform& toSpace, bool& any, Rect& bounds) {
    if (!node->isVisible()) return;
    const AffineTransform transform = toSpace.concat(node->getNodeToParentTransform());
    const Size& size = node->getContentSize();
    if (size.width > 0.f && size.height > 0.f) {
        const Rect box = transform.applyToRect(Rect(Vec2(), size));
        if (!any) {
            // The first box replaces the empty rectangle, since a union with it would stretch the
            // bounds to the origin.
            bounds = box;
            any = true;
        } else {
            const float x0 = std::min(bounds.getMinX(), box.getMinX()), y0 = std::min(bounds.getMinY(), box.getMinY());
            const float x1 = std::max(bounds.getMaxX(), box.getMaxX()), y1 = std::max(bounds.getMaxY(), box.getMaxY());
            bounds = Rect(x0, y0, x1 - x0, y1 - y0);
        }
    }
    for (const Node* child : node->Node::getChildren()) addBounds(child, transform, any, bounds);
}

}  // namespace

RenderCacheNode::RenderCacheNode() = default;

RenderCacheNode::~RenderCacheNode() = default;

RenderCacheNode* RenderCacheNode::create() { return detail::finishCreate(new RenderCacheNode(), true); }

void RenderCacheNode::setBackdrop(const Color4B& color) {
    // Full alpha leaves no see-through pixel in the cleared picture, which is what allows drawing
    // it without blending.
    m_backdrop = Color4B(color.r, color.g, color.b, 255);
    m_opaque = true;
    invalidate();
}

Rect RenderCacheNode::childrenBounds() const {
    bool any = false;
    Rect bounds;
    for (const Node* child : m_children) addBounds(child, AffineTransform::IDENTITY, any, bounds);
    if (!any) return Rect();
    // Rounded outward to whole design points: 10.3 to 20.2 becomes 10 to 21. Small movements then
    // often keep the size, and the target with it.
    const float x0 = std::floor(bounds.getMinX()), y0 = std::floor(bounds.getMinY());
    return Rect(x0, y0, std::ceil(bounds.getMaxX()) - x0, std::ceil(bounds.getMaxY()) - y0);
}

bool RenderCacheNode::refresh(Renderer& renderer) {
    m_scratch.clear();
    for (const Node* child : m_children) child->appendDrawState(m_scratch);
    const Vec2 scale = renderer.pixelScale();
    const bool sameTarget = m_target && m_target->belongsTo(renderer) && scale == m_pixelScale;
    if (sameTarget && m_scratch == m_state) return true;

    const Rect region = childrenBounds();
    const int wide = int(std::ceil(region.size.width * scale.x));
    const int high = int(std::ceil(region.size.height * scale.y));
    if (wide <= 0 || high <= 0) return false;
    if (!sameTarget || m_target->pixelsWide() != wide || m_target->pixelsHigh() != high) {
        m_target = renderer.createTarget(wide, high);
        if (!m_target) return false;
    }
    // The loop below visits the children in list order, so they must be sorted first.
    sortChildrenIfNeeded();
    renderer.beginTarget(*m_target, region.origin, m_backdrop);
    for (Node* child : m_children) child->visit(renderer, AffineTransform::IDENTITY, 255);
    renderer.endTarget();
    m_region = region;
    m_pixelScale = scale;
    // Stored only once the redraw is done; swapping lets both buffers keep their memory for later
    // comparisons.
    m_state.swap(m_scratch);
    ++m_redraws;
    return true;
}

void RenderCacheNode::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!m_visible) return;
    if (m_children.empty() || !refresh(renderer)) {
        // Target and state are dropped together, so the next successful refresh() starts with a
        // full redraw.
        m_target.reset();
        m_state.clear();
        Node::visit(renderer, parentTransform, parentOpacity);
        return;
    }
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    const uint8_t opacity = multiplyOpacity(parentOpacity, m_opacity);
    Vec2 corners[4];
    worldCorners(world, m_region, corners);
    renderer.drawTarget(*m_target, corners, Color4B(255, 255, 255, opacity), m_opaque && opacity == 255);
}

}  // namespace engine
