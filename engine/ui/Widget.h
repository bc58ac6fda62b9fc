#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/2d/Node.h"
#include "engine/2d/ShaderCache.h"
#include "engine/formats/LayoutData.h"
#include "engine/ui/UiPicture.h"

namespace engine::ui {

enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };

// Where a widget sits in a parent that places its children (see placesChildrenByAlignment):
// aligned to an edge or the centre, keeping the margins from the edges it is aligned to.
struct RelativeLayoutParameter {
    LayoutAlign align = LayoutAlign::None;
    LayoutMargin margin;
};

// The base of every widget. A disabled widget is neither drawn nor touchable, and neither are
// its children, so screens show and hide whole panels by enabling and disabling them. Touches
// come from the UiLayer the widget lives in; a widget takes part only when it is touch enabled.
class Widget : public Node {
public:
    using TouchEventListener = std::function<void(Widget* sender, TouchEventType type)>;

    static Widget* create();
    bool init() override;

    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    // Not bright: a button shows its disabled picture.
    void setBright(bool bright);
    bool isBright() const { return m_bright; }
    // By a key of ShaderCache: the gray program draws the widget's pictures, its title and every
    // picture and text under it from their grayscale copy (a locked camp or talent button with its
    // labels); null or the colour program draws them as they are again.
    void setShaderProgram(const ShaderCache::Program* program) { m_gray = program && program->gray; }
    bool isGray() const { return m_gray; }
    void setFlippedX(bool flipped) { m_flippedX = flipped; }
    bool isFlippedX() const { return m_flippedX; }
    void setFlippedY(bool flipped) { m_flippedY = flipped; }
    bool isFlippedY() const { return m_flippedY; }

    // While pressed the widget grows by the zoom scale (0.1 = to 110 %) and returns on release.
    void setPressedActionEnabled(bool enabled);
    bool isPressedActionEnabled() const { return m_pressedZoom; }
    void setZoomScale(float scale) { m_zoomScale = scale; }
    float getZoomScale() const { return m_zoomScale; }

    // A size that the widget's pictures are stretched to; without one the widget takes the size
    // of its picture or text.
    void setSize(const Size& size);
    const Size& getSize() const { return getContentSize(); }
    bool hasCustomSize() const { return m_customSize; }

    void setLayoutParameter(const RelativeLayoutParameter& parameter) { m_layoutParameter = parameter; }
    const RelativeLayoutParameter& getLayoutParameter() const { return m_layoutParameter; }
    // Whether this widget moves its aligned children (a panel only when its layout is relative).
    virtual bool placesChildrenByAlignment() const { return true; }
    // Places the aligned children of this widget; the tree version goes down to every widget below.
    void layoutChildren();
    void updateLayoutTree();

    void addTouchEventListener(TouchEventListener listener)
    {
        m_listener = listener ? std::make_shared<TouchEventListener>(std::move(listener)) : nullptr;
    }
    bool hasTouchEventListener() const { return static_cast<bool>(m_listener); }

    // Whether a point in world coordinates lies on the widget's rectangle.
    bool hitTest(const Vec2& worldPoint) const;
    // The same for a point in the widget's own coordinates.
    bool containsLocalPoint(const Vec2& point) const { return localRect().containsPoint(point); }
    // Whether children are cut to the widget's rectangle, for drawing and for touches.
    virtual bool clipsChildren() const { return false; }
    // Enabled and visible, and so are all widgets and nodes above it.
    bool isShownAndEnabled() const;
    // A disabled widget keeps touches from every touch target under it (menus included), and a
    // clipping one those outside its rectangle.
    bool letsTouchReach(Node* descendant, const Vec2& worldPoint) override;

    // Pressed: the touch began on the widget and the finger is over it now.
    bool isHighlighted() const { return m_highlighted; }
    // Under the mouse pointer, with no button down: the topmost widget a touch there would take
    // (set by the UiLayer, see EventListenerMouse).
    bool isHovered() const { return m_hovered; }
    void setHovered(bool hovered) { m_hovered = hovered; }
    const Vec2& getTouchStartPos() const { return m_touchStartPos; }
    const Vec2& getTouchMovePos() const { return m_touchMovePos; }
    const Vec2& getTouchEndPos() const { return m_touchEndPos; }

    // One phase of a touch, from the UiLayer: updates the pressed state and tells the listener.
    void handleTouch(TouchEventType type, const Vec2& worldPoint);

    void visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) override;

protected:
    // Draws the widget and its children, clipped when the widget clips.
    void visitClipped(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty);
    Widget() = default;
    template <typename T, typename... Args>
    friend T* engine::createAutoreleased(Args&&...);

    virtual void onHighlightChanged() {}
    virtual void onBrightChanged() {}
    // A picture the widget asked for; logs the widget and the picture when it is missing.
    std::optional<UiPicture> loadPicture(const std::string& name, TextureResType type) const;
    // Takes the size of a newly loaded picture or text unless a size was set.
    void adaptSizeTo(const Size& size);
    PictureStyle pictureStyle() const;
    Rect localRect() const;
    // Draws a node kept outside the tree (a text label) stretched over `dest`, tinted like the widget
    // and by its own colour.
    void drawContent(Node& content, const Rect& dest, Renderer& renderer, const AffineTransform& transform,
                     const Color3B& ownColor = Color3B{}) const;

private:
    void setHighlighted(bool highlighted);
    void placeAlignedChild(Widget& child) const;

    bool m_enabled = true;
    bool m_touchEnabled = false;
    bool m_bright = true;
    bool m_gray = false;
    bool m_flippedX = false;
    bool m_flippedY = false;
    bool m_pressedZoom = false;
    float m_zoomScale = 0.1f;
    bool m_zoomed = false;
    Vec2 m_scaleBeforeZoom{1.0f, 1.0f};
    bool m_customSize = false;
    bool m_highlighted = false;
    bool m_hovered = false;
    RelativeLayoutParameter m_layoutParameter;
    // Shared so that a call in progress keeps its listener, state and all, even if the listener
    // replaces itself while it runs.
    std::shared_ptr<TouchEventListener> m_listener;
    Vec2 m_touchStartPos;
    Vec2 m_touchMovePos;
    Vec2 m_touchEndPos;
};

} // namespace engine::ui
