/*
 * Turns draw calls into a list of placed quads and paints them later on worker threads.
 * drawTexture, fillQuad and drawTarget map their corners to pixels with place, fill in a Draw and
 * pass it to gather; flush then clears the output if asked and paints the list in bands of rows. A
 * Draw does not record its output: it lands on whatever m_canvas is when flush runs, so
 * beginTarget and endTarget flush before they switch it. The list keeps bare pointers to pixels,
 * so a drawn picture must keep its pixels until that flush.
 */
#include "backend/soft/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "PictureDecoder.h"
#include "TextureImpl.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"

namespace engine {

namespace {

uint32_t premultiplied(const Color4B& c) { return soft::premultiply(c.r, c.g, c.b, c.a); }

// An offscreen picture in the renderer's own pixels, which come from and go back to the
// renderer's store of them (it keeps a large block for the next target of its size).
class SoftTarget : public RenderTarget {
public:
    SoftTarget(const SoftwareRenderer& owner, std::weak_ptr<int> alive, std::shared_ptr<soft::TargetPixels> store,
               int w, int h)
        : m_owner(&owner),
          m_alive(std::move(alive)),
          m_store(std::move(store)),
          // Left unset: the clear that begins every drawing into it touches each page first,
          // spread over the bands' threads (a large floor is thousands of pages).
          m_pixels(m_store->take(std::size_t(w) * std::size_t(h))),
          m_width(w),
          m_height(h) {}
    // The count must equal the one given to take, because the store matches a kept block to a
    // later request by it. Holding the store jointly lets this run after the renderer has gone.
    ~SoftTarget() override { m_store->give(std::move(m_pixels), std::size_t(m_width) * std::size_t(m_height)); }
    // The address alone would not do: a new renderer can be built where a destroyed one stood. The
    // expired token tells the two apart.
    bool belongsTo(const Renderer& renderer) const override { return &renderer == m_owner && !m_alive.expired(); }
    int pixelsWide() const override { return m_width; }
    int pixelsHigh() const override { return m_height; }
    soft::Canvas canvas() { return soft::Canvas{m_pixels.get(), m_width, m_width, m_height}; }
    soft::Image image() const { return soft::Image{m_pixels.get(), m_width, m_height}; }

private:
    const SoftwareRenderer* m_owner;
    std::weak_ptr<int> m_alive;
    std::shared_ptr<soft::TargetPixels> m_store;
    // Must stay declared after m_store, since members are initialised in this order and the block
    // is taken through m_store. m_width and m_height are set later still, so the constructor sizes
    // the block from w and h.
    soft::TargetPixels::Block m_pixels;
    int m_width;
    int m_height;
};

// Texels of the picture's `source` rectangle (texture pixels, y down), and the texture
// coordinates of the drawn quad's corners (see sourceCorners).
soft::TexelBox sourceTexels(const Rect& source, bool rotated, int textureWide, int textureHigh, soft::Point uv[4]) {
    sourceCorners(source, rotated, uv);
    const float x = source.origin.x, y = source.origin.y;
    const float w = source.size.width, h = source.size.height;
    // A rotated picture lies on its side in the texture, so its width runs down and its height
    // across. A 30 x 50 source at (10, 20) covers u 10 to 60 and v 20 to 50 when rotated.
    const float across = rotated ? h : w, down = rotated ? w : h;
    soft::TexelBox box;
    box.u0 = std::clamp(int(std::lround(x)), 0, textureWide);
    box.v0 = std::clamp(int(std::lround(y)), 0, textureHigh);
    // Clamping from u0 upwards keeps the box from turning inside out; a source beyond the
    // texture's edge gives an empty box, which drawTexture rejects.
    box.u1 = std::clamp(int(std::lround(x + across)), box.u0, textureWide);
    box.v1 = std::clamp(int(std::lround(y + down)), box.v0, textureHigh);
    return box;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(SDL_Surface* frame, int bands)
    : m_frame(frame), m_workers(bands > 0 ? bands : soft::BandWorkers::bandsFor(std::thread::hardware_concurrency())) {
    // SDL gives the pitch in bytes and Canvas counts 32-bit words. The pixel address is kept from
    // here on, so the surface must not get a new buffer.
    m_frameCanvas = soft::Canvas{static_cast<uint32_t*>(frame->pixels), frame->pitch / 4, frame->w, frame->h};
    m_canvas = m_frameCanvas;
    m_space.beginFrame(frame->w, frame->h, Vec2(1.f, 1.f));
    // The setting lives in the decoder's shared instance, so it would outlast this renderer if the
    // destructor did not turn it off.
    PictureDecoder::instance().setPremultiplying(true);
}

SoftwareRenderer::~SoftwareRenderer() { PictureDecoder::instance().setPremultiplying(false); }

void SoftwareRenderer::beginFrame(const Color4B& clearColor) {
    Vec2 scale(1.f, 1.f);
    if (GLView* view = Director::getInstance()->getOpenGLView()) scale = Vec2(view->getScaleX(), view->getScaleY());
    m_draws.clear();
    m_canvas = m_frameCanvas;
    m_space.beginFrame(m_frame->w, m_frame->h, scale);
    // The clear is only noted here, so a picture that covers the output can cancel it, and
    // otherwise the bands share the work.
    m_clearPending = true;
    m_clearColour = premultiplied(clearColor);
}

bool SoftwareRenderer::hidesOutput(const Draw& draw) const {
    if (!draw.image.pixels || draw.mode != soft::Blend::Copy) return false;
    const soft::PixelBox& b = draw.bounds;
    if (b.x0 != 0 || b.y0 != 0 || b.x1 != m_canvas.width || b.y1 != m_canvas.height) return false;  // clipped
    const soft::Point* p = draw.pixels;
    // Compares corners exactly, so a slight turn counts as not upright and the earlier draws are
    // kept. Mirrored quads still pass, because the tests below take the smaller and larger of each
    // pair.
    const bool upright = p[0].y == p[1].y && p[0].x == p[3].x;
    return upright && std::min(p[0].x, p[1].x) <= 0.f && std::max(p[0].x, p[1].x) >= float(m_canvas.width) &&
           std::min(p[0].y, p[3].y) <= 0.f && std::max(p[0].y, p[3].y) >= float(m_canvas.height);
}

void SoftwareRenderer::gather(const Draw& draw) {
    if (hidesOutput(draw)) {
        m_draws.clear();
        // The picture overwrites each pixel of the output, so clearing first would be wasted work.
        m_clearPending = false;
    }
    m_draws.push_back(draw);
}

void SoftwareRenderer::flush() {
    // A frame or target with no draws must still be cleared, so an empty list alone is no reason
    // to leave.
    if (m_draws.empty() && !m_clearPending) return;
    const int rows = m_canvas.height, bands = m_workers.bands();
    m_workers.run([&](int band) {
        // Bands meet without gap or overlap: 10 rows in 3 bands give 0 to 3, 3 to 6 and 6 to 10.
        // No two threads write the same row, so the pixels need no lock.
        const int firstRow = rows * band / bands, endRow = rows * (band + 1) / bands;
        if (m_clearPending)
            for (int y = firstRow; y < endRow; ++y) std::fill_n(m_canvas.row(y), m_canvas.width, m_clearColour);
        // Each band walks the whole list in gathering order, so overlapping pictures stack the
        // same way however many bands there are.
        for (const Draw& draw : m_draws) putDown(draw, firstRow, endRow);
    });
    m_draws.clear();
    m_clearPending = false;
}

void SoftwareRenderer::putDown(const Draw& draw, int firstRow, int endRow) const {
    soft::PixelBox bounds = draw.bounds;
    // Narrows a copy of the bounds to this band; the Draw itself is shared by the threads and must
    // stay unchanged.
    bounds.y0 = std::max(bounds.y0, firstRow);
    bounds.y1 = std::min(bounds.y1, endRow);
    if (bounds.empty()) return;
    const soft::Canvas& canvas = m_canvas;
    if (!draw.image.pixels) {
        soft::forEachSpan(draw.pixels, draw.uv, bounds,
                          [&](const soft::Span& span) { soft::paintColourSpan(canvas, span, draw.colour); });
        return;
    }
    soft::forEachSpan(draw.pixels, draw.uv, bounds, [&](const soft::Span& span) {
        soft::paintImageSpan(canvas, draw.image, draw.box, span, draw.mode, draw.tint);
    });
}

soft::PixelBox SoftwareRenderer::drawableBox() const {
    if (m_space.clippedAway()) return soft::PixelBox{};
    // Cutting to the canvas is what keeps the span painters inside the pixel buffer, as they do no
    // bounds check on the output themselves.
    const SDL_Rect area = PixelSpace::intersect(m_space.drawable(), SDL_Rect{0, 0, m_canvas.width, m_canvas.height});
    return soft::PixelBox{area.x, area.y, area.x + area.w, area.y + area.h};
}

bool SoftwareRenderer::place(const Vec2 corners[4], Draw& draw) const {
    draw.bounds = drawableBox();
    if (draw.bounds.empty()) return false;
    // Corners keep their order: 0 to 1 is the quad's first edge and 0 to 3 its second, which
    // forEachSpan relies on.
    for (int i = 0; i < 4; ++i) draw.pixels[i] = m_space.toPixels(corners[i]);
    return !m_space.misses(draw.pixels);
}

void SoftwareRenderer::drawTexture(const Texture& texture, const Rect& source, bool rotated, const Vec2 corners[4],
                                   const Color4B& color) {
    if (color.a == 0) return;
    Texture::Impl* impl = texture.impl();
    if (!impl || !impl->surface || texture.getPixelsWide() <= 0 || texture.getPixelsHigh() <= 0) return;
    Draw draw;
    if (!place(corners, draw)) return;
    // A picture drawn much smaller than it is reads a halved copy of itself.
    const soft::Point* p = draw.pixels;
    const float wide = std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    const float high = std::hypot(p[3].x - p[0].x, p[3].y - p[0].y);
    // The axis that shrinks less decides, so it does not lose detail. A 256 x 256 source drawn 64
    // x 128 gives ratios 4 and 2, hence 2. The lower limit avoids dividing by zero for a collapsed
    // quad.
    const float texelsPerPixel = std::min(source.size.width / std::max(wide, 1e-3f), source.size.height / std::max(high, 1e-3f));
    int level = 0;
    const soft::Image image = impl->softwareLevels().level(soft::MipChain::levelFor(texelsPerPixel), &level);
    if (!image.pixels) return;
    // Uses the level reported back, so the source rectangle fits the image actually returned: at
    // level 2 the factor is 0.25 and x 100 becomes 25.
    const float shrink = std::ldexp(1.f, -level);
    const Rect levelSource(source.origin.x * shrink, source.origin.y * shrink, source.size.width * shrink,
                           source.size.height * shrink);
    soft::Point uv[4];
    const soft::TexelBox box = sourceTexels(levelSource, rotated, image.width, image.height, uv);
    // Sampling clamps to the last texel of the box, which for an empty box would lie outside it.
    if (box.u1 <= box.u0 || box.v1 <= box.v0) return;
    // Copy skips blending, so both the picture and the tint must be fully opaque. The tint's red,
    // green and blue do not matter here.
    const bool opaque = texture.isOpaque() && color.a == 255;
    gatherImage(draw, image, box, uv, opaque ? soft::Blend::Copy : soft::Blend::Over, color);
}

void SoftwareRenderer::gatherImage(Draw& draw, const soft::Image& image, const soft::TexelBox& box,
                                   const soft::Point uv[4], soft::Blend mode, const Color4B& color) {
    draw.image = image;
    draw.box = box;
    std::copy(uv, uv + 4, draw.uv);
    draw.mode = mode;
    draw.tint = soft::Tint{color.r, color.g, color.b, color.a};
    gather(draw);
}

void SoftwareRenderer::fillQuad(const Vec2 corners[4], const Color4B& color) {
    if (color.a == 0) return;
    Draw draw;
    if (!place(corners, draw)) return;
    // The image is left without pixels, which is how putDown and hidesOutput recognise a flat
    // colour.
    draw.colour = premultiplied(color);
    gather(draw);
}

void SoftwareRenderer::prepare(const Texture& texture) {
    // Called for its effect alone, so that the levels are asked for before the first draw needs
    // them.
    if (Texture::Impl* impl = texture.impl(); impl && impl->surface) impl->softwareLevels();
}

std::unique_ptr<RenderTarget> SoftwareRenderer::createTarget(int pixelsWide, int pixelsHigh) {
    // Beyond this a floor would be better drawn as it is than kept as a picture.
    constexpr int Largest = 8192;
    if (pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > Largest || pixelsHigh > Largest) return nullptr;
    return std::make_unique<SoftTarget>(*this, m_alive, m_targetPixels, pixelsWide, pixelsHigh);
}

void SoftwareRenderer::beginTarget(RenderTarget& target, const Vec2& origin, const Color4B& clearColor) {
    auto& softTarget = static_cast<SoftTarget&>(target);
    // Draws gathered so far belong to the previous output and must land there before m_canvas
    // changes.
    flush();
    m_canvas = softTarget.canvas();
    m_space.beginTarget(softTarget.pixelsWide(), softTarget.pixelsHigh(), origin);
    m_clearPending = true;
    m_clearColour = premultiplied(clearColor);
}

void SoftwareRenderer::endTarget() {
    flush();
    // Goes back to the frame, not to an earlier target, so targets cannot be nested.
    m_canvas = m_frameCanvas;
    m_space.endTarget();
}

void SoftwareRenderer::drawTarget(RenderTarget& target, const Vec2 corners[4], const Color4B& color, bool opaque) {
    if (color.a == 0 || !target.belongsTo(*this)) return;
    const auto& softTarget = static_cast<const SoftTarget&>(target);
    const float w = float(softTarget.pixelsWide()), h = float(softTarget.pixelsHigh());
    // Corner 0 is the quad's bottom left while the picture's rows run from the top, so it takes v
    // = h: (0, 50) for a 100 x 50 target.
    const soft::Point uv[4] = {{0.f, h}, {w, h}, {w, 0.f}, {0.f, 0.f}};
    const soft::TexelBox box{0, 0, softTarget.pixelsWide(), softTarget.pixelsHigh()};
    const bool copy = opaque && color.a == 255;
    Draw draw;
    if (!place(corners, draw)) return;
    gatherImage(draw, softTarget.image(), box, uv, copy ? soft::Blend::Copy : soft::Blend::Over, color);
}

void SoftwareRenderer::endFrame() {
    flush();
    // Passes the current scale back in, so pixelScale gives the same answer between frames.
    m_space.beginFrame(m_frame->w, m_frame->h, m_space.scale());
    m_finishedFrame = true;
}

bool SoftwareRenderer::savePNG(const char* path) {
    if (!m_finishedFrame) {
        logError("no finished frame to save as %s", path);
        return false;
    }
    // The frame holds premultiplied pixels; a PNG holds straight ones.
    SDL_Surface* straight = SDL_CreateRGBSurfaceWithFormat(0, m_frame->w, m_frame->h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!straight) {
        logError("cannot write screenshot %s: %s", path, SDL_GetError());
        return false;
    }
    for (int y = 0; y < m_frame->h; ++y) {
        const uint32_t* in = m_frameCanvas.row(y);
        // Rows are found through the surface's own pitch, which may be wider than four bytes per
        // pixel.
        auto* out = static_cast<uint8_t*>(straight->pixels) + std::size_t(y) * std::size_t(straight->pitch);
        for (int x = 0; x < m_frame->w; ++x, out += 4) soft::unpremultiply(in[x], out[0], out[1], out[2], out[3]);
    }
    const bool saved = IMG_SavePNG(straight, path) == 0;
    if (!saved) logError("cannot write screenshot %s: %s", path, IMG_GetError());
    SDL_FreeSurface(straight);
    return saved;
}

}  // namespace engine
