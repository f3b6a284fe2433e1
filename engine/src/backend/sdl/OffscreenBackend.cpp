/*
 * Draws frames with the software renderer into a memory surface that the backend owns, and saves
 * them as PNG.
 */
#include "backend/sdl/OffscreenBackend.h"

#include "engine/Director.h"
#include "engine/Log.h"

namespace engine {

std::unique_ptr<OffscreenBackend> OffscreenBackend::create(int width, int height) {
    // The constructor is private, so std::make_unique cannot be used here.
    std::unique_ptr<OffscreenBackend> backend(new OffscreenBackend());
    backend->m_surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!backend->m_surface) {
        logError("cannot create a %dx%d offscreen surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    backend->m_renderer = std::make_unique<SoftwareRenderer>(backend->m_surface);
    return backend;
}

OffscreenBackend::~OffscreenBackend() {
    // The renderer was built on the surface and must go first; members are destroyed only after
    // this body, when the surface is already freed.
    m_renderer.reset();
    if (m_surface) SDL_FreeSurface(m_surface);
}

bool OffscreenBackend::saveScreenshot(const std::string& path) {
    // A screenshot before any frame shows the current scene rather than an empty surface.
    if (!m_renderer->hasFinishedFrame()) Director::getInstance()->drawScene();
    return m_renderer->savePNG(path.c_str());
}

}  // namespace engine
