/*
 * Turns layout JSON into a LayoutData tree in one recursive pass. readFile loads the text and
 * hands it to parse, which runs a new LayoutParser inside JsonView::parseDocument; there a
 * FormatError from any depth becomes one log line and an empty result. readNode walks the scene
 * nodes and crosses into readWidget for a GUIComponent, and both count their levels in one shared
 * depth. On the way readPicture collects sprite sheets in m_data and readNode counts UI nodes in
 * m_uiNodes, so a parser serves one document.
 */
#include "engine/formats/LayoutReader.h"

#include "engine/formats/FormatFiles.h"
#include "engine/formats/JsonView.h"

#include <algorithm>

namespace engine {

namespace {

// Deeper trees than this are not screens but damage; the limit keeps recursion bounded.
constexpr int kMaxDepth = 64;

class LayoutParser {
public:
    LayoutData parse(const JsonView& top)
    {
        // The version comes first so that a file of another version is reported as such and not
        // for some key it writes differently.
        if (top.integer("version") != 1) {
            top.fail("unsupported version " + std::to_string(top.integer("version")));
        }
        if (std::optional<Size> design = top.size("designSize")) {
            m_data.designSize = *design;
        }
        m_data.root = readNode(top.member("root"), 0);
        // Can only be tested after readNode has walked the tree. With no such node
        // LayoutData::uiRoot would be null, and with two it would return the first and ignore the
        // other.
        if (m_uiNodes != 1) {
            top.fail("expected exactly one node tagged 10000 with a \"GUIComponent\", found " +
                     std::to_string(m_uiNodes));
        }
        // A plain return would copy a member, so the move spares a copy of the whole tree; it also
        // leaves the parser spent.
        return std::move(m_data);
    }

private:
    LayoutNode readNode(const JsonView& json, int depth)
    {
        // The root has depth 0, so depth 64 still passes and 65 fails. The check comes before the
        // children are read, which stops the recursion.
        checkDepth(json, depth);
        LayoutNode node;
        node.name = json.string("name", "");
        node.tag = json.integer("tag", -1);
        node.position = json.vec2("position", {});
        node.scale = json.vec2("scale", {1.0f, 1.0f});
        node.rotation = json.number("rotation", 0.0f);
        node.zOrder = json.integer("zOrder", 0);
        node.visible = json.boolean("visible", true);
        for (const JsonView& component : json.elements("components")) {
            if (component.string("type") != "GUIComponent") {
                continue;
            }
            // Without this check a second widget would silently replace the first.
            if (node.gui) {
                component.fail("a node has at most one \"GUIComponent\"");
            }
            node.gui = readWidget(component.member("widget"), depth + 1);
        }
        // Uses the same test as the search behind LayoutData::uiRoot, so the node counted here is
        // the one found there.
        if (node.gui && node.tag == kLayoutUiNodeTag) {
            ++m_uiNodes;
        }
        for (const JsonView& child : json.elements("children")) {
            node.children.push_back(readNode(child, depth + 1));
        }
        return node;
    }

    LayoutWidget readWidget(const JsonView& json, int depth)
    {
        checkDepth(json, depth);
        LayoutWidget widget;
        // The kind is read first because readCommon picks the default anchor by it and
        // readKindOptions switches on it. An unlisted name fails the file.
        widget.kind = json.choice<WidgetKind>("kind",
                                              {{"Widget", WidgetKind::Widget},
                                               {"Panel", WidgetKind::Panel},
                                               {"Button", WidgetKind::Button},
                                               {"ImageView", WidgetKind::ImageView},
                                               {"LabelAtlas", WidgetKind::LabelAtlas},
                                               {"LabelBMFont", WidgetKind::LabelBMFont},
                                               {"ScrollView", WidgetKind::ScrollView},
                                               {"LoadingBar", WidgetKind::LoadingBar}});
        readCommon(json, widget);
        // Must follow readCommon, because readScroll compares the inner size with widget.size.
        readKindOptions(json, widget);
        for (const JsonView& child : json.elements("children")) {
            widget.children.push_back(readWidget(child, depth + 1));
        }
        return widget;
    }

    // Decides the anchor used when the file gives none: (0,0) for these three kinds, (0.5,0.5) for
    // the others, buttons and labels among them.
    static bool isContainer(WidgetKind kind)
    {
        return kind == WidgetKind::Widget || kind == WidgetKind::Panel || kind == WidgetKind::ScrollView;
    }

