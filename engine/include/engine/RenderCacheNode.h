#pragma once
// RenderCacheNode: a node that draws its children once into an offscreen picture and then
// shows that picture, until something in its subtree changes the way it draws: geometry,
// visibility, opacity, colour, children, a sprite's picture or frame. Changes are noticed
// at the next draw, by comparing the subtree's drawing state with the one last drawn; a
// content change that state cannot show (a label's text) needs invalidate(). Meant for a
// static floor under moving pieces. Without a renderer that offers offscreen pictures, or
// for a subtree too large for one, it draws its children as a plain node does.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Node.h"

namespace engine {

class RenderTarget;

class RenderCacheNode : public Node {
public:
    static RenderCacheNode* create();
    ~RenderCacheNode() override;

    /// Makes the cached picture opaque: what the children leave uncovered inside their bounds
    /// shows `color`, and what lies beneath the node there is hidden. It is then drawn
    /// without blending, the cheapest way.
    void setBackdrop(const Color4B& color);
    /// Draws the children again at the next frame.
    void invalidate() { m_state.clear(); }
    /// How many times the children were drawn into the picture.
    unsigned getRedrawCount() const { return m_redraws; }

    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

protected:
    RenderCacheNode();

private:
    // The children drawn into the picture again when their state changed; false when the
    // picture cannot be made (the children are then drawn directly).
    bool refresh(Renderer& renderer);
    // The children's bounds in this node's space, whole design pixels.
    Rect childrenBounds() const;

    std::unique_ptr<RenderTarget> m_target;
    std::vector<std::uint64_t> m_state;
    std::vector<std::uint64_t> m_scratch;
    Rect m_region;
    Vec2 m_pixelScale;
    Color4B m_backdrop{0, 0, 0, 0};
    bool m_opaque = false;
    unsigned m_redraws = 0;
};

}  // namespace engine
