/*
 * Fills and animates the pop-up with the costs and awards of a city's battle, over widgets that
 * already exist in the layout. The constructor looks them up and gives the caller's listener to
 * the close and battle buttons, so what a tap does is decided outside this class. showCity writes
 * the figures and open brings the pop-up up; they are separate calls, and open shows whatever was
 * written last. close shrinks it and leaves the disabling to hide.
 */
#include "Classes/map/LevelPopup.h"

#include <string>

#include "Classes/shell/LabelWrap.h"
#include "Classes/state/GameConst.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Helper;
using engine::ui::Widget;

namespace {

constexpr float kPanelSeconds = 0.1f;
constexpr int kWrapRoom = 15;

template <typename T>
T* child(Widget* root, const std::string& path)
{
    return Helper::seekWidgetByPath<T>(root, path);
}

} // namespace

LevelPopup::LevelPopup(Widget* bound, const Listener& buttons) : m_pBound(bound)
{
    m_pImgCity = child<engine::ui::ImageView>(m_pBound, layout::path(MapUi::bound1, MapUi::img_city));
    m_pFntCityName = child<engine::ui::TextBMFont>(m_pBound, layout::path(MapUi::bound1, MapUi::bound_name, MapUi::fnt_city_name));
    m_pCityDescription = child<engine::ui::TextBMFont>(m_pBound, layout::path(MapUi::bound3, MapUi::city_desciption));
    m_pExpendTime = child<engine::ui::TextAtlas>(m_pBound, layout::path(MapUi::bound2, MapUi::expend_time));
    m_pExpendCoin = child<engine::ui::TextAtlas>(m_pBound, layout::path(MapUi::bound2, MapUi::expend_coin));
    m_pAwardCoin = child<engine::ui::TextAtlas>(m_pBound, layout::path(MapUi::bound_gain, MapUi::award_num_coin));
    m_pAwardDiamond = child<engine::ui::TextAtlas>(m_pBound, layout::path(MapUi::bound_gain, MapUi::award_num_diamond));
    for (int i = 0; i < LevelOffer::kMaxStars; ++i) {
        m_pStars[i] = child<engine::ui::ImageView>(m_pBound, "star" + std::to_string(i));
    }
    m_pPanelType0 = Helper::seekWidgetByPath(m_pBound, MapUi::panel_type0);
    m_pPanelType1 = Helper::seekWidgetByPath(m_pBound, MapUi::panel_type1);
    // The two battle buttons are looked up by a path through their own panel, the close button by
    // name alone; all three share one listener.
    for (const std::string& name : {std::string(MapUi::btn_close), layout::path(MapUi::panel_type0, MapUi::btn_battle_type0),
                                    layout::path(MapUi::panel_type1, MapUi::btn_battle_type1)}) {
        Widget* button = Helper::seekWidgetByPath(m_pBound, name);
        button->setVisible(true);
        button->addTouchEventListener(buttons);
    }
    m_pBound->setVisible(true);
    // Visible but disabled: open then needs only setEnabled to pick the panel.
    for (Widget* panel : {m_pPanelType0, m_pPanelType1}) {
        panel->setVisible(true);
        panel->setEnabled(false);
    }
}

void LevelPopup::showCity(int levelId, const LEVEL_DATE& level, const LevelOffer& offer)
{
    GameConst* state = GameConst::shareConst();
    m_pFntCityName->setString(level.name_city_en);
    m_pExpendTime->setString(std::to_string(level.take_time));
    m_pExpendCoin->setString(std::to_string(offer.costCoin));
    m_pAwardCoin->setString(std::to_string(offer.awardCoin));
    m_pAwardDiamond->setString(std::to_string(offer.awardDiamond));
    setDifficulty(level.m_nLevelDifficulty);
    m_pImgCity->loadTexture(state->getCityURlByCityId(levelId), engine::ui::TextureResType::PLIST);
    LabelWrap::setWrapped(*m_pCityDescription, level.introduce_en, LabelWrap::roomInParent(*m_pCityDescription), kWrapRoom);
}

// A difficulty of 3 gives star0 to indexes 0 to 2 and star1 to 3 to 7. Every star is set on each
// call, so none is left from the city before; 0 or less fills none, 8 or more all.
void LevelPopup::setDifficulty(int stars)
{
    for (int i = 0; i < LevelOffer::kMaxStars; ++i) {
        m_pStars[i]->loadTexture(LevelOffer::isStarFilled(i, stars) ? "levelScene/star0.png" : "levelScene/star1.png",
                                 engine::ui::TextureResType::PLIST);
    }
}

void LevelPopup::open()
{
    // close leaves the scale at 0.1, so it is set afresh here before growing to full size.
    m_pBound->setScale(0.8f);
    m_pBound->runAction(engine::ScaleTo::create(kPanelSeconds, 1.0f));
    m_pBound->setEnabled(true);
    m_pPanelType0->setEnabled(false);
    m_pPanelType1->setEnabled(true);
}

void LevelPopup::close()
{
    m_pBound->setScale(1.0f);
    // hide runs as the last step of the sequence, so the pop-up stays enabled until the shrinking
    // is over.
    m_pBound->runAction(engine::Sequence::create(engine::ScaleTo::create(kPanelSeconds, 0.1f),
                                                 engine::CallFunc::create([this] { hide(); })));
}

void LevelPopup::hide()
{
    m_pBound->setEnabled(false);
}
