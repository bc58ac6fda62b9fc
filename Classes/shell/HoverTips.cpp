/*
 * Shows a small text box beside a widget once the pointer has rested on it for a number of frames.
 * Screens register widgets through add; each update finds the tip under the pointer, restarts the
 * count when it changes, and shows or hides the single box that all tips share.
 */
#include "Classes/shell/HoverTips.h"

#include <algorithm>
#include <cmath>

#include "engine/2d/Director.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextBMFont.h"
#include "engine/ui/Widget.h"

namespace {

constexpr const char* kFont = "publish/font/font3_en.fnt";
constexpr float kTextScale = 0.45f;
constexpr float kPadding = 8.0f;
constexpr float kBelow = 10.0f;  // between the widget's bottom edge and the tip
constexpr engine::Color3B kBoxColour{30, 22, 14};
constexpr int kBoxOpacity = 230;
constexpr engine::Color3B kTextColour{255, 244, 222};

} // namespace

HoverTips* HoverTips::create()
{
    return engine::createAutoreleased<HoverTips>();
}

bool HoverTips::init()
{
    if (!engine::Node::init()) {
        return false;
    }
    m_pBox = engine::ui::Layout::create();
    m_pBox->setAnchorPoint(engine::Vec2(0, 0));
    m_pBox->setBackGroundColorType(engine::ui::BackGroundColorType::SOLID);
    m_pBox->setBackGroundColor(kBoxColour);
    m_pBox->setBackGroundColorOpacity(kBoxOpacity);
    m_pText = engine::ui::TextBMFont::create("", kFont);
    m_pText->setAnchorPoint(engine::Vec2(0, 0));
    m_pText->setScale(kTextScale);
    m_pText->setColor(kTextColour);
    m_pText->setPosition(kPadding, kPadding);
    m_pBox->addChild(m_pText);
    m_pBox->setVisible(false);
    addChild(m_pBox);
    // The delay is counted in update, so without this no tip would ever appear.
    scheduleUpdate();
    return true;
}

void HoverTips::add(engine::ui::Widget* widget, Text text, Available available)
{
    if (widget == nullptr) {
        engine::log("HoverTips: a widget to explain is missing from the screen");
        return;
    }
    m_tips.push_back(Tip{widget, std::move(text), std::move(available)});
    // m_pResting points into the vector, which push_back may reallocate. If the pointer is still
    // on a widget, the next update finds its tip again and starts the count over.
    m_pResting = nullptr;  // the list may have moved
}

const HoverTips::Tip* HoverTips::tipUnderPointer() const
{
    const auto& point = engine::Director::getInstance()->getEventDispatcher()->getHoverPoint();
    if (!point) {
        return nullptr;
    }
    for (const Tip& tip : m_tips) {
        // The first added tip wins where widgets overlap. The caller's condition is asked last,
        // only for a widget that is enabled and under the pointer.
        if (tip.widget->isShownAndEnabled() && tip.widget->hitTest(*point) && tip.available()) {
            return &tip;
        }
    }
    return nullptr;
}

void HoverTips::update(float)
{
    const Tip* under = tipUnderPointer();
    // Compares tips rather than positions, so moving within one widget does not restart the delay.
    if (under != m_pResting) {
        m_pResting = under;
        m_nRestingFrames = 0;
        hide();
    }
    if (m_pResting == nullptr || m_bShown) {
        return;
    }
    // The frame in which the pointer arrives already counts as 1, so the tip shows in update
    // number kDelayFrames.
    if (++m_nRestingFrames >= kDelayFrames) {
        show(*m_pResting);
    }
}

// Below the widget, or above it when there is no room below; never past the screen's edges.
void HoverTips::show(const Tip& tip)
{
    // The text is asked for at the moment of showing and then stays fixed until the tip is hidden
    // and shown again.
    m_pText->setString(tip.text());
    const engine::Size text = m_pText->getContentSize();
    // The content size is unscaled, hence the factor: a text of 200 by 40 gives a box of 106 by
    // 34.
    const engine::Size box(text.width * kTextScale + 2 * kPadding, text.height * kTextScale + 2 * kPadding);
    m_pBox->setSize(box);
    const engine::Size size = tip.widget->getContentSize();
    const engine::Vec2 low = tip.widget->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = tip.widget->convertToWorldSpace(engine::Vec2(size.width, size.height));
    // Taking the minimum and the absolute difference keeps the rectangle valid when a mirrored
    // widget swaps its corners.
    const engine::Rect widget(std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
                              std::abs(high.y - low.y));
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    // For a box 34 high, a widget whose bottom edge is at 30 gives -14, so the tip goes above; at
    // 100 it gives 56 and stays below.
    float y = widget.getMinY() - kBelow - box.height;
    if (y < 0) {
        y = widget.getMaxY() + kBelow;
    }
    // The inner max keeps the upper limit from falling under 0, which std::clamp requires; a box
    // wider than the screen then starts at 0. On a screen 960 wide, a box of 106 centred on 940
    // moves from 887 to 854.
    const float x = std::clamp(widget.getMidX() - box.width / 2, 0.0f, std::max(0.0f, screen.width - box.width));
    const engine::Vec2 local = getParent() ? getParent()->convertToNodeSpace(engine::Vec2(x, y)) : engine::Vec2(x, y);
    m_pBox->setPosition(local);
    m_pBox->setVisible(true);
    m_bShown = true;
}

void HoverTips::hide()
{
    m_pBox->setVisible(false);
    m_bShown = false;
}

std::string HoverTips::shownText() const
{
    // The label keeps its last text while hidden, so the flag decides.
    return m_bShown ? m_pText->getString() : std::string();
}
