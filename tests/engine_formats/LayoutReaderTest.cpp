/*
 * Reads an example UI layout and checks the path from the node tree to the widgets: uiRoot() finds
 * the widget tree attached to the node tagged 10000, and findByName() searches below it. Further
 * tests cover the list of sprite sheets, the lower limit on a scroll view's inner size and the
 * report for a missing file. The pointers these lookups return refer into the layout, so it has to
 * outlive them.
 */
#include "FixtureText.h"

#include "engine/base/LogCapture.h"
#include "engine/formats/LayoutReader.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class LayoutReaderTest : public ::testing::Test {
protected:
    // Read afresh for each test, as the framework builds a new fixture object every time.
    LayoutData m_layout = LayoutReader::readFile(fixturePath("layout.json"));
};

TEST_F(LayoutReaderTest, ReadsTheNodeTreeAndFindsTheUiLayerInTheNodeTagged10000)
{
    ASSERT_FALSE(m_layout.empty());
    EXPECT_EQ(m_layout.designSize, Size(960, 720));
    EXPECT_EQ(m_layout.root.name, "DemoScene");
    ASSERT_EQ(m_layout.root.children.size(), 2u);
    EXPECT_EQ(m_layout.root.children[0].position, Vec2(10, 20));
    EXPECT_EQ(m_layout.root.children[0].zOrder, -1);
    // A plain node carries no widget tree, so `gui` is empty here.
    EXPECT_FALSE(m_layout.root.children[0].gui.has_value());
    const LayoutWidget* ui = m_layout.uiRoot();
    // Asserted because the lines below dereference it: a failed EXPECT would go on and crash.
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->name, "root_panel");
    EXPECT_EQ(ui->kind, WidgetKind::Panel);
    EXPECT_TRUE(ui->panel.relativeLayout);
    EXPECT_TRUE(ui->panel.solidBackground);
    EXPECT_EQ(ui->panel.backgroundColor, (Color3B{20, 30, 40}));
    EXPECT_EQ(ui->panel.backgroundOpacity, 100);
    EXPECT_EQ(ui->anchor, Vec2(0, 0));
}

TEST_F(LayoutReaderTest, ReadsEveryWidgetKindWithItsOptions)
{
    const LayoutWidget* ui = m_layout.uiRoot();
    ASSERT_NE(ui, nullptr);

    // Searches the whole subtree, not only direct children, and gives null for a name that does
    // not occur.
    const LayoutWidget* image = ui->findByName("img_bg");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->kind, WidgetKind::ImageView);
    EXPECT_EQ(image->image.file, "UI/scene0.png");
    EXPECT_EQ(image->tag, 3);
    EXPECT_EQ(image->anchor, Vec2(0.5f, 0.5f));
    // The size is optional: no value means that the layout sets none, which differs from a size of
    // zero.
    EXPECT_FALSE(image->size.has_value());
    EXPECT_EQ(image->opacity, 200);
    EXPECT_EQ(image->color, (Color3B{255, 128, 0}));
    EXPECT_TRUE(image->flipX);

    const LayoutWidget* button = ui->findByName("btn_close");
    ASSERT_NE(button, nullptr);
    // A button picture is either a frame within a sprite sheet, as here, or a file of its own, as
    // the disabled picture below.
    EXPECT_EQ(button->button.normal.frame, "demo/btn_close.png");
    EXPECT_EQ(button->button.normal.sheet, "publish/demo.plist");
    EXPECT_EQ(button->button.disabled.file, "UI/btn_gray.png");
    EXPECT_TRUE(button->button.pressedZoom);
    EXPECT_FLOAT_EQ(button->button.zoomScale, 0.1f);
    EXPECT_EQ(button->button.titleText, "Close");
    EXPECT_TRUE(button->touchEnabled);
    EXPECT_FALSE(button->bright);
    EXPECT_EQ(button->align, LayoutAlign::ParentTopRight);
    EXPECT_FLOAT_EQ(button->margin.top, 8);
    EXPECT_FLOAT_EQ(button->margin.right, 12);

    const LayoutWidget* atlas = ui->findByName("num_coin");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->atlas.charMap, "publish/font/num1.png");
    EXPECT_EQ(atlas->atlas.cellWidth, 24);
    EXPECT_EQ(atlas->atlas.cellHeight, 32);
    EXPECT_EQ(atlas->atlas.startChar, '0');
    EXPECT_EQ(atlas->text, "3000");
    EXPECT_EQ(atlas->scale, Vec2(0.5f, 0.5f));

    const LayoutWidget* label = ui->findByName("fnt_msg");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fntFile, "publish/font/font3_en.fnt");
    EXPECT_EQ(label->text, "Hello\nworld");

    const LayoutWidget* scroll = ui->findByName("map");
    ASSERT_NE(scroll, nullptr);
    // Scroll views fill two parts of the widget: `scroll` for the scrolling and `panel` for
    // settings shared with panels, such as clipping.
    EXPECT_EQ(scroll->scroll.direction, ScrollDirection::Both);
    EXPECT_EQ(scroll->scroll.innerSize, Size(1920, 1440));
    EXPECT_TRUE(scroll->scroll.bounce);
    EXPECT_TRUE(scroll->panel.clipping);

    const LayoutWidget* bar = ui->findByName("progress");  // nested two levels inside the scroll view
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->bar.percent, 35);
    EXPECT_TRUE(bar->bar.fillsFromRight);
    EXPECT_FLOAT_EQ(bar->rotation, 90);
    const LayoutWidget* bound = ui->findByName("bound");
    ASSERT_NE(bound, nullptr);
    // `enabled` and `visible` are separate flags, and findByName() returns the widget even with
    // both off.
    EXPECT_FALSE(bound->enabled);
    EXPECT_FALSE(bound->visible);
    EXPECT_EQ(ui->findByName("nothing_of_that_name"), nullptr);
}

TEST_F(LayoutReaderTest, CollectsEachSpriteSheetOnceInOrderOfFirstUse)
{
    // The order is part of the result: a sheet keeps the place of its first use, and later uses
    // add nothing.
    EXPECT_EQ(m_layout.sheets, (std::vector<std::string>{"publish/demo.plist", "publish/demo2.plist"}));
}

TEST(LayoutReader, ScrollViewInnerSizeIsNeverSmallerThanTheView)
{
    // The root itself is tagged 10000 here, so the smallest possible tree still has a UI root. No
    // direction is given, which tests its default too.
    const LayoutData layout = LayoutReader::parse(
        R"({"version":1,"root":{"tag":10000,"components":[{"type":"GUIComponent","widget":
            {"kind":"ScrollView","name":"s","size":[300,200],"innerSize":[100,900]}}]}})",
        "inline.json");
    ASSERT_FALSE(layout.empty());
    // Each axis is raised separately: the width 100 grows to the view's 300, while the height 900
    // already exceeds 200 and stays.
    EXPECT_EQ(layout.uiRoot()->scroll.innerSize, Size(300, 900));
    EXPECT_EQ(layout.uiRoot()->scroll.direction, ScrollDirection::Vertical);
}

TEST(LayoutReader, AMissingFileIsLoggedByName)
{
    LogCapture capture;
    // A failed read is reported through the empty result and the log, not by an exception.
    EXPECT_TRUE(LayoutReader::readFile("publish/NoSuchScene.json").empty());
    EXPECT_TRUE(capture.contains("publish/NoSuchScene.json"));
}

} // namespace
