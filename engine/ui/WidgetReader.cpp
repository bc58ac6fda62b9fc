/*
 * Builds a live widget tree from parsed layout data, depth first. Each node is made by its kind
 * and loaded with its own pictures or text, then given the fields that all kinds share, and then
 * its children are built the same way and added under it. The shared fields come second so that a
 * laid-out size is applied over the one taken from the content. Nothing is kept between calls.
 */
#include "engine/ui/WidgetReader.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui {

namespace {

// Goes together with nameOf: both branch on isFrame(), so name and type must come from the same
// picture, or a frame name would be looked up as a file.
TextureResType resTypeOf(const LayoutPicture& picture)
{
    return picture.isFrame() ? TextureResType::PLIST : TextureResType::LOCAL;
}

const std::string& nameOf(const LayoutPicture& picture)
{
    return picture.isFrame() ? picture.frame : picture.file;
}

// Takes a Layout so that panels and scroll views share it; createKind passes both.
void applyPanelOptions(Layout& panel, const LayoutPanelOptions& options)
{
    panel.setLayoutType(options.relativeLayout ? LayoutType::RELATIVE : LayoutType::ABSOLUTE);
    panel.setBackGroundColorType(options.solidBackground ? BackGroundColorType::SOLID : BackGroundColorType::NONE);
    panel.setBackGroundColor(options.backgroundColor);
    panel.setBackGroundColorOpacity(options.backgroundOpacity);
    panel.setClippingEnabled(options.clipping);
    // Without this check a panel that has no picture would ask for one by an empty name.
    if (!options.backgroundImage.empty()) {
        panel.setBackGroundImage(nameOf(options.backgroundImage), resTypeOf(options.backgroundImage));
    }
}

Widget* createButton(const LayoutWidget& data)
{
    const LayoutButtonOptions& options = data.button;
    Button* button = Button::create();
    button->setName(data.name);  // so that a missing picture is logged with the widget's name
    button->loadTextureNormal(nameOf(options.normal), resTypeOf(options.normal));
    if (!options.pressed.empty()) button->loadTexturePressed(nameOf(options.pressed), resTypeOf(options.pressed));
    if (!options.disabled.empty()) button->loadTextureDisabled(nameOf(options.disabled), resTypeOf(options.disabled));
    button->setPressedActionEnabled(options.pressedZoom);
    button->setZoomScale(options.zoomScale);
    // Colour and font count only together with a text; without one the button keeps its own title
    // defaults.
    if (!options.titleText.empty()) {
        button->setTitleText(options.titleText);
        button->setTitleColor(options.titleColor);
        button->setTitleFontName(options.titleFont);
    }
    return button;
}

// Sets only what belongs to the kind; the caller must still apply the common fields. The switch
// has no default, so a compiler that warns about unhandled enum values can point to a new kind.
Widget* createKind(const LayoutWidget& data)
{
    switch (data.kind) {
    case WidgetKind::Widget:
        return Widget::create();
    case WidgetKind::Panel: {
        Layout* panel = Layout::create();
        applyPanelOptions(*panel, data.panel);
        return panel;
    }
    case WidgetKind::ScrollView: {
        ScrollView* scroll = ScrollView::create();
        applyPanelOptions(*scroll, data.panel);
        scroll->setDirection(data.scroll.direction);
        scroll->setBounceEnabled(data.scroll.bounce);
        return scroll;
    }
    case WidgetKind::Button:
        return createButton(data);
    case WidgetKind::ImageView: {
        ImageView* image = ImageView::create();
        image->setName(data.name);
        image->loadTexture(nameOf(data.image), resTypeOf(data.image));
        return image;
    }
    case WidgetKind::LabelAtlas: {
        TextAtlas* label = TextAtlas::create();
        label->setName(data.name);
        label->setProperty(data.text, data.atlas.charMap, data.atlas.cellWidth, data.atlas.cellHeight,
                           data.atlas.startChar);
        return label;
    }
    case WidgetKind::LabelBMFont: {
        TextBMFont* label = TextBMFont::create();
        label->setString(data.text);
        label->setFntFile(data.fntFile);
        return label;
    }
    case WidgetKind::LoadingBar: {
        LoadingBar* bar = LoadingBar::create();
        bar->setName(data.name);
        bar->loadTexture(nameOf(data.bar.texture), resTypeOf(data.bar.texture));
        bar->setPercent(data.bar.percent);
        bar->setDirection(data.bar.fillsFromRight ? LoadingBarDirection::RIGHT : LoadingBarDirection::LEFT);
        return bar;
    }
    }
    return Widget::create();  // not reached: every kind is handled above
}

// Labels and image views show what the game puts in them later (a count, a price, a portrait) at
// that content's own size; only a layout that pins them keeps their laid-out size.
bool followsItsContent(const LayoutWidget& data)
{
    const bool showsContent = data.kind == WidgetKind::ImageView || data.kind == WidgetKind::LabelAtlas ||
                              data.kind == WidgetKind::LabelBMFont;
    return showsContent && !data.fixedSize;
}

// Without a size in the data the widget keeps what its content gave it. Otherwise the choice of
// setter decides what happens later: an image laid out at 80x80 whose picture is replaced by one
// of 60x40 becomes 60x40, but with fixedSize it stays 80x80 and the picture is stretched.
void applySize(Widget& widget, const LayoutWidget& data)
{
    if (!data.size) return;
    if (followsItsContent(data)) {
        widget.setContentSize(*data.size);  // as laid out until the content changes
    } else {
        widget.setSize(*data.size);
    }
}

void applyCommonFields(Widget& widget, const LayoutWidget& data)
{
    // A repeat for the kinds that were named before loading their pictures, and the first naming
    // for the others.
    widget.setName(data.name);
    widget.setTag(data.tag);
    widget.setAnchorPoint(data.anchor);
    applySize(widget, data);
    widget.setPosition(data.position);
    widget.setScaleX(data.scale.x);
    widget.setScaleY(data.scale.y);
    widget.setRotation(data.rotation);
    widget.setVisible(data.visible);
    widget.setEnabled(data.enabled);
    widget.setTouchEnabled(data.touchEnabled);
    widget.setBright(data.bright);
    // The cast does not clamp, so the opacity has to lie within 0 to 255 by now.
    widget.setOpacity(static_cast<std::uint8_t>(data.opacity));
    widget.setColor(data.color);
    widget.setFlippedX(data.flipX);
    widget.setFlippedY(data.flipY);
    // Only stored here; aligned children move when layoutChildren or updateLayoutTree runs, and
    // this reader calls neither.
    widget.setLayoutParameter(RelativeLayoutParameter{data.align, data.margin});
}

} // namespace

Widget* WidgetReader::createWidget(const LayoutWidget& data)
{
    Widget* widget = createKind(data);
    applyCommonFields(*widget, data);
    // The cast holds because createKind makes a ScrollView for exactly this kind. The view's own
    // size is already applied at this point, and no child has been added yet.
    if (data.kind == WidgetKind::ScrollView) {
        static_cast<ScrollView*>(widget)->setInnerContainerSize(data.scroll.innerSize);
    }
    // Each child arrives complete with its own subtree. The recursion goes as deep as the layout
    // is nested.
    for (const LayoutWidget& child : data.children) {
        widget->addChild(createWidget(child), child.zOrder);
    }
    return widget;
}

} // namespace engine::ui
