/*
 * Builds one scene in layers: the scrollable map and the widget panel go into a UI root, while the
 * armature, the text and the flip card are added straight to the scene with rising z orders. The
 * helpers share no state beyond the scene, the root and the screen size, and later behaviour lives
 * in callbacks attached to the nodes. Those callbacks capture bare node pointers, so the nodes
 * they use must stay in the scene as long as the control that fires them.
 */
#include "engine/demo/WidgetsDemo.h"

#include <string>

#include "engine/2d/Director.h"
#include "engine/2d/Menu.h"
#include "engine/2d/MenuItemImage.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/armature/Armature.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/demo/DemoRoads.h"
#include "engine/text/LabelBMFont.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiLayer.h"

namespace engine {

namespace {

const char* const kMapFile = "Map/map.tmx";
const char* const kFontFile = "publish/font/font3_en.fnt";
const char* const kDigitsFile = "publish/font/num1.png";
const char* const kArmatureFile = "Animation/human/archer/archer0.ExportJson";
const char* const kArmatureName = "archer0";
const char* const kButtonUp = "new/btn_receive.png";
const char* const kButtonDown = "new/btn_receive_down.png";
const char* const kPicture = "UI/logo1.png";
const char* const kBarSheet = "UI/preScene.plist";
const char* const kBarFrame = "preScene/bound_values.png";
const char* const kCardFront = "UI/dialog/bound0.png";
const char* const kCardBack = "UI/dialog/bound1.png";
const char* const kFlipButton = "new/btn_close.png";
const float kFlipSeconds = 0.5f;
const float kPanelWidth = 340.0f;

// Widgets stack down the panel from its top edge.
class PanelStack {
public:
    // `top` is in panel coordinates, where y grows upwards; m_y then holds the upper edge of the
    // next free slot.
    PanelStack(ui::Layout& panel, float top) : m_panel(panel), m_y(top) {}