    void readCommon(const JsonView& json, LayoutWidget& widget)
    {
        widget.name = json.string("name");
        widget.tag = json.integer("tag", -1);
        widget.position = json.vec2("position", {});
        widget.anchor = json.vec2("anchor", isContainer(widget.kind) ? Vec2(0.0f, 0.0f) : Vec2(0.5f, 0.5f));
        widget.size = json.size("size");
        widget.fixedSize = json.boolean("fixedSize", false);
        widget.scale = json.vec2("scale", {1.0f, 1.0f});
        widget.rotation = json.number("rotation", 0.0f);
        widget.visible = json.boolean("visible", true);
        widget.enabled = json.boolean("enabled", true);
        widget.touchEnabled = json.boolean("touchEnabled", false);
        widget.bright = json.boolean("bright", true);
        widget.opacity = json.integerIn("opacity", 255, 0, 255);
        widget.color = json.color("color", {});
        widget.zOrder = json.integer("zOrder", 0);
        widget.flipX = json.boolean("flipX", false);
        widget.flipY = json.boolean("flipY", false);
        if (std::optional<JsonView> layout = json.optionalMember("layout")) {
            readLayoutParameter(*layout, widget);
        }
    }

    static void readLayoutParameter(const JsonView& json, LayoutWidget& widget)
    {
        widget.align = json.choice<LayoutAlign>("align", LayoutAlign::None,
                                                {{"none", LayoutAlign::None},
                                                 {"parentTopLeft", LayoutAlign::ParentTopLeft},
                                                 {"parentTopCenter", LayoutAlign::ParentTopCenter},
                                                 {"parentTopRight", LayoutAlign::ParentTopRight},
                                                 {"parentLeftCenter", LayoutAlign::ParentLeftCenter},
                                                 {"parentCenter", LayoutAlign::ParentCenter},
                                                 {"parentRightCenter", LayoutAlign::ParentRightCenter},
                                                 {"parentBottomLeft", LayoutAlign::ParentBottomLeft},
                                                 {"parentBottomCenter", LayoutAlign::ParentBottomCenter},
                                                 {"parentBottomRight", LayoutAlign::ParentBottomRight}});
        if (json.has("margin")) {
            const std::vector<float> margin = json.numbers("margin", 4);
            // The array follows the field order of LayoutMargin: [1,2,3,4] gives left 1, top 2,
            // right 3 and bottom 4.
            widget.margin = {margin[0], margin[1], margin[2], margin[3]};
        }
    }

    // Fills just the options that belong to the kind; the others keep their defaults, and keys
    // meant for another kind are ignored, such as "charMap" on a Button.
    void readKindOptions(const JsonView& json, LayoutWidget& widget)
    {
        switch (widget.kind) {
        case WidgetKind::Widget:
            break;
        case WidgetKind::Panel:
            readPanel(json, widget.panel, false);
            break;
        case WidgetKind::ScrollView:
            // A ScrollView is read as a panel that clips unless the file says otherwise, then gets
            // its scroll options.
            readPanel(json, widget.panel, true);
            readScroll(json, widget);
            break;
        case WidgetKind::Button:
            readButton(json, widget.button);
            break;
        case WidgetKind::ImageView:
            widget.image = readPicture(json.member("image"));
            break;
        case WidgetKind::LabelAtlas:
            readAtlas(json, widget);
            break;
        case WidgetKind::LabelBMFont:
            widget.fntFile = requiredPath(json, "fntFile");
            widget.text = json.string("text", "");
            break;
        case WidgetKind::LoadingBar:
            widget.bar.texture = readPicture(json.member("texture"));
            widget.bar.percent = json.integerIn("percent", 100, 0, 100);
            widget.bar.fillsFromRight =
                json.choice<bool>("direction", false, {{"left", false}, {"right", true}});
            break;
        }
    }

    // Colour and opacity are read and checked even when "background" is "none", so a bad value
    // there still fails the file.
    void readPanel(const JsonView& json, LayoutPanelOptions& panel, bool clipsByDefault)
    {
        panel.relativeLayout =
            json.choice<bool>("layoutType", false, {{"absolute", false}, {"relative", true}});
        panel.solidBackground = json.choice<bool>("background", false, {{"none", false}, {"solid", true}});
        panel.backgroundColor = json.color("backgroundColor", {});
        panel.backgroundOpacity = json.integerIn("backgroundOpacity", 255, 0, 255);
        panel.clipping = json.boolean("clipping", clipsByDefault);
        if (std::optional<JsonView> picture = json.optionalMember("backgroundImage")) {
            panel.backgroundImage = readPicture(*picture);
        }
    }

