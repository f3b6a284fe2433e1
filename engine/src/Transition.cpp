/*
 * Plays the change between two scenes as a scene of its own. onEnter starts the incoming scene and
 * a scheduled clock, and visit passes the share of time gone to the subclass's drawTransition.
 * When the time is up, finish puts the incoming scene in the transition's place on the director's
 * stack. onExit then lets the outgoing scene go, also when the transition was replaced early.
 */
#include "engine/Transition.h"

#include <algorithm>
#include <cmath>

#include "ActionTiming.h"
#include "CreateUtil.h"
#include "Renderer.h"
#include "engine/Director.h"

namespace engine {

namespace {

const char* const kProgressKey = "transition.progress";

Rect visibleRect() {
    Director* d = Director::getInstance();
    return Rect(d->getVisibleOrigin(), d->getVisibleSize());
}

}  // namespace

TransitionScene::~TransitionScene() {
    if (m_inScene) m_inScene->release();
    if (m_outScene) m_outScene->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene || !Scene::init()) return false;
    m_duration = std::max(duration, 0.f);
    m_inScene = inScene;
    inScene->retain();
    return true;
}

// Runs from 0 to 1. A duration of zero, which negative ones become, counts as finished and avoids
// a division by zero.
float TransitionScene::progress() const { return m_duration > 0.f ? std::min(m_elapsed / m_duration, 1.f) : 1.f; }

void TransitionScene::onEnter() {
    Scene::onEnter();
    if (m_outScene) m_outScene->onExitTransitionDidStart();
    if (!m_inScene->isRunning()) m_inScene->onEnter();
    m_elapsed = 0.f;
    schedule(
        [this](float dt) {
            m_elapsed += dt;
            if (detail::reaches(m_elapsed, m_duration)) finish();
        },
        kProgressKey);
}

void TransitionScene::finish() {
    unschedule(kProgressKey);
    m_elapsed = m_duration;
    Director* d = Director::getInstance();
    auto it = std::find(d->m_stack.begin(), d->m_stack.end(), this);
    if (it == d->m_stack.end()) return;  // already replaced by something else
    // The stack owns a reference to each entry: this one is for the incoming scene, and the
    // release at the end gives up the transition's.
    m_inScene->retain();
    *it = m_inScene;
    // With another scene pushed on top, only the stack entry changes and the running scene stays.
    if (it + 1 == d->m_stack.end()) {
        d->m_nextScene = m_inScene;
        d->m_switchPending = true;
    }
    // The director's running-scene reference keeps this transition alive until the switch.
    release();
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director* d = Director::getInstance();
    if (m_outScene) {
        Scene* out = m_outScene;
        // Cleared before the calls below, so that neither they nor the destructor release the
        // scene a second time.
        m_outScene = nullptr;
        if (out->isRunning()) out->onExit();
        // A scene still on the stack will be shown again, so it keeps its state.
        if (!d->isInStack(out)) out->cleanup();
        out->release();
    }
    // Replaced before it was over: the in scene never became the running one.
    if (m_inScene->isRunning() && d->getRunningScene() != m_inScene) {
        m_inScene->onExit();
        if (!d->isInStack(m_inScene)) m_inScene->cleanup();
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity) {
    if (!m_visible) return;
    drawTransition(renderer, parentTransform, parentOpacity, progress());
}

// ---- TransitionFade ----

TransitionFade* TransitionFade::create(float duration, Scene* scene) { return create(duration, scene, Color3B::BLACK); }

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    auto* transition = new TransitionFade();
    transition->m_color = color;
    return detail::finishCreate(transition, transition->initWithDuration(duration, scene));
}

void TransitionFade::drawTransition(Renderer& renderer, const AffineTransform& parentTransform, uint8_t opacity,
                                    float t) {
    // First half: the old scene under a veil that thickens; second half: the new one as it lifts.
    bool firstHalf = t < 0.5f && m_outScene;
    (firstHalf ? m_outScene : m_inScene)->visit(renderer, parentTransform, opacity);
    // At t = 0.25 the old scene is half covered, at 0.5 the cover is full, and at 0.75 the new
    // scene is half covered. Without an old scene, t = 0.25 gives 1.5, which the next line limits
    // to 1, so the new scene stays hidden until half time.
    float veil = firstHalf ? t * 2.f : std::max(0.f, 1.f - t) * 2.f;
    veil = std::min(veil, 1.f);
    Vec2 corners[4];
    worldCorners(parentTransform, visibleRect(), corners);
    renderer.fillQuad(corners, Color4B(m_color.r, m_color.g, m_color.b, uint8_t(std::lround(veil * opacity))));
}

// ---- TransitionZoomFlipY ----

TransitionZoomFlipY* TransitionZoomFlipY::create(float duration, Scene* scene) {
    auto* transition = new TransitionZoomFlipY();
    return detail::finishCreate(transition, transition->initWithDuration(duration, scene));
}

void TransitionZoomFlipY::drawTransition(Renderer& renderer, const AffineTransform& parentTransform, uint8_t opacity,
                                         float t) {
    // The picture turns about the horizontal axis through the centre (its height shrinks to
    // nothing at half time) while it moves away and comes back.
    constexpr float kPi = 3.14159265358979f;
    bool firstHalf = t < 0.5f && m_outScene;
    // At half time the height is zero, which hides the change of scene, and the zoom is at its
    // smallest, 0.5.
    float squash = std::fabs(std::cos(t * kPi));
    float zoom = 1.f - 0.5f * std::sin(t * kPi);
    Rect r = visibleRect();
    Vec2 centre(r.getMidX(), r.getMidY());
    AffineTransform flip;
    flip.a = zoom;
    flip.d = zoom * squash;
    // Keeps the centre in place: with centre x = 400 and zoom 0.5, tx is 200, and 400 * 0.5 + 200
    // is 400 again.
    flip.tx = centre.x - zoom * centre.x;
    flip.ty = centre.y - zoom * squash * centre.y;
    (firstHalf ? m_outScene : m_inScene)->visit(renderer, parentTransform.concat(flip), opacity);
}

}  // namespace engine
