/*
 * Shows the city talents, lets one be selected and buys it through TalentPurchase. A touch on a
 * talent redraws all the buttons, marks that one and fills in its picture, price and description;
 * the unlock button then buys whichever talent m_nSelectedTalent holds. Whether a talent is
 * unlocked or available is read from TalentManager at each drawing, so the buttons have to be
 * redrawn after a purchase. The outcome decides whether the panel stays open with the map's top
 * bar refreshed, or shuts and gives touches back to the map.
 */
#include "Classes/map/TalentPanel.h"

#include <string>

#include "Classes/campaign/TalentPurchase.h"
#include "Classes/map/MapPanelKit.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/shell/LabelWrap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Button;
using engine::ui::Helper;
using engine::ui::ImageView;
using engine::ui::ScrollView;
using engine::ui::TextAtlas;
using engine::ui::TextBMFont;
using engine::ui::TextureResType;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {

// A name's position is the talent's index, used alike for m_pButtons, m_talents and the status
// array.
constexpr const char* kButtonNames[TalentPanel::kTalents] = {"city0", "city1", "battle0", "battle1",
                                                              "coin0", "coin1", "task0", "task1"};
constexpr const char* kPictures[TalentPanel::kTalents] = {
    "talentPage/city_0.png",   "talentPage/city_1.png",   "talentPage/money_0.png", "talentPage/money_1.png",
    "talentPage/battle_0.png", "talentPage/battle_1.png", "talentPage/task_0.png",  "talentPage/task_1.png"};
constexpr const char* kScrollNames[] = {"scroll_city", "scroll_role_human", "scroll_role_dark", "scroll_role_nature"};
constexpr const char* kFrame = "talentPage/btn0.png";
constexpr const char* kSelectedFrame = "talentPage/btn0_1.png";
constexpr int kWrapRoom = 10;

// Points into the manager's own array and is fetched anew on each use, so no copy here can go
// stale. Callers index it from 0 to kTalents - 1.
int* talentStates() { return TalentManager::shareManager()->m_nTalentStatus; }

} // namespace

TalentPanel::TalentPanel(MapHost& map, Widget* bound) : m_map(map), m_pBound(bound)
{
    initTalentUI();
}

void TalentPanel::initTalentUI()
{
    m_pBound->setEnabled(false);
    auto* cities = Helper::seekWidgetByPath<ScrollView>(m_pBound, layout::path(MapUi::bound_content, MapUi::scroll_city));
    cities->setTouchEnabled(false);
    const auto cityListener = [this](Widget* sender, TouchEventType type) { talentCityTouchEvent(sender, type); };
    for (int i = 0; i < kTalents; ++i) {
        m_pButtons[i] = Helper::seekWidgetByName<Button>(cities, kButtonNames[i]);
        m_pButtons[i]->setBright(false);
        m_pButtons[i]->addTouchEventListener(cityListener);
        m_talents[i] = Tables::getTables()->getTableTalentCity(i);
    }
    m_pBtnUnlock = Helper::seekWidgetByPath(m_pBound, layout::path(MapUi::bound_introduce, MapUi::btn_unlock));
    // Shares the talents' listener; talentCityTouchEvent tells the buttons apart by pointer.
    m_pBtnUnlock->addTouchEventListener(cityListener);
    const auto listener = [this](Widget* sender, TouchEventType type) { talentTouchEvent(sender, type); };
    for (const char* name : {"btn_close", "btn_city", "btn_role"}) {
        Helper::seekWidgetByName(m_pBound, name)->addTouchEventListener(listener);
    }
    // Needs m_pButtons filled by the loop above.
    initCityTalent();
}

void TalentPanel::drawButton(int index, const char* frame)
{
    // The same frame serves all three button states, so the look does not change with a press or
    // with the setBright(false) made at the start.
    m_pButtons[index]->loadTextures(frame, frame, frame, TextureResType::PLIST);
    // Grey means not yet unlocked; a talent that is available to buy is grey too.
    MapPanelKit::setGray(m_pButtons[index], talentStates()[index] != TalentManager::kUnlocked);
}

// Also takes the selected frame off whichever button had it.
void TalentPanel::initCityTalent()
{
    for (int i = 0; i < kTalents; ++i) {
        drawButton(i, kFrame);
    }
}

void TalentPanel::goToTalent()
{
    m_map.closeMapTouch();
    MapPanelKit::openPopup(m_pBound);
}

void TalentPanel::clickTalentTab(int tab)
{
    // All the lists are disabled first, so at most one is enabled afterwards.
    for (const char* name : kScrollNames) {
        Helper::seekWidgetByPath(m_pBound, std::string("bound_content/") + name)->setEnabled(false);
    }
    if (tab == 0) {
        Helper::seekWidgetByPath(m_pBound, layout::path(MapUi::bound_content, MapUi::scroll_city))->setEnabled(true);
    }
}

