#pragma once
// Node: the element of the scene graph. Position, anchor, size, scale, rotation, visibility,
// opacity, colour, tag, name, z-order, children, actions and schedules.
//
// Coordinates: y points up; a node's position is its anchor point in the parent's space.
// Rotation is in degrees, clockwise positive on screen. Children are drawn in ascending
// local z-order (insertion order for equal z); z < 0 draws below the parent's own picture.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Types.h"

namespace engine {

class Action;
class Renderer;
class Scene;

class Node : public Ref {
public:
    /// Tag value of a node that has no tag.
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    /// Second phase of creation; subclasses call their base's init. Returns false on failure.
    virtual bool init();
    ~Node() override;

    // Geometry
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    /// Anchor in fractions of the content size; (0.5, 0.5) is the centre. Default (0, 0), Sprite (0.5, 0.5).
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    /// Kept for 3D-style scale actions; it does not affect 2D drawing.
    virtual void setScaleZ(float scaleZ) { m_scaleZ = scaleZ; }
    /// The x scale; meaningful when x and y scale are equal.
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    float getScaleZ() const { return m_scaleZ; }
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotation; }
    /// Rectangle of the node in its parent's space (axis-aligned bounds of the transformed content).
    Rect getBoundingBox() const;

    // Appearance
    virtual void setVisible(bool visible) { m_visible = visible; }
    bool isVisible() const { return m_visible; }
    /// 0-255. Opacity multiplies down the tree: a child's drawn alpha is its own times its parents'.
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }
    uint8_t getOpacity() const { return m_opacity; }
    /// Tint multiplied into the node's own picture (white draws the picture unchanged).
    virtual void setColor(const Color3B& color) { m_color = color; }
    const Color3B& getColor() const { return m_color; }

    // Identity
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    /// Changes the draw order among siblings; equal z keeps the order of arrival.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Tree. The parent retains its children. A node can have one parent only.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    /// Removes and releases `child`; with cleanup its actions and schedules (and its subtree's) stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    /// Same as removeAllChildrenWithCleanup(true).
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    /// First child with this tag, or nullptr. Looks through getChildren(), so a scroll view finds
    /// what was added to its inner container.
    Node* getChildByTag(int tag) const;
    /// First child with this name, or nullptr (through getChildren(), like getChildByTag).
    Node* getChildByName(const std::string& name) const;
    /// Children as the public sees them (a scroll view answers with its container's). The
    /// engine's own walks (drawing, life cycle, touches) use the real children.
    virtual const std::vector<Node*>& getChildren() const { return m_children; }
    std::size_t getChildrenCount() const { return getChildren().size(); }
    Node* getParent() const { return m_parent; }
    /// The scene this node is attached to, or nullptr.
    Scene* getScene() const;
    /// True between onEnter and onExit: the node is in the running scene's tree.
    bool isRunning() const { return m_running; }

    // Life cycle, called by the tree
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /// Stops every action and schedule of this node and its subtree.
    virtual void cleanup();

    // Actions: the node's ActionManager entries; they pause while the node is not running.
    /// Starts `action` on this node and returns it (retained by the action manager until done).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    /// Stops the first running action with this tag.
    void stopActionByTag(int tag);
    /// Stops every running action with this tag.
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Scheduler
    /// Calls update(dt) once per frame while the node is running.
    void scheduleUpdate();
    void unscheduleUpdate();
    /// Per-frame update; does nothing by default.
    virtual void update(float dt);
    /// Calls `callback` every `interval` seconds (0: every frame), `repeat` + 1 times
    /// (REPEAT_FOREVER by default), first after `delay`. A key already scheduled is replaced.
    void schedule(const std::function<void(float)>& callback, const std::string& key, float interval = 0.f,
                  unsigned repeat = REPEAT_FOREVER, float delay = 0.f);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    static constexpr unsigned REPEAT_FOREVER = 0xfffffffeu;

    // Transforms
    /// Local to parent transform (cached; recomputed when geometry changes).
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    /// Converts the touch's location into this node's space.
    Vec2 convertTouchToNodeSpace(const class Touch* touch) const;

    /// Draws the subtree: children with z < 0, then draw(), then the rest. Skips invisible nodes.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint8_t parentOpacity);
    /// Draws the node's own content with its world transform and the opacity handed down.
    virtual void draw(Renderer& renderer, const AffineTransform& transform, uint8_t displayedOpacity);

    /// Appends what decides how the subtree draws (geometry, visibility, opacity, colour,
    /// children, and what subclasses add); equal states draw equal pictures.
    virtual void appendDrawState(std::vector<std::uint64_t>& out) const;

    /// Order of arrival among siblings; used for stable z-ordering and touch priority.
    unsigned getOrderOfArrival() const { return m_orderOfArrival; }

protected:
    // The touch dispatcher walks the real children in draw order; it and the other tables
    // mark the nodes they hold.
    friend class ActionManager;
    friend class EventDispatcher;
    friend class Scheduler;

    Node();
    void setParent(Node* parent) { m_parent = parent; }
    void markTransformDirty() { m_transformDirty = true; }
    void sortChildrenIfNeeded();
    /// Calls `fn` on each direct child present when the call starts and still a child when
    /// its turn comes; the children are kept alive meanwhile, so `fn` may change the tree.
    void forEachChildSafely(void (*fn)(Node*));

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.f;
    float m_scaleY = 1.f;
    float m_scaleZ = 1.f;
    float m_rotation = 0.f;
    bool m_visible = true;
    uint8_t m_opacity = 255;
    Color3B m_color;
    int m_tag = INVALID_TAG;
    std::string m_name;
    int m_localZOrder = 0;
    void* m_userData = nullptr;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    bool m_childrenDirty = false;
    bool m_running = false;
    // Set whenever an action, schedule or listener of the node is registered; cleared only
    // before cleanup takes all of them out. False: pausing, resuming and destroying the node
    // need not look it up in the engine's tables.
    bool m_mayBeInTables = false;
    unsigned m_orderOfArrival = 0;
    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;
};

}  // namespace engine
