#pragma once
// OffscreenBackend: the engine's software renderer drawing into a surface in memory. Needs
// no display and no video subsystem; frames are saved as PNG.

#include <memory>

#include "backend/Backend.h"
#include <SDL.h>

#include "backend/soft/SoftwareRenderer.h"

namespace engine {

class OffscreenBackend : public Backend {
public:
    /// nullptr (with a log line) when the surface or the renderer cannot be made.
    static std::unique_ptr<OffscreenBackend> create(int width, int height);
    ~OffscreenBackend() override;

    Renderer* renderer() override { return m_renderer.get(); }
    bool saveScreenshot(const std::string& path) override;

private:
    OffscreenBackend() = default;
    SDL_Surface* m_surface = nullptr;
    std::unique_ptr<SoftwareRenderer> m_renderer;
};

}  // namespace engine