void TalentPanel::clickBtnTalentCity(int index)
{
    m_nSelectedTalent = index;
    // Every button gets the plain frame before the chosen one gets the selected frame; the other
    // way round would wipe the mark.
    initCityTalent();
    drawButton(index, kSelectedFrame);
    Helper::seekWidgetByPath<ImageView>(m_pBound, layout::path(MapUi::bound_introduce, MapUi::sign_talent))->loadTexture(kPictures[index], TextureResType::PLIST);
    // Only an available talent can be bought: for one that is locked or already unlocked, the
    // button is hidden and takes no touches.
    const bool available = talentStates()[index] == kAvailable;
    m_pBtnUnlock->setVisible(available);
    m_pBtnUnlock->setTouchEnabled(available);
    m_nCoinPrice = m_talents[index].expend_coin;
    m_nDiamondPrice = m_talents[index].expend_diamond;
    // A coin price other than zero is the one shown. With 500 coins and 0 diamonds the button
    // reads 500 beside the coin; with 0 coins and 20 diamonds it reads 20 beside the diamond.
    const bool inCoins = m_nCoinPrice != 0;
    Helper::seekWidgetByPath<ImageView>(m_pBtnUnlock, MapUi::sign_money)
        ->loadTexture(inCoins ? "public/icon_coin.png" : "public/icon_diamond.png", TextureResType::PLIST);
    Helper::seekWidgetByPath<TextAtlas>(m_pBtnUnlock, MapUi::num_talent)->setString(std::to_string(inCoins ? m_nCoinPrice : m_nDiamondPrice));
    TextBMFont* description = Helper::seekWidgetByPath<TextBMFont>(m_pBound, layout::path(MapUi::bound_introduce, MapUi::BitmapLabel_3));
    LabelWrap::setWrapped(*description, m_talents[index].description_en, LabelWrap::roomInParent(*description), kWrapRoom);
}

TalentPurchase::Outcome TalentPanel::unlockTalent()
{
    const int index = m_nSelectedTalent;
    const TalentPurchase::Outcome outcome = TalentPurchase::buy(index, m_talents[index]);
    // On any failure the screen is left untouched and the caller decides what to show.
    if (outcome != TalentPurchase::Outcome::BOUGHT) {
        return outcome;
    }
    initCityTalent();
    // Selecting the talent again reads its new status, which also updates the unlock button.
    clickBtnTalentCity(index);
    if (index == TalentPurchase::kPrometheus) {
        m_map.showTaskSign();
    }
    return outcome;
}

void TalentPanel::buySelected()
{
    const TalentPurchase::Outcome outcome = unlockTalent();
    if (outcome == TalentPurchase::Outcome::NO_COINS || outcome == TalentPurchase::Outcome::NO_DIAMONDS) {
        // Shut directly, without closePopup, so the panel is gone before the map puts up its
        // message. The map's touches, closed by goToTalent, have to be given back here as well.
        m_pBound->setEnabled(false);
        m_map.openMapTouch();
        m_map.showMsgBound(outcome == TalentPurchase::Outcome::NO_DIAMONDS ? MSG_NO_DIAMOND : MSG_NO_COIN);
        return;
    }
    if (outcome != TalentPurchase::Outcome::BOUGHT) {
        // Nothing was charged; shut, as when the price is short: a retry would fail the same way.
        m_pBound->setEnabled(false);
        m_map.openMapTouch();
        return;
    }
    MapPanelKit::playSound(SoundPaths::kBtnTalent);
    // The purchase has changed the coins or diamonds that the top bar shows.
    m_map.refreshTopUI();
}

void TalentPanel::talentCityTouchEvent(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    // Checked before the talents and followed by a return, as this button is not in m_pButtons.
    if (sender == m_pBtnUnlock) {
        buySelected();
        return;
    }
    for (int i = 0; i < kTalents; ++i) {
        if (sender == m_pButtons[i]) {
            clickBtnTalentCity(i);
            MapPanelKit::playSound(SoundPaths::kBtnTouch);
            return;
        }
    }
}

void TalentPanel::talentTouchEvent(Widget* sender, TouchEventType type)
{
    if (type == TouchEventType::ENDED && sender->getName() == MapUi::btn_close) {
        closeTalentBound();
        MapPanelKit::playSound(SoundPaths::kCloseBtn);
    }
}

void TalentPanel::closeTalentBound()
{
    m_map.openMapTouch();
    // The callback disables the panel, as hiding it here would cut the closing short.
    MapPanelKit::closePopup(m_pBound, [this] { callBackCloseTalentBound(); });
}

void TalentPanel::callBackCloseTalentBound()
{
    m_pBound->setEnabled(false);
}
