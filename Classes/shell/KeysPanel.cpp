/*
 * Builds a full-screen panel in code and ties the game's pause to its life. showOver creates it,
 * notes whether the game was already paused, then pauses it. init hangs the title, the key list
 * and the buttons on one shade, which is kept so that setContentsShown can hide them together. A
 * button runs its Choice's act, while keys go through onBack and onKey, which the owner sets after
 * showOver returns. The game is resumed in onExit, not in close().
 */
#include "Classes/shell/KeysPanel.h"

#include "Classes/shell/GameKeys.h"
#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SoundPaths.h"
#include "engine/2d/Director.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/UiLayer.h"

namespace {

constexpr const char* kFont = "publish/font/font3_en.fnt";
constexpr const char* kButton = "mapPanel/btn_recruit.png";
constexpr const char* kButtonDown = "mapPanel/btn_recruit_down.png";
constexpr engine::Color3B kShadeColour{10, 8, 20};
constexpr int kShadeOpacity = 225;
constexpr engine::Color3B kTitleColour{255, 214, 96};
constexpr engine::Color3B kKeyColour{255, 214, 96};
constexpr engine::Color3B kWhatColour{255, 244, 222};
constexpr float kTitleRise = 220.0f;  // above the screen's centre
constexpr float kFirstKeyRise = 150.0f;
constexpr float kKeyLine = 28.0f;
constexpr float kKeyScale = 0.55f;
constexpr float kColumnLine = 0.42f;  // of the screen's width: where the keys end and what they do begins
constexpr float kColumnGap = 12.0f;   // on each side of that line
constexpr float kChoicesDrop = 210.0f;  // below the screen's centre
constexpr float kChoiceSpacing = 230.0f;
constexpr float kChoiceTitleScale = 0.7f;

// The anchor decides which way the text grows from `position`: (1, 0.5) ends it there, (0, 0.5)
// starts it there and (0.5, 0.5) centres it.
engine::ui::TextBMFont* label(engine::ui::Widget& shade, const std::string& text, const engine::Vec2& position,
                              const engine::Vec2& anchor, float scale, const engine::Color3B& colour)
{
    engine::ui::TextBMFont* words = engine::ui::TextBMFont::create(text, kFont);
    words->setAnchorPoint(anchor);
    words->setPosition(position);
    words->setScale(scale);
    words->setColor(colour);
    shade.addChild(words);
    return words;
}

} // namespace

// `scene` must not be null. A panel of the same name is not looked for here, so a caller that
// wants just one asks findOver first, as KeysOverlay does. Asking for too many choices also gives
// null.
KeysPanel* KeysPanel::showOver(engine::Node* scene, const char* name, const char* title, const std::vector<Choice>& choices)
{
    KeysPanel* panel = engine::createAutoreleased<KeysPanel>(title, choices);
    if (panel == nullptr) {
        return nullptr;
    }
    panel->setName(name);
    scene->addChild(panel, kZOrder);
    auto* director = engine::Director::getInstance();
    // Read before pause(), which would change the answer. A panel opened while another keeps the
    // game paused gets false here, and so leaves the game paused when it goes.
    panel->m_pausedTheGame = !director->isPaused();
    director->pause();
    return panel;
}

KeysPanel* KeysPanel::findOver(engine::Node* scene, const char* name)
{
    // A null scene, or a node of that name that is no KeysPanel, gives null.
    return scene ? dynamic_cast<KeysPanel*>(scene->getChildByName(name)) : nullptr;
}

bool KeysPanel::init(const char* title, const std::vector<Choice>& choices)
{
    if (!engine::Layer::init()) {
        return false;
    }
    engine::ui::Layout* shade = addShade();
    m_pShade = shade;
    addTitle(*shade, title);
    addKeys(*shade);
    if (!addChoices(*shade, choices)) {
        return false;
    }
    setKeypadEnabled(true);
    return true;
}

// A shade that takes touches, under a layer of its own: the hover and the wheel stop at it too.
engine::ui::Layout* KeysPanel::addShade()
{
    engine::ui::UiLayer* layer = engine::ui::UiLayer::create();
    engine::ui::Layout* shade = engine::ui::Layout::create();
    shade->setAnchorPoint(engine::Vec2(0, 0));
    shade->setSize(getContentSize());
    shade->setBackGroundColorType(engine::ui::BackGroundColorType::SOLID);
    shade->setBackGroundColor(kShadeColour);
    shade->setBackGroundColorOpacity(kShadeOpacity);
    shade->setTouchEnabled(true);
    layer->addWidget(shade);
    addChild(layer);
    return shade;
}