    // `height` is the height as shown, so the caller applies any scale first. With m_y at 600 and
    // a height of 40, the centre lands at 580 and the next slot starts at 548, after a gap of 12.
    // A null widget takes no room.
    void add(ui::Widget* widget, float height)
    {
        if (!widget) {
            return;
        }
        m_y -= height * 0.5f;
        widget->setAnchorPoint(Vec2(0.5f, 0.5f));
        widget->setPosition(m_panel.getContentSize().width * 0.5f, m_y);
        m_panel.addChild(widget);
        m_y -= height * 0.5f + 12.0f;
    }

private:
    ui::Layout& m_panel;
    float m_y;
};

ui::ScrollView* makeListView(const Size& size)
{
    ui::ScrollView* list = ui::ScrollView::create();
    list->setDirection(ScrollDirection::Vertical);
    list->setContentSize(size);
    list->setBackGroundColorType(ui::BackGroundColorType::SOLID);
    list->setBackGroundColor(Color3B{40, 32, 28});
    list->setBackGroundColorOpacity(200);
    list->setTouchEnabled(true);
    const int rows = 8;
    const float rowHeight = 40.0f;
    // Eight rows of 40 make 320, taller than the 140 the panel gives this list, so there is
    // something to scroll.
    list->setInnerContainerSize(Size(size.width, rowHeight * rows));
    for (int i = 0; i < rows; ++i) {
        if (ui::TextBMFont* row = ui::TextBMFont::create("Scroll row " + std::to_string(i + 1), kFontFile)) {
            row->setAnchorPoint(Vec2(0.0f, 0.5f));
            row->setScale(0.6f);
            // Rows are placed by their centre, counted down from the top because y grows upwards:
            // the first sits at 40 * 7.5 = 300 and the last at 40 * 0.5 = 20.
            row->setPosition(12.0f, rowHeight * (static_cast<float>(rows - i) - 0.5f));
            list->getInnerContainer()->addChild(row);
        }
    }
    return list;
}

// Turns `hiding` edge-on and away while `showing` comes round from edge-on, each in half the time.
void flipFaces(Node& hiding, Node& showing)
{
    const float half = kFlipSeconds * 0.5f;
    // A press in mid-flip would otherwise leave the earlier sequences running beside the new ones,
    // both turning and hiding the same faces.
    hiding.stopAllActions();
    showing.stopAllActions();
    // Sweeps from 0 to 90 degrees in 0.25 s and hides the face only once it is edge-on, so its
    // disappearance is not seen.
    hiding.runAction(Sequence::create(OrbitCamera::create(half, 1, 0, 0, 90, 90, 0), Hide::create()));
    // Waits out the other face's half, then appears at 270 degrees, again edge-on, and sweeps the
    // last 90 to finish facing front at 360.
    showing.runAction(Sequence::create(DelayTime::create(half), Show::create(),
                                       OrbitCamera::create(half, 1, 0, 270, 90, 90, 0)));
}

} // namespace

Scene* WidgetsDemo::scene()
{
    Scene* scene = Scene::create();
    const Size screen = Director::getInstance()->getDesignSize();
    ui::UiLayer* layer = ui::UiLayer::create();
    ui::Layout* root = ui::Layout::create();
    root->setContentSize(screen);
    layer->addWidget(root);
    scene->addChild(layer);
    // The map goes into the root at order 0 and the panel at order 1, so the panel covers the
    // map's right side.
    addMap(*root, screen);
    addWidgetPanel(*root, screen);
    addArmature(*scene, screen);
    addText(*scene, screen);
    addFlipCard(*scene, screen);
    return scene;
}

void WidgetsDemo::addMap(ui::Layout& root, const Size& screen)
{
    TMXTiledMap* map = TMXTiledMap::create(kMapFile);
    if (!map) {
        return;
    }
    ui::ScrollView* view = ui::ScrollView::create();
    view->setDirection(ScrollDirection::Both);
    view->setContentSize(screen);
    view->setInnerContainerSize(map->getContentSize());
    view->setTouchEnabled(true);
    // The roads share the map's container, so both scroll together, and the higher order draws
    // them over the tiles. A map without a "line" group is shown without roads.
    view->getInnerContainer()->addChild(map, 0);
    if (DemoRoads* roads = DemoRoads::create(*map, "line")) {
        view->getInnerContainer()->addChild(roads, 1);
    }
    // Jumps to the lower left corner at once, with zero duration. This comes after the inner size
    // is set, since that size decides how far the view can scroll.
    view->scrollToBottom(0.0f, false);
    view->scrollToLeft(0.0f, false);
    root.addChild(view, 0);
}

void WidgetsDemo::addWidgetPanel(ui::Layout& root, const Size& screen)
{
    ui::Layout* panel = ui::Layout::create();
    panel->setContentSize(Size(kPanelWidth, screen.height - 40.0f));
    panel->setAnchorPoint(Vec2(0.0f, 0.0f));
    // Leaves a margin of 20 on the right, top and bottom: on a screen 1280 wide the panel runs
    // from x 920 to 1260.
    panel->setPosition(screen.width - kPanelWidth - 20.0f, 20.0f);
    panel->setBackGroundColorType(ui::BackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B{236, 220, 186});
    panel->setBackGroundColorOpacity(245);
    root.addChild(panel, 1);

    PanelStack stack(*panel, panel->getContentSize().height - 16.0f);
    stack.add(ui::TextBMFont::create("Widgets", kFontFile), 40.0f);

    ui::ImageView* picture = ui::ImageView::create(kPicture);
    picture->setScale(0.25f);
    // The content size does not include the node's scale, so the slot height repeats the factor
    // 0.25; the two must change together. The same holds for the bar's 1.5 below.
    stack.add(picture, picture->getContentSize().height * 0.25f);

    ui::Button* button = ui::Button::create(kButtonUp, kButtonDown);
    button->setName("receive");
    button->setTouchEnabled(true);
    button->setPressedActionEnabled(true);
    stack.add(button, button->getContentSize().height);

    // The atlas picture is cut into cells 24 wide and 32 high, the first of them showing '0'. The
    // slot height of 32 matches the cell.
    ui::TextAtlas* digits = ui::TextAtlas::create("1700", kDigitsFile, 24, 32, '0');
    digits->setName("presses");
    stack.add(digits, 32.0f);

    // The bar picture is a sprite frame: its sheet is loaded before the bar is made.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kBarSheet);
    ui::LoadingBar* bar = ui::LoadingBar::create(kBarFrame, ui::TextureResType::PLIST, 60);
    bar->setScaleX(3.0f);
    bar->setScaleY(1.5f);
    stack.add(bar, bar->getContentSize().height * 1.5f);

    ui::TextBMFont* status = ui::TextBMFont::create("Tap the button", kFontFile);
    status->setScale(0.6f);
    stack.add(status, 24.0f);
    // `presses` lives inside the callback, which is why the lambda is mutable; it keeps counting
    // from one tap to the next. The captured widgets are children of the same panel as the button.
    button->addTouchEventListener([status, digits, bar, presses = 0](ui::Widget*, ui::TouchEventType type) mutable {
        // One tap reports several event types; counting only ENDED makes it a single press.
        if (type != ui::TouchEventType::ENDED) {
            return;
        }
        ++presses;
        status->setString(presses == 1 ? std::string("Pressed once") : "Pressed " + std::to_string(presses) + " times");
        digits->setString(std::to_string(1700 + presses));
        // The remainder by 110 keeps the steps between 0 and 100: the first press gives 70, the
        // fourth 100, and the fifth wraps to 0.
        bar->setPercent((60 + presses * 10) % 110);
    });

    stack.add(makeListView(Size(kPanelWidth - 40.0f, 140.0f)), 140.0f);
}

void WidgetsDemo::addArmature(Scene& scene, const Size& screen)
{
    // The armature is created by name from the data registered here, so this has to come first.
    if (!ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile)) {
        return;
    }
    Armature* armature = Armature::create(kArmatureName);
    if (!armature) {
        return;
    }
    // Centred in the space left of the panel's width; the text and the card use the same x.
    armature->setPosition((screen.width - kPanelWidth) * 0.5f, screen.height * 0.25f);
    armature->setScale(1.5f);
    scene.addChild(armature, 2);
    // Every movement in turn, each once or for one loop, so the demo shows them all.
    armature->getAnimation()->setMovementEventCallFunc([](Armature* shown, MovementEventType type, const std::string&) {
        // Playing a movement raises its own START event; reacting to it would skip ahead before
        // anything was shown.
        if (type == MovementEventType::START) {
            return;
        }
        ArmatureAnimation* animation = shown->getAnimation();
        int index = 0;
        // The event does not carry an index, so the current movement is looked up by name. With
        // three movements, index 2 leads to (2 + 1) % 3 = 0 and the cycle begins again.
        while (index < animation->getMovementCount() &&
               animation->getAnimationData()->getMovementAt(index)->name != animation->getCurrentMovementID()) {
            ++index;
        }
        animation->playWithIndex((index + 1) % animation->getMovementCount());
    });
    // Started after the callback is in place, so the end of the first movement already leads on to
    // the second.
    armature->getAnimation()->playWithIndex(0);
}

