#pragma once
// ScrollView: a clipped view onto a larger inner container that the finger drags
// horizontally, vertically or both. Children added to the view go into the container.
// Percent 0 is the left / top end, 100 the right / bottom end.

#include "engine/ui/Layout.h"

namespace engine::ui {

class ScrollView : public Layout {
public:
    enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

    static ScrollView* create();
    bool init() override;

    void setDirection(Direction direction) { m_direction = direction; }
    Direction getDirection() const { return m_direction; }
    /// Never smaller than the view itself.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Layout* getInnerContainer() const { return m_inner; }
    /// The container's position (its bottom-left in the view's space).
    Vec2 getInnerContainerPosition() const;
    void setInnerContainerPosition(const Vec2& position);

    void jumpToPercentHorizontal(float percent);
    void jumpToPercentVertical(float percent);
    void jumpToLeft();
    void jumpToRight();
    void jumpToTop();
    void jumpToBottom();
    /// Scrolls over `time` seconds; `attenuated` slows down towards the end.
    void scrollToPercentHorizontal(float percent, float time, bool attenuated);
    void scrollToPercentVertical(float percent, float time, bool attenuated);
    void scrollToLeft(float time, bool attenuated);
    void scrollToRight(float time, bool attenuated);
    void scrollToTop(float time, bool attenuated);
    void scrollToBottom(float time, bool attenuated);
    bool isScrolling() const { return m_autoScrolling; }
    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    void setInertiaScrollEnabled(bool enabled) { m_inertia = enabled; }

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    /// Empties the container; the container itself stays.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    /// The container's children.
    const std::vector<Node*>& getChildren() const override;
    void setContentSize(const Size& size) override;
    /// Drives timed scrolls, the fling after a drag and the bounce back.
    void update(float dt) override;
    void onEnter() override;

protected:
    ScrollView() = default;
    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void startAutoScroll(const Vec2& target, float time, bool attenuated);
    Vec2 clampedPosition(const Vec2& p) const;
    /// The container position for a percentage (0 = left / top).
    float positionXForPercent(float percent) const;
    float positionYForPercent(float percent) const;
    void endDrag();
    /// True when a finger that went down at `startWorld` and is now at `nowWorld` drags this view.
    bool isDragAlongView(const Vec2& startWorld, const Vec2& nowWorld) const;
    /// Starts dragging with a touch that a widget inside the view began.
    void takeOverDrag();
    friend class Widget;

    Layout* m_inner = nullptr;
    Direction m_direction = Direction::VERTICAL;
    bool m_bounce = false;
    bool m_inertia = true;
    bool m_autoScrolling = false;
    bool m_attenuated = false;
    float m_autoTime = 0.f, m_autoElapsed = 0.f;
    Vec2 m_autoStart, m_autoTarget;
    Vec2 m_velocity;
    bool m_dragging = false;
    float m_sinceLastMove = 0.f;
};

}  // namespace engine::ui
