#pragma once

#include "engine/base/Types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The contents of a layout file (docs/formats/layout.md) as plain data: no nodes, no textures.

// A picture named by a layout: a plain file, or a frame of a sprite sheet.
struct LayoutPicture {
    std::string file;
    std::string frame;
    std::string sheet;  // with `frame` only

    bool empty() const { return file.empty() && frame.empty(); }
    bool isFrame() const { return !frame.empty(); }
};

enum class WidgetKind { Widget, Panel, Button, ImageView, LabelAtlas, LabelBMFont, ScrollView, LoadingBar };

enum class LayoutAlign {
    None,
    ParentTopLeft,
    ParentTopCenter,
    ParentTopRight,
    ParentLeftCenter,
    ParentCenter,
    ParentRightCenter,
    ParentBottomLeft,
    ParentBottomCenter,
    ParentBottomRight,
};

struct LayoutMargin {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// Panel and ScrollView.
struct LayoutPanelOptions {
    bool relativeLayout = false;
    bool solidBackground = false;
    Color3B backgroundColor;
    int backgroundOpacity = 255;
    bool clipping = false;
    LayoutPicture backgroundImage;
};

struct LayoutButtonOptions {
    LayoutPicture normal;
    LayoutPicture pressed;   // empty: the normal picture stands in
    LayoutPicture disabled;  // empty: the normal picture stands in
    bool pressedZoom = false;
    float zoomScale = 0.1f;
    std::string titleText;
    std::string titleFont;
    Color3B titleColor;
};

struct LayoutAtlasOptions {
    std::string charMap;
    int cellWidth = 0;
    int cellHeight = 0;
    char startChar = '0';
};

enum class ScrollDirection { Vertical, Horizontal, Both };

struct LayoutScrollOptions {
    ScrollDirection direction = ScrollDirection::Vertical;
    Size innerSize;
    bool bounce = false;
};

struct LayoutBarOptions {
    LayoutPicture texture;
    int percent = 100;
    bool fillsFromRight = false;
};

struct LayoutWidget {
    WidgetKind kind = WidgetKind::Widget;
    std::string name;
    int tag = -1;
    Vec2 position;
    Vec2 anchor;
    std::optional<Size> size;  // none: the size of the picture or text
    bool fixedSize = false;    // labels and image views: keep `size` when the content changes
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    bool visible = true;
    bool enabled = true;
    bool touchEnabled = false;
    bool bright = true;
    int opacity = 255;
    Color3B color;
    int zOrder = 0;
    bool flipX = false;
    bool flipY = false;
    LayoutAlign align = LayoutAlign::None;
    LayoutMargin margin;

    // Only the options of `kind` are filled.
    LayoutPanelOptions panel;
    LayoutButtonOptions button;
    LayoutPicture image;  // ImageView
    LayoutAtlasOptions atlas;
    std::string fntFile;  // LabelBMFont
    std::string text;     // LabelAtlas, LabelBMFont
    LayoutScrollOptions scroll;
    LayoutBarOptions bar;

    std::vector<LayoutWidget> children;

    // This widget or the first descendant of that name, depth first, parents before children.
    const LayoutWidget* findByName(std::string_view widgetName) const;
};

struct LayoutNode {
    std::string name;
    int tag = -1;
    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    float rotation = 0.0f;
    int zOrder = 0;
    bool visible = true;
    std::optional<LayoutWidget> gui;  // the widget of its "GUIComponent", if it has one
    std::vector<LayoutNode> children;
};

// The node tagged with this carries the screen's widget tree.
inline constexpr int kLayoutUiNodeTag = 10000;

struct LayoutData {
    Size designSize{960.0f, 720.0f};
    LayoutNode root;
    std::vector<std::string> sheets;  // every sprite sheet a picture names, once, in first-use order

    // The root widget of the screen (in the node tagged 10000); null for an empty result.
    const LayoutWidget* uiRoot() const;
    bool empty() const { return uiRoot() == nullptr; }
};

} // namespace engine
