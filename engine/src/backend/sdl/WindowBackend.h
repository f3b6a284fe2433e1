#pragma once
// WindowBackend: an SDL window with an accelerated renderer (vsync), or SDL's software
// renderer when no accelerated one starts. The frame is scaled to fill the window with its
// aspect ratio kept; the mouse is the one finger.

#include <memory>

#include "backend/Backend.h"
#include "backend/sdl/SdlRenderer.h"
#include "engine/EventDispatcher.h"

namespace engine {

class WindowBackend : public Backend {
public:
    /// A window named `title`. nullptr when there is no display (`noDisplay` set, the reason
    /// in the log file) or no renderer (with an error line).
    static std::unique_ptr<WindowBackend> create(int width, int height, const std::string& title, bool& noDisplay);
    ~WindowBackend() override;

    Renderer* renderer() override { return m_renderer.get(); }
    void show() override;
    bool pumpEvents(Application& app) override;
    void keepFrames() override {
        m_keepFramesAsked = true;
        m_renderer->setKeepFrames(true);
    }
    bool saveScreenshot(const std::string& path) override;

private:
    WindowBackend() = default;
    void handleWindowEvent(const SDL_WindowEvent& event, Application& app);
    void sendTouch(EventDispatcher::TouchPhase phase, int x, int y);
    void cancelHeldTouch();

    SDL_Window* m_window = nullptr;
    std::unique_ptr<SdlRenderer> m_renderer;
    bool m_mouseDown = false;
    int m_lastMouseX = 0;
    int m_lastMouseY = 0;
    bool m_minimised = false;
    bool m_keepFramesAsked = false;
};

}  // namespace engine