    static void readScroll(const JsonView& json, LayoutWidget& widget)
    {
        widget.scroll.direction = json.choice<ScrollDirection>("direction", ScrollDirection::Vertical,
                                                               {{"vertical", ScrollDirection::Vertical},
                                                                {"horizontal", ScrollDirection::Horizontal},
                                                                {"both", ScrollDirection::Both}});
        const Size own = widget.size.value_or(Size());
        const Size inner = json.size("innerSize").value_or(own);
        // The inner size is raised to the widget's own size on each axis: own 300x200 with
        // innerSize 100x500 gives 300x500. Without an innerSize it equals the own size.
        widget.scroll.innerSize = Size(std::max(inner.width, own.width), std::max(inner.height, own.height));
        widget.scroll.bounce = json.boolean("bounce", false);
    }

    void readButton(const JsonView& json, LayoutButtonOptions& button)
    {
        button.normal = readPicture(json.member("normal"));
        if (std::optional<JsonView> pressed = json.optionalMember("pressed")) {
            button.pressed = readPicture(*pressed);
        }
        if (std::optional<JsonView> disabled = json.optionalMember("disabled")) {
            button.disabled = readPicture(*disabled);
        }
        button.pressedZoom = json.boolean("pressedZoom", false);
        button.zoomScale = json.number("zoomScale", 0.1f);
        // A title is optional as a whole, but once present it needs "text" and a non-empty
        // "fntFile"; the text itself may be empty.
        if (std::optional<JsonView> title = json.optionalMember("title")) {
            button.titleText = title->string("text");
            button.titleFont = requiredPath(*title, "fntFile");
            button.titleColor = title->color("color", {});
        }
    }

    static void readAtlas(const JsonView& json, LayoutWidget& widget)
    {
        widget.atlas.charMap = requiredPath(json, "charMap");
        widget.atlas.cellWidth = json.integerIn("cellWidth", 1, 4096);
        widget.atlas.cellHeight = json.integerIn("cellHeight", 1, 4096);
        const std::string start = json.string("startChar");
        // The size counts bytes, so a letter such as é, two bytes in UTF-8, is refused. The cast
        // matters where char is signed: a byte from 0x80 up would otherwise be negative and slip
        // past the comparison.
        if (start.size() != 1 || static_cast<unsigned char>(start[0]) >= 0x80) {
            json.failAt("startChar", "must be one ASCII character");
        }
        widget.atlas.startChar = start[0];
        widget.text = json.string("text", "");
    }

    LayoutPicture readPicture(const JsonView& json)
    {
        LayoutPicture picture;
        picture.file = json.path("file", "");
        picture.frame = json.string("frame", "");
        // The two tests are equal when both names are missing or both are given; either case is an
        // error, and one filled name passes.
        if (picture.file.empty() == picture.frame.empty()) {
            json.fail("a picture names exactly one of \"file\" and \"frame\"");
        }
        if (picture.isFrame()) {
            picture.sheet = requiredPath(json, "sheet");
            // Adds a sheet the first time it is named, so pictures from a.plist, b.plist and
            // a.plist leave a.plist, b.plist. The list is in reading order, a panel's background
            // before its children.
            if (std::find(m_data.sheets.begin(), m_data.sheets.end(), picture.sheet) == m_data.sheets.end()) {
                m_data.sheets.push_back(picture.sheet);
            }
        }
        return picture;
    }

    // JsonView::path lets an empty name through, so keys that must name a file are tested here as
    // well.
    static std::string requiredPath(const JsonView& json, const char* key)
    {
        std::string path = json.path(key);
        if (path.empty()) {
            json.failAt(key, "is empty");
        }
        return path;
    }

    static void checkDepth(const JsonView& json, int depth)
    {
        if (depth > kMaxDepth) {
            json.fail("nested more than " + std::to_string(kMaxDepth) + " levels deep");
        }
    }

    // The sheet list fills while the tree is still being read; root is assigned when the outermost
    // readNode returns, which leaves the list untouched.
    LayoutData m_data;
    int m_uiNodes = 0;
};

} // namespace

LayoutData LayoutReader::readFile(const std::string& path)
{
    // FormatFiles::read has already logged a failure, so no second line is written here.
    const std::optional<std::string> text = FormatFiles::read(path, "layout");
    return text ? parse(*text, path) : LayoutData();
}

LayoutData LayoutReader::parse(std::string_view text, const std::string& sourceName)
{
    return JsonView::parseDocument<LayoutData>(text, sourceName, "layout",
                                               [](const JsonView& top) { return LayoutParser().parse(top); });
}

} // namespace engine