void KeysPanel::addTitle(engine::ui::Layout& shade, const char* title) const
{
    const engine::Size screen = getContentSize();
    label(shade, title, engine::Vec2(screen.width / 2, screen.height / 2 + kTitleRise), engine::Vec2(0.5f, 0.5f), 1.0f,
          kTitleColour);
}

void KeysPanel::addKeys(engine::ui::Layout& shade) const
{
    const engine::Size screen = getContentSize();
    float y = screen.height / 2 + kFirstKeyRise;
    // Rows go down in steps of 28 from 150 above the centre: the thirteenth stands at 150 - 12 *
    // 28 = -186, the last one above the buttons' centres at -210.
    for (const GameKey& key : GameKeys::all()) {
        // On a screen 1000 wide the line is at 420, so the keys end at 408 and their meanings
        // start at 432.
        const float line = screen.width * kColumnLine;
        label(shade, key.keys, engine::Vec2(line - kColumnGap, y), engine::Vec2(1, 0.5f), kKeyScale, kKeyColour);
        label(shade, key.what, engine::Vec2(line + kColumnGap, y), engine::Vec2(0, 0.5f), kKeyScale, kWhatColour);
        y -= kKeyLine;
    }
}

// An empty list adds no button and still succeeds.
bool KeysPanel::addChoices(engine::ui::Layout& shade, const std::vector<Choice>& choices)
{
    if (choices.size() > kMostChoices) {
        engine::log("KeysPanel: %zu buttons asked for, room for %d", choices.size(), kMostChoices);
        return false;
    }
    const engine::Size screen = getContentSize();
    // Centres the row: at width 1000, three buttons stand at 270, 500 and 730, two at 385 and 615.
    float x = screen.width / 2 - kChoiceSpacing * static_cast<float>(choices.size() - 1) / 2;
    for (const Choice& choice : choices) {
        engine::ui::Button* button = engine::ui::Button::create(kButton, kButtonDown);
        if (!button->hasNormalPicture()) {
            engine::log("KeysPanel: the button picture %s is missing from the assets", kButton);
            return false;
        }
        button->setName(choice.name);
        button->setTouchEnabled(true);
        const engine::Size size = button->getContentSize();
        label(*button, choice.title, engine::Vec2(size.width / 2, size.height / 2 + 2), engine::Vec2(0.5f, 0.5f),
              kChoiceTitleScale, kWhatColour);
        button->setPosition(x, screen.height / 2 - kChoicesDrop);
        // `act` is copied because the listener outlives the caller's list of choices. It runs
        // last, since it may close the panel that holds this button.
        button->addTouchEventListener([act = choice.act](engine::ui::Widget*, engine::ui::TouchEventType type) {
            if (type != engine::ui::TouchEventType::ENDED) return;
            MusicUtils::shareMusicUtil()->playSound(SoundPaths::kBtnTouch);
            act();
        });
        shade.addChild(button);
        x += kChoiceSpacing;
    }
    return true;
}

void KeysPanel::closeOver(engine::Node* scene, const char* name)
{
    if (KeysPanel* panel = findOver(scene, name)) {
        panel->close();
    }
}

void KeysPanel::close()
{
    removeFromParentAndCleanup(true);
}

void KeysPanel::setContentsShown(bool shown)
{
    // The title, the keys and the buttons are direct children of the shade, and a button's title
    // goes with its button. Anything added elsewhere would stay visible.
    for (engine::Node* child : m_pShade->getChildren()) {
        child->setVisible(shown);
    }
}

void KeysPanel::onKeyBackClicked()
{
    if (onBack) onBack();
}

bool KeysPanel::onKeyPressed(engine::KeyCode key)
{
    // The owner answers first. If it does not take the keys list's own key, that key is reported
    // as unclaimed, so KeysOverlay's handler can still open the list over this panel.
    if (onKey && onKey(key)) {
        return true;
    }
    return key != GameKeys::kShowKeys;
}

void KeysPanel::onExit()
{
    // Undoes only a pause this panel made. Clearing the flag keeps a second exit from resuming a
    // pause made elsewhere.
    if (m_pausedTheGame) {
        engine::Director::getInstance()->resume();
        m_pausedTheGame = false;
    }
    engine::Layer::onExit();
}
