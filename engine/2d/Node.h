#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"

namespace engine {

class Action;
class Renderer;

// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    AffineTransform concat(const AffineTransform& parent) const;  // this, then parent
    AffineTransform inverted() const;
};

// The camera that the orbit-camera action turns: angles in degrees about the z and x axes. The
// radius is kept for the action's sake; the view does not depend on it.
struct OrbitCameraState {
    bool active = false;
    float radius = 1.0f;
    float angleZ = 0.0f;
    float angleX = 0.0f;
};

// The scene-graph node. Positions are in design units with y up; the anchor point is relative to
// the content size; children are kept sorted by local z order, stable for equal z (insertion
// order). A node that is not visible draws neither itself nor its children.
class Node : public Ref {
public:
    static Node* create();
    ~Node() override;
    virtual bool init();

    // Transform.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }
    virtual void setScale(float scale);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return m_scaleX; }  // meaningful when x and y scales are equal
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return m_rotation; }
    void setOrbitCamera(const OrbitCameraState& camera);
    const OrbitCameraState& getOrbitCamera() const { return m_orbitCamera; }
    // Whether the anchor point is also the origin of the children's coordinates (layers: no).
    void setIgnoreAnchorPointForPosition(bool ignore);

    // The node's rectangle in its parent's coordinates.
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The centre of the node's rectangle in world coordinates (where a finger taps it).
    Vec2 getWorldCenter() const;

    // Appearance. Opacity and colour cascade to children when cascading is on (it is by default).
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return m_opacity; }
    std::uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_color; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    void setCascadeOpacityEnabled(bool enabled);
    void setCascadeColorEnabled(bool enabled);

    // Tree. A container that keeps its children on an inner node (a scroll view) overrides the
    // virtual ones, so every call through a base pointer reaches the children the caller put in.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    virtual const std::vector<Node*>& getChildren() const;  // in drawing order
    virtual std::size_t getChildrenCount() const { return m_children.size(); }
    // The nodes this node itself holds, in drawing order, whatever it reports as its children:
    // for walks that follow the drawn tree (transforms, drawing order).
    const std::vector<Node*>& getOwnChildren() const;
    Node* getParent() const { return m_parent; }
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return m_localZOrder; }
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    // A kept reference to any Ref the owner wants to attach (retained while attached).
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return m_userObject.get(); }
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // Life cycle, called by the director as the node's scene becomes the running one or leaves.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return m_running; }
    // A panel over a paused game (the director's pause) still animates and answers: its
    // actions and schedules, and those of everything under it, go on stepping while the rest of
    // the scene stands still. Off by default.
    void setStepsWhilePaused(bool steps) { m_stepsWhilePaused = steps; }
    // This node or one of its ancestors steps while the game is paused.
    bool stepsWhilePaused() const;
    // Stops actions and schedules of this node and its children.
    virtual void cleanup();

    // Per-frame update: once scheduled, `update(dt)` runs every frame while the node is running.
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    // A callback every `interval` seconds (0 = every frame) while the node is running.
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    // `repeat` more calls after the first (Scheduler::kRepeatForever for no end), the first after `delay`.
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();  // the keyed callbacks and the per-frame update
    bool isScheduled(const std::string& key) const;
    bool isUpdateScheduled() const { return m_updateScheduled; }
    bool isTransitionFinished() const { return m_transitionFinished; }

    // Actions (run by the director's action manager; paused while the node is not running).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Touch targets that are not widgets (menus) ask every ancestor whether a touch at this point
    // may reach them: a disabled widget keeps touches from everything under it, and a widget
    // layer keeps them from what lies under one of its touchable widgets.
    virtual bool letsTouchReach(Node* descendant, const Vec2& worldPoint);

    // Drawing. `visit` walks the tree in z order; `draw` draws this node only. A node whose orbit
    // camera is active draws turned, and so does everything under it.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty);
    virtual void draw(Renderer& renderer, const AffineTransform& transform);

protected:
    Node();
    void updateDisplayedOpacity(std::uint8_t parentOpacity);
    void updateDisplayedColor(const Color3B& parentColor);
    void sortChildrenIfNeeded() const;
    // Children behind (z < 0), the node, children in front, all through `transform`.
    void visitInDrawingOrder(Renderer& renderer, const AffineTransform& transform, bool parentDirty);
    void detachChild(std::size_t index, bool cleanup);
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    float m_rotation = 0.0f;
    OrbitCameraState m_orbitCamera;
    bool m_ignoreAnchorPointForPosition = false;

    bool m_visible = true;
    std::uint8_t m_opacity = 255;
    std::uint8_t m_displayedOpacity = 255;
    Color3B m_color;
    Color3B m_displayedColor;
    bool m_cascadeOpacity = true;
    bool m_cascadeColor = true;

    Node* m_parent = nullptr;
    mutable std::vector<Node*> m_children;  // retained
    mutable bool m_childrenDirty = false;
    int m_localZOrder = 0;
    unsigned m_orderOfArrival = 0;
    int m_tag = -1;
    std::string m_name;
    RefPtr<Ref> m_userObject;
    void* m_userData = nullptr;

    bool m_running = false;
    bool m_transitionFinished = false;
    bool m_updateScheduled = false;
    bool m_stepsWhilePaused = false;
};

} // namespace engine
