/*
 * Moves a widget of the layout in and out at the left edge and fills it with a city's name,
 * wrapped text and tax figure. The constructor looks up the labels once and hooks the close button
 * to slideOut. showCity only changes the texts, so bringing the card into sight takes a slideIn as
 * well. The card's x position doubles as the open state that isShown reads, so both slides must
 * cover the same distance.
 */
#include "Classes/map/CityInfo.h"

#include <string>

#include "Classes/shell/MusicUtils.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/shell/LabelWrap.h"
#include "engine/actions/MoveBy.h"
#include "engine/ui/Helper.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Helper;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {

constexpr int kWrapRoom = 15;

// The slide: the card's width and a margin, in whole pixels.
float slideDistance(const Widget* card)
{
    return static_cast<float>(static_cast<int>(card->getContentSize().width + 10));
}

} // namespace

CityInfo::CityInfo(Widget* card) : m_pCard(card)
{
    m_pCityName = Helper::seekWidgetByPath<engine::ui::TextBMFont>(m_pCard, MapUi::fnt_city_name);
    m_pText = Helper::seekWidgetByPath<engine::ui::TextBMFont>(m_pCard, MapUi::fnt_text);
    m_pMoney = Helper::seekWidgetByPath<engine::ui::TextAtlas>(m_pCard, MapUi::num_money);
    m_pClose = Helper::seekWidgetByPath(m_pCard, MapUi::btn_close);
    m_pClose->addTouchEventListener([this](Widget*, TouchEventType type) {
        if (type == TouchEventType::ENDED) {
            slideOut();
            MusicUtils::shareMusicUtil()->playSound(SoundPaths::kCloseBtn);
        }
    });
}

void CityInfo::showCity(const LEVEL_DATE& level, const LevelOffer& offer)
{
    m_pCityName->setString(level.name_city_en);
    LabelWrap::setWrapped(*m_pText, level.introduce_en, LabelWrap::roomInParent(*m_pText), kWrapRoom);
    m_pMoney->setString(std::to_string(offer.shownTax));
}

void CityInfo::slideIn()
{
    const float width = m_pCard->getContentSize().width;
    // Ends a slide still running, which would otherwise add its own offset to this one.
    m_pCard->stopAllActions();
    m_pCard->setVisible(true);
    // Width 300: starts at -150 and ends at -150 + 310 = 160; slideOut takes the 310 off again,
    // back to -150.
    m_pCard->setPositionX(-(width * 0.5f));
    m_pCard->runAction(engine::MoveBy::create(0.2f, engine::Vec2(slideDistance(m_pCard), 0)));
}

void CityInfo::slideOut()
{
    m_pCard->runAction(engine::MoveBy::create(0.1f, engine::Vec2(-slideDistance(m_pCard), 0)));
}

// Slid out of sight to the left when closed.
bool CityInfo::isShown() const
{
    return m_pCard->isShownAndEnabled() && m_pCard->getPositionX() > 0.0f;
}
