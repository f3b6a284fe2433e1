#pragma once
// Widget: the base of the layout widgets. It takes touches on its own area when touch is
// enabled: began when the finger goes down inside it, moved, ended when the finger is
// lifted inside it, cancelled when it is lifted outside. A disabled widget takes no touches.
// Inside a scroll view, a finger that drags along the view's direction cancels the widget's
// touch and scrolls the view instead, so that lists full of buttons still scroll.

#include <functional>
#include <memory>
#include <string>

#include "engine/Node.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
class Event;
}

namespace engine::ui {

enum class TextureResType { LOCAL, PLIST };

class ScrollView;

class Widget : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    /// Default off, except buttons and scroll views. Swallows the touches it takes.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// A disabled widget ignores touches (and a button shows its disabled picture).
    virtual void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    /// Bright is the normal look; not bright draws darkened.
    virtual void setBright(bool bright) { m_bright = bright; }
    bool isBright() const { return m_bright; }
    bool isHighlighted() const { return m_highlighted; }
    void setSwallowTouches(bool swallow);

    void addTouchEventListener(const TouchCallback& callback) { m_touchCallback = callback; }
    /// True when the world point lies inside the widget's rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;

    /// Depth-first search of the subtree (this widget excluded) by name / by tag.
    Widget* findWidget(const std::string& name) const;
    Widget* findWidgetByTag(int tag) const;

    Vec2 getTouchBeganPosition() const { return m_touchBegan; }
    Vec2 getTouchMovePosition() const { return m_touchMoved; }
    Vec2 getTouchEndPosition() const { return m_touchEnded; }

    void onEnter() override;
    void onExit() override;

protected:
    Widget();
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    /// The pressed look changed (buttons swap pictures).
    virtual void onPressStateChanged() {}
    void emit(TouchEventType type);
    /// A touch is only taken when the widget and all its ancestors are visible and the point
    /// is inside every clipping ancestor.
    bool isTouchable(const Vec2& worldPoint) const;
    /// The tint to draw the widget's own picture or text with (darkened when not bright).
    Color4B displayColor(uint8_t displayedOpacity) const;

    bool m_touchEnabled = false;
    bool m_enabled = true;
    bool m_bright = true;
    bool m_highlighted = false;
    bool m_swallow = true;
    TouchCallback m_touchCallback;
    EventListenerTouchOneByOne* m_listener = nullptr;
    /// Shared with the listener's callbacks; cleared when the listener is dropped, so that a
    /// dispatch still holding the listener never reaches a widget that is gone.
    std::shared_ptr<Widget*> m_listenerTarget;
    Vec2 m_touchBegan, m_touchMoved, m_touchEnded;
    /// The scroll view this widget's touch was handed to once the finger dragged (retained).
    ScrollView* m_dragTarget = nullptr;

private:
    void registerListener();
    void unregisterListener();
    /// Hands the touch to the nearest scroll view above when the finger drags along it.
    bool handOverDrag(Touch* touch, Event* event);
    void dropDragTarget();
};

/// Search helpers usable on any node (a layout root is a Widget).
Widget* findWidgetByName(Node* root, const std::string& name);
Widget* findWidgetByTag(Node* root, int tag);

}  // namespace engine::ui