void WidgetsDemo::addText(Scene& scene, const Size& screen)
{
    LabelBMFont* text = LabelBMFont::create("Zorvanel engine\nwidgets, armature,\ntile map and lines", kFontFile,
                                            TextHAlignment::Center);
    if (!text) {
        return;
    }
    text->setPosition((screen.width - kPanelWidth) * 0.5f, screen.height - 90.0f);
    text->setScale(0.8f);
    scene.addChild(text, 3);
}

void WidgetsDemo::addFlipCard(Scene& scene, const Size& screen)
{
    Sprite* front = Sprite::create(kCardFront);
    Sprite* back = Sprite::create(kCardBack);
    // Both faces are needed for a flip, so if either is missing neither is added, and the
    // autorelease pool drops the one that was made.
    if (!front || !back) {
        return;
    }
    const Vec2 place((screen.width - kPanelWidth) * 0.5f, screen.height * 0.62f);
    front->setName("card_front");
    back->setName("card_back");
    for (Sprite* face : {front, back}) {
        face->setPosition(place);
        scene.addChild(face, 4);
    }
    // Exactly one face is visible at rest, and the menu callback relies on this to tell which way
    // to turn. The card starts with its back showing.
    front->setVisible(false);
    if (LabelBMFont* text = LabelBMFont::create("Turned by the menu item", kFontFile)) {
        text->setScale(0.6f);
        text->setPosition(front->getContentSize().width * 0.5f, front->getContentSize().height * 0.5f);
        front->addChild(text);
    }
    MenuItemImage* flip = MenuItemImage::create(kFlipButton, kFlipButton, [front, back](Ref*) {
        // The back stays visible until its half turn ends, so a second press during that half
        // restarts the same flip, while a press after it turns the card back.
        if (back->isVisible()) {
            flipFaces(*back, *front);
        } else {
            flipFaces(*front, *back);
        }
    });
    if (!flip) {
        return;
    }
    flip->setName("flip");
    Menu* menu = Menu::create({flip});
    // The button's centre sits 50 beyond the card's right edge: for a back 200 wide, 150 to the
    // right of the card's centre.
    menu->setPosition(place + Vec2(back->getContentSize().width * 0.5f + 50.0f, 0.0f));
    scene.addChild(menu, 4);
}

} // namespace engine
