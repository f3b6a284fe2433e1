#pragma once
// Scene transitions: a transition is itself a scene that shows the old and the new scene
// for its duration and then puts the new scene in its place. The new scene enters (starts
// running) when the transition starts; the old one exits when it ends. Touches are not
// delivered while a transition runs.

#include "engine/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    Scene* getInScene() const { return m_inScene; }
    float getDuration() const { return m_duration; }
    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) override;

protected:
    // The director hands over the scene that was running when the transition starts.
    friend class Director;

    bool initWithDuration(float duration, Scene* inScene);
    /// Called when the time is up: the director replaces the transition by the in scene.
    void finish();
    /// Progress in [0, 1].
    float progress() const;
    /// Draws the outgoing and incoming scenes at progress t in [0, 1].
    virtual void drawTransition(Renderer& renderer, const AffineTransform& parentTransform, uint8_t opacity, float t) = 0;

    Scene* m_inScene = nullptr;
    Scene* m_outScene = nullptr;
    float m_duration = 0.f;
    float m_elapsed = 0.f;
};

/// Fades the old scene out to a colour (black by default), then the new scene in.
class TransitionFade : public TransitionScene {
public:
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

protected:
    void drawTransition(Renderer& renderer, const AffineTransform& parentTransform, uint8_t opacity, float t) override;
    Color3B m_color{0, 0, 0};
};

/// Flips the old scene away around the horizontal axis while zooming out, then the new scene in.
class TransitionZoomFlipY : public TransitionScene {
public:
    static TransitionZoomFlipY* create(float duration, Scene* scene);

protected:
    void drawTransition(Renderer& renderer, const AffineTransform& parentTransform, uint8_t opacity, float t) override;
};

}  // namespace engine
