#pragma once

#include <memory>

#include "engine/ui/Layout.h"
#include "engine/ui/RecyclingList.h"

namespace engine::ui {

// A clipped window onto an inner container that can be larger than the view. Children added to
// the scroll view go onto the inner container (reach them through getInnerContainer()). The
// container's bottom-left is at (0, 0) when the bottom (or left) edge is shown and at
// (view - inner) when the top (or right) edge is; a new view shows its top-left.
// Dragging is driven by the UiLayer; scroll-to movements, inertia and the bounce back run in the
// per-frame update while the view is running.
class ScrollView : public Layout {
public:
    static ScrollView* create();
    bool init() override;

    void setDirection(ScrollDirection direction);
    ScrollDirection getDirection() const { return m_direction; }
    bool scrollsHorizontally() const { return m_direction != ScrollDirection::Vertical; }
    bool scrollsVertically() const { return m_direction != ScrollDirection::Horizontal; }

    // Never smaller than the view; the top edge keeps its place on screen.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const { return m_innerContainer->getContentSize(); }
    Layout* getInnerContainer() const { return m_innerContainer.get(); }
    void setContentSize(const Size& size) override;
    // Child management acts on the inner container, also through Widget* and Node*: removing all
    // children empties the container, which itself stays.
    void addChild(Node* child, int localZOrder, int tag) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    Node* getChildByTag(int tag) const override;
    Node* getChildByName(const std::string& name) const override;
    const std::vector<Node*>& getChildren() const override;
    std::size_t getChildrenCount() const override;

    void setBounceEnabled(bool enabled) { m_bounce = enabled; }
    bool isBounceEnabled() const { return m_bounce; }
    void setInertiaScrollEnabled(bool enabled) { m_inertiaEnabled = enabled; }
    bool isInertiaScrollEnabled() const { return m_inertiaEnabled; }

    // Moves to an edge over `seconds` (0 or less: at once), attenuated = slowing towards the end.
    // The two axes move independently, so scrolling to the left and then to the bottom does both.
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void scrollToLeft(float seconds, bool attenuated);
    void scrollToRight(float seconds, bool attenuated);
    // 0 = top, 100 = bottom.
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    // 0 = left, 100 = right.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    bool isAutoScrolling() const { return m_autoX.active || m_autoY.active; }
    bool isInertiaScrolling() const { return m_inertia; }
    // Stops scroll-to movements and inertia where they are.
    void stopScrolling();
    // Shows what lies `amount` further (x > 0: to the right, y > 0: above), within the content's
    // bounds and along the view's directions. Smoothly, the view glides there in kGlideSeconds from
    // where it is, and a second call while it glides adds to where it was going (a wheel turned
    // notch after notch); otherwise it moves at once. Nothing while a finger drags the view.
    static constexpr float kGlideSeconds = 0.15f;
    void scrollBy(const Vec2& amount, bool smoothly);

    // How far a touch has gone from `from`, along the axes this view scrolls (world units).
    float dragDistance(const Vec2& from, const Vec2& to) const;
    void beginDrag(const Vec2& worldPoint);
    void dragTo(const Vec2& worldPoint);
    void endDrag();
    bool isDragging() const { return m_dragging; }

    // A long list whose rows are built only while in sight; the view keeps it and tells it of
    // every move of the content.
    void setRowRecycler(std::unique_ptr<RecyclingList> recycler);
    RecyclingList* getRowRecycler() const { return m_recycler.get(); }

    void onEnter() override;
    void update(float dt) override;

protected:
    ScrollView() = default;
    ~ScrollView() override;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);

private:
    struct AxisMove {
        bool active = false;
        float from = 0.0f;
        float to = 0.0f;
        float elapsed = 0.0f;
        float duration = 0.0f;
        bool attenuated = false;
    };

    // The inner container's allowed positions: x in [minX, maxX], y in [minY, maxY].
    Rect positionBounds() const;
    Vec2 clampToBounds(const Vec2& position) const;
    void startAxisMove(AxisMove& move, float from, float to, float seconds, bool attenuated);
    void moveInner(const Vec2& position);
    void advanceAxisMoves(float dt);
    void advanceInertia(float dt);
    void startBounceBackOrInertia();

    RefPtr<Layout> m_innerContainer;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    bool m_bounce = false;
    bool m_inertiaEnabled = true;
    AxisMove m_autoX;
    AxisMove m_autoY;
    bool m_dragging = false;
    Vec2 m_lastDragPoint;  // in the view's space
    Vec2 m_dragSinceUpdate;
    Vec2 m_velocity;       // units per second, measured while dragging
    bool m_inertia = false;
    std::unique_ptr<RecyclingList> m_recycler;
};

} // namespace engine::ui
