#pragma once
// The timed actions: intervals (move, scale, rotate, fade, tint, blink, jump, bezier, delay,
// frame animation), eases, composites (sequence, spawn, repeat, repeat forever) and instant
// actions (callbacks, show, hide, remove self). Every create() returns an autoreleased action.

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/Action.h"
#include "engine/Types.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

// ---- intervals ----

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override;
    void update(float) override {}
};

class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    Vec2 m_start, m_end;
};

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    Vec2 m_start, m_delta;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    static ScaleTo* create(float duration, float scaleX, float scaleY, float scaleZ);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    float m_startX = 1, m_startY = 1, m_startZ = 1, m_endX = 1, m_endY = 1, m_endZ = 1;
};

/// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    static ScaleBy* create(float duration, float scaleX, float scaleY, float scaleZ);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;
protected:
    float m_byX = 1, m_byY = 1, m_byZ = 1;
};

/// Turns to an absolute rotation by the shorter way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    float m_to = 0, m_start = 0, m_diff = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    float m_delta = 0, m_start = 0;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    uint8_t m_from = 255, m_to = 255;
};

/// Fades to opacity 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

/// Fades to opacity 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    Color3B m_from, m_to;
};

class TintBy : public ActionInterval {
public:
    static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
    TintBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    int16_t m_dr = 0, m_dg = 0, m_db = 0;
    Color3B m_from;
};

/// Toggles visibility `times` times over the duration; restores the original visibility at the end.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
protected:
    int m_times = 1;
    bool m_originalVisible = true;
};

class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    Vec2 m_start, m_delta;
    float m_height = 0;
    int m_jumps = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;
protected:
    Vec2 m_end;
};

struct BezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint1;
    Vec2 controlPoint2;
};

/// A cubic Bezier path relative to the start position.
class BezierBy : public ActionInterval {
public:
    static BezierBy* create(float duration, const BezierConfig& config);
    BezierBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
protected:
    BezierConfig m_config;
    Vec2 m_start;
};

/// A cubic Bezier path in absolute coordinates.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    BezierTo* clone() const override;
    void startWithTarget(Node* target) override;
protected:
    BezierConfig m_absolute;
};

/// Plays an Animation's frames on a Sprite target.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Animation* getAnimation() const { return m_animation; }
protected:
    Animation* m_animation = nullptr;
    SpriteFrame* m_originalFrame = nullptr;
    // The target as a sprite, found once at the start; null when the target draws no frames.
    Sprite* m_sprite = nullptr;
    int m_currentFrame = -1;
};

// ---- eases ----

/// Exponential ease-out over the inner action's duration.
class EaseExponentialOut : public ActionInterval {
public:
    static EaseExponentialOut* create(ActionInterval* inner);
    ~EaseExponentialOut() override;
    EaseExponentialOut* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
protected:
    ActionInterval* m_inner = nullptr;
};

// ---- composites ----

/// Runs actions one after the other; leftover time flows into the next.
class Sequence : public ActionInterval {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    float step(float dt) override;
    /// Under an ease: moves forward to progress t.
    void update(float t) override;
protected:
    std::vector<FiniteTimeAction*> m_actions;
    std::size_t m_index = 0;
};

/// Runs actions at the same time; done when the longest is.
class Spawn : public ActionInterval {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    float step(float dt) override;
    /// Under an ease: moves forward to progress t.
    void update(float t) override;
protected:
    std::vector<FiniteTimeAction*> m_actions;
};

/// Runs the inner action `times` times.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* inner, unsigned times);
    ~Repeat() override;
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    float step(float dt) override;
    /// Under an ease: moves forward to progress t.
    void update(float t) override;
protected:
    FiniteTimeAction* m_inner = nullptr;
    unsigned m_times = 1;
    unsigned m_done = 0;
};

/// Restarts the inner action whenever it ends; never done.
class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* inner);
    ~RepeatForever() override;
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    float step(float dt) override;
protected:
    ActionInterval* m_inner = nullptr;
};

// ---- instants ----

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(const std::function<void()>& callback);
    CallFunc* clone() const override;
    void execute() override;
protected:
    std::function<void()> m_callback;
};

/// Calls back with the node running the action.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(const std::function<void(Node*)>& callback);
    CallFuncN* clone() const override;
    void execute() override;
protected:
    std::function<void(Node*)> m_callback;
};

/// Calls back with the node and a data pointer given at creation (not owned).
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(const std::function<void(Node*, void*)>& callback, void* data);
    CallFuncND* clone() const override;
    void execute() override;
protected:
    std::function<void(Node*, void*)> m_callback;
    void* m_data = nullptr;
};

class Show : public ActionInstant {
public:
    static Show* create();
    Show* clone() const override;
    void execute() override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    Hide* clone() const override;
    void execute() override;
};

/// Removes the target from its parent with cleanup; safe inside a sequence (what follows it does not run).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create();
    RemoveSelf* clone() const override;
    void execute() override;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    Place* clone() const override;
    void execute() override;
protected:
    Vec2 m_position;
};

}  // namespace engine
