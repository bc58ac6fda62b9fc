/*
 * Runs the lesson in three steps: pointAtPop hangs a pulsing arrow on the pop button, showPicture
 * swaps it for a shaded picture with a close button, and close hides both and stores that the
 * lesson is over. The nodes are kept in members that start null, so each step checks what the
 * earlier ones made and can run without them. close hides the nodes and does not remove them,
 * which keeps the pointers usable.
 */
#include "Classes/formation/BoardTeaching.h"

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/state/GameConst.h"
#include "engine/2d/LayerColor.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"

namespace {

constexpr int kTeachZ = 2;
constexpr float kScreenWidth = 960.0f;
constexpr float kScreenHeight = 720.0f;

} // namespace

BoardTeaching::BoardTeaching(engine::ui::Widget* root, engine::ui::Button* pop) : m_pRoot(root), m_pPop(pop)
{
}

void BoardTeaching::pointAtPop()
{
    m_pArrow = engine::Sprite::create("UI/t3.png");
    if (!m_pArrow) {
        return;
    }
    m_pArrow->setScale(0.6f);
    m_pArrow->setPosition(0, -100);
    m_pArrow->setAnchorPoint(engine::Vec2(1, 0));
    m_pPop->addChild(m_pArrow);
    // The arrow grows to 1.1 and shrinks to 0.9, 0.7 seconds each way, without end; its starting
    // scale of 0.6 is seen only in the first swing.
    m_pArrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.7f, 1.1f), engine::ScaleTo::create(0.7f, 0.9f))));
}

void BoardTeaching::showPicture(const Touch& onClose)
{
    if (m_pArrow) {
        m_pArrow->setVisible(false);
    }
    // The pointer stays set after close, so the picture and its shade are built at most once for
    // each object.
    if (m_pPicture) {
        return;
    }
    m_pShade = engine::LayerColor::create(engine::Color4B{1, 1, 1, 200}, kScreenWidth, kScreenHeight);
    // Shade and picture share one z order, so the shade must be added first to lie beneath the
    // picture.
    m_pRoot->addChild(m_pShade, kTeachZ);
    auto* picture = engine::ui::ImageView::create("UI/t2.png");
    picture->setAnchorPoint(engine::Vec2(0, 0));
    picture->setTouchEnabled(true);
    // The anchor is the lower left corner, so half the spare room goes on each side: a picture 800
    // wide starts at x = 80.
    picture->setPosition(engine::Vec2((kScreenWidth - picture->getContentSize().width) / 2.0f,
                                      (kScreenHeight - picture->getContentSize().height) / 2.0f));
    auto* close = engine::ui::Button::create("levelScene/btn_close.png");
    close->setName(CodeWidgetNames::kTeachClose);
    close->setTouchEnabled(true);
    close->setPosition(engine::Vec2(picture->getContentSize().width + 40, picture->getContentSize().height));
    close->addTouchEventListener(onClose);
    picture->addChild(close);
    m_pRoot->addChild(picture, kTeachZ);
    m_pPicture = picture;
}

void BoardTeaching::close()
{
    if (m_pPicture) {
        m_pPicture->setVisible(false);
        // isPictureOpen asks for shown and enabled together, so either call alone would already
        // make it answer false.
        m_pPicture->setEnabled(false);
    }
    if (m_pShade) {
        m_pShade->setVisible(false);
    }
    GameConst::shareConst()->m_bTeachBattle = false;
    // The flag in GameConst serves the running game; the stored one, flushed at once, serves the
    // next start.
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_battle", false);
    engine::UserDefault::getInstance()->flush();
}

bool BoardTeaching::isPictureOpen() const
{
    return m_pPicture && m_pPicture->isShownAndEnabled();
}

engine::ui::Widget* BoardTeaching::closeButton() const
{
    return m_pPicture ? engine::ui::Helper::seekWidgetByName(m_pPicture, CodeWidgetNames::kTeachClose) : nullptr;
}
