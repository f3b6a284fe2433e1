#include "backend/sdl/WindowBackend.h"

#include <cstring>

#include "LibraryChatter.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"

namespace engine {

namespace {

const Uint32 kVideoSystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

SDL_Renderer* createRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer) return renderer;
    logWarning("no accelerated renderer (%s): drawing in software", SDL_GetError());
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// SDL's drivers that draw nowhere: asked for by name they are kept (the tests use them), but
// SDL must not fall back to them when no display answers, or the game runs unseen forever.
bool drawsNowhere(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Offers SDL the drivers of real displays only, unless SDL_VIDEODRIVER names one.
void offerDisplayDrivers() {
    if (SDL_getenv("SDL_VIDEODRIVER")) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const char* driver = SDL_GetVideoDriver(i);
        if (!driver || drawsNowhere(driver)) continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

// Starts SDL's video on a real display. The display libraries' own complaints (Wayland
// without a compositor) go to the log.
bool startVideo() {
    offerDisplayDrivers();
    LibraryChatter chatter("video");
    return SDL_InitSubSystem(kVideoSystems) == 0;
}

}  // namespace

std::unique_ptr<WindowBackend> WindowBackend::create(int width, int height, const std::string& title,
                                                     bool& noDisplay) {
    noDisplay = false;
    if (!startVideo()) {
        log("no display: %s", SDL_GetError());
        noDisplay = true;
        return nullptr;
    }
    log("video driver: %s", SDL_GetCurrentVideoDriver());
    std::unique_ptr<WindowBackend> backend(new WindowBackend());
    backend->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!backend->m_window) {
        logError("cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_Renderer* renderer = createRenderer(backend->m_window);
    if (!renderer) {
        logError("cannot draw into the window: %s", SDL_GetError());
        return nullptr;
    }
    // The game draws into a frame of the asked size; SDL scales it to the window, keeps the
    // aspect ratio with bars, and maps mouse positions back into frame pixels.
    SDL_RenderSetLogicalSize(renderer, width, height);
    backend->m_renderer = std::make_unique<SdlRenderer>(renderer, width, height);
    return backend;
}

WindowBackend::~WindowBackend() {
    m_renderer.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(kVideoSystems);
}

void WindowBackend::show() { SDL_ShowWindow(m_window); }

bool WindowBackend::pumpEvents(Application& app) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            handleWindowEvent(event.window, app);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT && !m_mouseDown) {
                m_mouseDown = true;
                sendTouch(EventDispatcher::TouchPhase::Began, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_mouseDown) sendTouch(EventDispatcher::TouchPhase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
                m_mouseDown = false;
                sendTouch(EventDispatcher::TouchPhase::Ended, event.button.x, event.button.y);
            }
            break;
        default:
            break;
        }
    }
    return true;
}

void WindowBackend::handleWindowEvent(const SDL_WindowEvent& event, Application& app) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        cancelHeldTouch();
        if (!m_minimised) {
            m_minimised = true;
            app.applicationDidEnterBackground();
        }
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
        // RESTORED also follows an un-maximise; only a minimised window comes back.
        if (m_minimised) {
            m_minimised = false;
            app.applicationWillEnterForeground();
        }
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        cancelHeldTouch();
        break;
    default:
        break;
    }
}

void WindowBackend::sendTouch(EventDispatcher::TouchPhase phase, int x, int y) {
    m_lastMouseX = x;
    m_lastMouseY = y;
    GLView* view = Director::getInstance()->getOpenGLView();
    Vec2 design;
    if (view) {
        design = view->frameToDesign(float(x), float(y));
    } else {
        int width = 0, height = 0;
        SDL_RenderGetLogicalSize(m_renderer->sdlRenderer(), &width, &height);
        design = Vec2(float(x), float(height - y));
    }
    Director::getInstance()->getEventDispatcher()->dispatchTouch(phase, 0, design);
}

// A finger that leaves with the window (minimise, focus lost) never lifts on a widget.
void WindowBackend::cancelHeldTouch() {
    if (!m_mouseDown) return;
    m_mouseDown = false;
    sendTouch(EventDispatcher::TouchPhase::Cancelled, m_lastMouseX, m_lastMouseY);
}

bool WindowBackend::saveScreenshot(const std::string& path) {
    if (!m_renderer->hasFinishedFrame() || !m_keepFramesAsked) {
        m_renderer->setKeepFrames(true);
        Director::getInstance()->drawScene();
    }
    return m_renderer->savePNG(path.c_str());
}

}  // namespace engine
