/*
 * Lays the teaching picture and the end picture over the map, each with a close button handed to
 * the map's listener. The pictures are created when they are shown and become children of the
 * screen; closing disables them but does not remove them. A close method may be called only after
 * its show method, since it uses the pointers set there.
 */
#include "Classes/map/MapPictures.h"

#include <utility>

#include "Classes/shell/CodeWidgetNames.h"
#include "Classes/state/GameConst.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

MapPictures::MapPictures(engine::ui::Widget* screen, engine::ui::Widget* shade, Listener listen)
    : m_pScreen(screen), m_pShade(shade), m_listen(std::move(listen))
{
}

// With the anchor at the bottom left, half of the space left over is the position: a picture 600
// wide on a screen 960 wide goes to x 180. One larger than the screen gets a negative position and
// overhangs equally on both sides.
engine::ui::ImageView* MapPictures::centred(const char* picture) const
{
    engine::ui::ImageView* image = engine::ui::ImageView::create(picture);
    image->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size size = image->getContentSize();
    const engine::Size screen = m_pScreen->getContentSize();
    image->setPosition((screen.width - size.width) / 2, (screen.height - size.height) / 2);
    m_pScreen->addChild(image, 2);
    return image;
}

void MapPictures::showTeaching()
{
    m_pTeach = centred("UI/t1.png");
    const engine::Size size = m_pTeach->getContentSize();
    m_pTeachClose = engine::ui::Button::create("levelScene/btn_close.png");
    m_pTeachClose->setName(CodeWidgetNames::kTeachClose);
    m_pTeachClose->setTouchEnabled(true);
    // Just outside the picture: 40 to the right of its right edge, level with its top.
    m_pTeachClose->setPosition(size.width + 40, size.height);
    m_listen(m_pTeachClose);
    m_pTeach->addChild(m_pTeachClose);
    m_pShade->setEnabled(true);
    m_pShade->setVisible(true);
    // The flag is cleared both in the running state and in the settings, and flushed at once, so
    // the picture does not come back in this run or after a restart.
    GameConst::shareConst()->m_bTeachMap = false;
    engine::UserDefault::getInstance()->setBoolForKey("save_teach_map", false);
    engine::UserDefault::getInstance()->flush();
}

void MapPictures::closeTeaching()
{
    m_pShade->setEnabled(false);
    m_pTeach->setVisible(false);
    m_pTeach->setEnabled(false);
}

void MapPictures::showEnd()
{
    engine::trace("fsfsdfs");
    m_pEnd = centred("UI/end.png");
    const engine::Size size = m_pEnd->getContentSize();
    m_pEndClose = engine::ui::Button::create("dialog/btn_close.png");
    m_pEndClose->setName(CodeWidgetNames::kEndClose);
    m_pEndClose->setTouchEnabled(true);
    // Half the button's size in from the top right corner, so it lies inside the picture: 600 wide
    // with a button of 60 gives x 570.
    m_pEndClose->setPosition(size.width - m_pEndClose->getContentSize().width / 2,
                             size.height - m_pEndClose->getContentSize().height / 2);
    m_listen(m_pEndClose);
    m_pEnd->addChild(m_pEndClose, 3);
    m_pEndFont = engine::ui::ImageView::create("UI/endfont.png");
    m_pEndFont->setPosition(size.width / 2, m_pEndFont->getContentSize().height / 2);
    m_pEnd->addChild(m_pEndFont, 3);
}

void MapPictures::closeEnd()
{
    m_pEndFont->setVisible(false);
    m_pEndFont->setEnabled(false);
    // Disabling the picture is what makes shownClose() pass over it from now on.
    m_pEnd->setEnabled(false);
    m_pEndClose->setEnabled(false);
}

// The pointers stay null until a picture is first shown, hence the tests. A closed picture keeps
// its pointer but is disabled, so it is not reported.
engine::ui::Widget* MapPictures::shownClose() const
{
    if (m_pEnd && m_pEnd->isShownAndEnabled()) {
        return m_pEndClose;
    }
    if (m_pTeach && m_pTeach->isShownAndEnabled()) {
        return m_pTeachClose;
    }
    return nullptr;
}
