/*
 * Keeps the scene stack and runs the frames. Calls that change the scene only edit the stack and
 * record what comes next; applyPendingScene() makes the switch before the next update or draw, so
 * a scene is not torn down in the middle of its own callbacks. mainLoop() then updates the
 * scheduler, draws, empties the autorelease pool and hands changed settings over for writing. The
 * stack holds one reference per entry, and m_runningScene holds another. reset() ends the scenes
 * and restores the starting values.
 */
#include "engine/Director.h"

#include <time.h>

#include <algorithm>
#include <chrono>

#include "Renderer.h"
#include "engine/ActionManager.h"
#include "engine/EventDispatcher.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"
#include "engine/Transition.h"
#include "engine/UserDefault.h"

namespace engine {

namespace {

// Counts the CPU time of all threads in the process, so a draw can show more CPU seconds than
// elapsed ones while other threads work.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

const Size kDefaultSize(960.f, 640.f);

}  // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes released during static destruction still reach the managers.
    static auto* director = new Director();
    return director;
}

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_eventDispatcher(new EventDispatcher()) {
    m_scheduler->setActionManager(m_actionManager);
}

void Director::setOpenGLView(GLView* view) {
    if (view == m_view) return;
    if (view) view->retain();
    if (m_view) m_view->release();
    m_view = view;
}

Size Director::getVisibleSize() const { return m_view ? m_view->getVisibleSize() : kDefaultSize; }

Vec2 Director::getVisibleOrigin() const { return m_view ? m_view->getVisibleOrigin() : Vec2(); }

Size Director::getWinSize() const { return m_view ? m_view->getDesignResolutionSize() : kDefaultSize; }

bool Director::isInStack(const Scene* scene) const {
    return std::find(m_stack.begin(), m_stack.end(), scene) != m_stack.end();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (m_runningScene || !m_stack.empty()) {
        log("Director::runWithScene: a scene is already running; use replaceScene");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (m_stack.empty()) {
        pushScene(scene);
        return;
    }
    // Retained first, because the scene passed in may be the very one released on the next line.
    scene->retain();
    m_stack.back()->release();
    m_stack.back() = scene;
    m_nextScene = scene;
    m_switchPending = true;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    scene->retain();
    m_stack.push_back(scene);
    m_nextScene = scene;
    m_switchPending = true;
}

void Director::popScene() {
    if (m_stack.empty()) return;
    Scene* top = m_stack.back();
    m_stack.pop_back();
    // If this scene is on screen, m_runningScene's own reference keeps it alive until the switch.
    top->release();
    m_nextScene = m_stack.empty() ? nullptr : m_stack.back();
    m_switchPending = true;
    if (m_stack.empty()) end();
}

void Director::applyPendingScene() {
    if (!m_switchPending) return;
    m_switchPending = false;
    Scene* next = m_nextScene;
    // Pushing a scene and popping it again before the switch ends up here: the running scene
    // carries on without an exit or enter.
    if (next == m_runningScene) return;

    Scene* old = m_runningScene;
    if (next) next->retain();
    m_runningScene = next;
    auto* transition = dynamic_cast<TransitionScene*>(next);
    if (old) {
        if (transition && !transition->m_outScene) {
            // The transition shows the old scene and ends it when it is over.
            old->retain();
            transition->m_outScene = old;
        } else {
            old->onExitTransitionDidStart();
            old->onExit();
            // A scene covered by a push is still in the stack and keeps its actions and schedules
            // for its return; a replaced or popped one is cleaned up.
            if (!isInStack(old)) old->cleanup();
        }
        // Gives up m_runningScene's reference, which is separate from the one a transition took
        // above.
        old->release();
    }
    if (next) {
        // The in-scene of a finished transition is already running.
        if (!next->isRunning()) next->onEnter();
        next->onEnterTransitionDidFinish();
    }
}

void Director::drawScene() {
    applyPendingScene();
    render();
}

void Director::render() {
    if (!m_renderer) return;
    const auto begin = std::chrono::steady_clock::now();
    const double cpuBegin = processCpuSeconds();
    m_renderer->beginFrame(Color4B(0, 0, 0, 255));
    if (m_runningScene) m_runningScene->visit(*m_renderer, AffineTransform::IDENTITY, 255);
    m_renderer->endFrame();
    m_lastDrawCpuSeconds = processCpuSeconds() - cpuBegin;
    m_lastDrawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

void Director::mainLoop(float dt) {
    if (!m_animating) {
        // While not animating, only the settings are written; a pending scene change waits.
        UserDefault::writePendingInBackground();
        return;
    }
    m_deltaTime = dt;
    applyPendingScene();
    m_scheduler->update(dt);
    render();
    TextureCache::getInstance()->adoptPreloaded(m_renderer);
    // Runs after the drawing, so an autoreleased object made during the frame lives until here and
    // must be retained by then to survive.
    AutoreleasePool::instance().clear();
    // The settings changed during the frame go to the disk together, without the frame
    // waiting for it.
    UserDefault::writePendingInBackground();
    ++m_totalFrames;
}

void Director::reset() {
    m_switchPending = false;
    m_nextScene = nullptr;
    Scene* running = m_runningScene;
    // Cleared before the exit callbacks, so that code they call no longer finds a running scene
    // here.
    m_runningScene = nullptr;
    if (running) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
    }
    std::vector<Scene*> stack;
    stack.swap(m_stack);
    // Scenes below a pushed one hold paused actions and schedules.
    for (Scene* scene : stack)
        if (scene != running) scene->cleanup();
    if (running) running->release();
    for (Scene* scene : stack) scene->release();

    // Done after the scenes are released, so anything their exit callbacks scheduled or registered
    // is removed too.
    m_scheduler->unscheduleAll();
    m_scheduler->setTimeScale(1.f);
    m_actionManager->removeAllActions();
    m_eventDispatcher->removeAllEventListeners();
    m_eventDispatcher->setEnabled(true);
    // Releasing pooled objects may pool more; a few rounds empty it.
    for (int round = 0; round < 8 && AutoreleasePool::instance().size() > 0; ++round)
        AutoreleasePool::instance().clear();

    setOpenGLView(nullptr);
    m_renderer = nullptr;
    m_animationInterval = 1.0 / 60.0;
    m_animating = true;
    m_ended = false;
    m_totalFrames = 0;
    m_deltaTime = 0.f;
}

}  // namespace engine
