#pragma once
// Director: the scene stack, the running scene, the view and the frame loop.
//
// Scene switches (run, replace, push, pop) take effect at the start of the next frame, or
// at once through drawScene(). The scene stack retains its scenes.

#include <vector>

#include "engine/Types.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;

class Director {
public:
    static Director* getInstance();

    /// The current view, or nullptr when none has been set.
    GLView* getOpenGLView() const { return m_view; }
    /// Retains the view and makes it current.
    void setOpenGLView(GLView* view);
    /// The visible area in design pixels, from the view's design resolution and policy.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const;

    /// Starts the first scene (only when no scene runs yet).
    void runWithScene(Scene* scene);
    /// Replaces the running scene (the top of the stack).
    void replaceScene(Scene* scene);
    /// Puts `scene` on top of the running one, which stays in memory, stopped.
    void pushScene(Scene* scene);
    /// Goes back to the scene below; popping the last scene ends the program's loop.
    /// A scene that leaves the stack is cleaned up (its actions and schedules stop); one that
    /// stays below a pushed scene only stops running.
    void popScene();
    /// The scene on screen (after the last applied switch), or nullptr.
    Scene* getRunningScene() const { return m_runningScene; }
    /// Number of scenes on the stack.
    std::size_t getSceneStackSize() const { return m_stack.size(); }
    /// The scene `below` places under the top of the stack (0: the top), or nullptr.
    Scene* getSceneOnStack(std::size_t below) const {
        return below < m_stack.size() ? m_stack[m_stack.size() - 1 - below] : nullptr;
    }
    /// Applies a pending scene switch now and draws one frame without advancing time.
    void drawScene();

    /// Seconds per frame the real-time loop aims for (default 1/60).
    void setAnimationInterval(double interval) { m_animationInterval = interval; }
    double getAnimationInterval() const { return m_animationInterval; }
    /// Stops the frame loop: mainLoop then neither advances time nor draws.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    /// True once popScene emptied the stack or end() was called.
    bool isEnded() const { return m_ended; }
    void end() { m_ended = true; }

    /// One frame: pending scene switch, scheduler (actions, updates, timers), render, pool drain.
    void mainLoop(float dt);
    /// Number of frames mainLoop has run (with animation on).
    unsigned getTotalFrames() const { return m_totalFrames; }
    /// Seconds the last frame spent drawing (0 headless); for benchmarks and profiling.
    double getLastDrawSeconds() const { return m_lastDrawSeconds; }
    /// Processor seconds the whole process spent while the last frame drew (the drawing
    /// threads included); for benchmarks and profiling.
    double getLastDrawCpuSeconds() const { return m_lastDrawCpuSeconds; }
    /// Seconds since the last frame, as handed to the last mainLoop.
    float getDeltaTime() const { return m_deltaTime; }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }

    /// The renderer frames are drawn with; nullptr draws nothing (headless).
    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }

    /// Ends every scene, clears the stack, the scheduler, actions, listeners and the pool,
    /// releases the view and forgets the renderer: back to the state of a fresh process
    /// (used between tests and at exit).
    void reset();

private:
    // A transition hands its scenes back to the stack when it is done.
    friend class TransitionScene;

    Director();
    void applyPendingScene();
    void render();
    bool isInStack(const Scene* scene) const;

    GLView* m_view = nullptr;
    Renderer* m_renderer = nullptr;
    Scheduler* m_scheduler = nullptr;
    ActionManager* m_actionManager = nullptr;
    EventDispatcher* m_eventDispatcher = nullptr;
    std::vector<Scene*> m_stack;
    Scene* m_runningScene = nullptr;
    Scene* m_nextScene = nullptr;  // the stack's top when a switch is pending (nullptr: none left)
    bool m_switchPending = false;
    double m_animationInterval = 1.0 / 60.0;
    bool m_animating = true;
    bool m_ended = false;
    unsigned m_totalFrames = 0;
    double m_lastDrawSeconds = 0.0;
    double m_lastDrawCpuSeconds = 0.0;
    float m_deltaTime = 0.f;
};

}  // namespace engine
