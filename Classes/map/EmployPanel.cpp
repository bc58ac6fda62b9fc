/*
 * Runs two panels of the map scene: the choice of a recruitment site and the offers found there.
 * Taps arrive at two touch handlers that tell the buttons apart by widget name. Offers handed over
 * after choosing a site or read from the save pass through showOffers, which refills m_employSave
 * and m_details and selects the first tab if there is an offer. That selection, with the price
 * showPrice stores, is what a hire later hands over. Map touches are closed when a panel opens, so
 * the ways out must open them again.
 */
#include "Classes/map/EmployPanel.h"

#include <string>

#include "Classes/battle/ArmatureSprite.h"
#include "Classes/campaign/RecruitSiteChoice.h"
#include "Classes/heroes/HeroManager.h"
#include "Classes/heroes/HeroPackage.h"
#include "Classes/map/MapPanelKit.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/QualityMark.h"
#include "Classes/shell/SoundPaths.h"
#include "Classes/shell/LabelWrap.h"
#include "Classes/state/GameConst.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/TextBMFont.h"
#include "layout/LayoutNames.h"

namespace MapUi = layout::MapScene;

using engine::ui::Button;
using engine::ui::Helper;
using engine::ui::ImageView;
using engine::ui::TextAtlas;
using engine::ui::TextBMFont;
using engine::ui::TextureResType;
using engine::ui::TouchEventType;
using engine::ui::Widget;

namespace {

constexpr engine::Color3B kQualityColours[5] = {
    {195, 192, 187}, {162, 208, 58}, {103, 176, 219}, {158, 136, 219}, {240, 91, 60}};

constexpr int kWrapRoom = 10;

GameConst* state() { return GameConst::shareConst(); }

// Types 1 and 2 are matched; every other value, 0 included, reads as MAGIC.
std::string attackWord(int attackType)
{
    switch (attackType) {
    case 1: return "PIERCE";
    case 2: return "NORMAL";
    default: return "MAGIC";
    }
}

// Types 2 and 3 are matched; every other value, 1 included, reads as CLOTH.
std::string defenseWord(int defenseType)
{
    switch (defenseType) {
    case 2: return "LEATHER";
    case 3: return "HEAVY";
    default: return "CLOTH";
    }
}

void setPicture(ImageView* image, const std::string& frame)
{
    if (!frame.empty()) {
        image->loadTexture(frame, TextureResType::PLIST);
    }
}

template <typename T = Widget>
T* child(Widget* root, const std::string& path)
{
    return Helper::seekWidgetByPath<T>(root, path);
}

} // namespace

// Both widgets are passed in and held as plain pointers. The touch listeners set up by the two
// init methods capture this, so the panel must stay at its address for as long as those widgets
// can send touches.
EmployPanel::EmployPanel(MapHost& map, Widget* siteChoice, Widget* recruitment)
    : m_map(map), m_pSiteChoice(siteChoice), m_pEmploy(recruitment)
{
    initEmploySelectUI();
    initEmployUI();
}

void EmployPanel::initEmploySelectUI()
{
    m_pSiteChoice->setEnabled(false);
    const auto listener = [this](Widget* sender, TouchEventType type) { employSelectTouchEvent(sender, type); };
    for (int site = 0; site < kSites; ++site) {
        // For site 1 this is select_1/img_select1; the listener sits on select_1 itself, the name
        // employSelectTouchEvent compares.
        const std::string card = "select_" + std::to_string(site) + "/img_select" + std::to_string(site);
        child<TextAtlas>(m_pSiteChoice, card + "/bound_contr/nums_day")->setString(std::to_string(kSiteDays));
        child<TextAtlas>(m_pSiteChoice, card + "/bound_contr/nums_coin")->setString(std::to_string(Recruitment::site(site).fee));
        child(m_pSiteChoice, "select_" + std::to_string(site))->addTouchEventListener(listener);
    }
    child(m_pSiteChoice, MapUi::btn_close)->addTouchEventListener(listener);
}

void EmployPanel::initEmployUI()
{
    m_pEmploy->setEnabled(false);
    const auto listener = [this](Widget* sender, TouchEventType type) { employTouchEvent(sender, type); };
    for (int i = 0; i < kOffers; ++i) {
        // The names tab0 to tab4 are also what employTouchEvent compares, so they must match the
        // layout.
        m_pTabs[i] = child<Button>(m_pEmploy, "tab" + std::to_string(i));
        m_pTabNames[i] = child<TextBMFont>(m_pTabs[i], "fnt_tab" + std::to_string(i));
        m_pTabs[i]->addTouchEventListener(listener);
    }
    m_pBtnRecruit = child(m_pEmploy, MapUi::btn_recruit);
    m_pBtnSearch = child(m_pEmploy, MapUi::btn_search);
    m_pBtnEnlist = child(m_pEmploy, MapUi::btn_enlist);
    for (Widget* button : {m_pBtnRecruit, m_pBtnSearch, m_pBtnEnlist, child(m_pEmploy, MapUi::btn_close)}) {
        button->addTouchEventListener(listener);
    }
    m_pBtnSearch->setEnabled(false);
    m_pPriceIcon = child<ImageView>(m_pBtnRecruit, MapUi::img0);
    m_pPrice = child<TextAtlas>(m_pBtnRecruit, MapUi::nums_recruit);
    m_pPanelEmploy = child(m_pEmploy, MapUi::panel_employ);
    m_pPanelMessage = child(m_pEmploy, MapUi::panel_message);
    m_pHeroHolder = child(m_pPanelEmploy, MapUi::bound_hero);
    m_pTitle = child<ImageView>(m_pEmploy, MapUi::bound_title);
}

// Site 2 has a lock picture of its own, img_lock2; the others use img_lock1. The card's picture is
// enabled exactly when the locks are hidden.
void EmployPanel::showLocks(int site, bool locked)
{
    const std::string button = "select_" + std::to_string(site);
    child(m_pSiteChoice, button + "/img_select" + std::to_string(site))->setEnabled(!locked);
    child(m_pSiteChoice, button + "/img_lock")->setVisible(locked);
    child(m_pSiteChoice, button + (site == 2 ? "/img_lock2" : "/img_lock1"))->setVisible(locked);
}

void EmployPanel::goToEmploySelect()
{
    m_map.closeMapTouch();
    m_pSiteChoice->setEnabled(true);
    m_pSiteChoice->setVisible(true);
    m_pSiteChoice->setScale(1.0f);
    m_map.closeEmploySign();
    for (int site = 0; site < kSites; ++site) {
        // Read anew at each opening and kept, so that a later tap goes by the same state as the
        // locks on screen.
        m_bSiteOpen[site] = Recruitment::isSiteUnlocked(site);
        showLocks(site, !m_bSiteOpen[site]);
        if (m_bSiteOpen[site]) {
            child(m_pSiteChoice, "select_" + std::to_string(site))->setTouchEnabled(true);
        }
    }
}

void EmployPanel::goToEmploy()
{
    m_map.closeMapTouch();
    m_pSiteChoice->setEnabled(false);
    MapPanelKit::openPopup(m_pEmploy);
}

void EmployPanel::closeEmployBound()
{
    m_map.openMapTouch();
    MapPanelKit::closePopup(m_pEmploy, [this] { callBackCloseEmployBound(); });
}

void EmployPanel::callBackCloseEmployBound()
{
    m_pEmploy->setEnabled(false);
}

bool EmployPanel::reListEmplyp(int site)
{
    return Recruitment::listOffers(site, m_employSave);
}

// Judged from m_employSave, so the answer is only as fresh as the offers last put there; code that
// changes the save must refill it first.
bool EmployPanel::canReList() const
{
    return Recruitment::canReList(m_employSave);
}

void EmployPanel::initEmployHeroBySave()
{
    // Offers that cannot be read are shown as none, so nothing can be hired on figures of 0.
    showOffers(DBHelper::getTableEmployDate().value_or(Recruitment::kNoOffers));
}

// Fills m_details slot by slot to match m_employSave. It stops at the first hero that cannot be
// read, which leaves later slots with older details; showOffers therefore runs it again over no
// offers before showing anything.
bool EmployPanel::readOfferDetails()
{
    for (int i = 0; i < kOffers; ++i) {
        // Blanked before the test for -1, so an empty slot keeps no name or figures of an earlier
        // offer.
        m_details[i] = EMPLOY_DETAIL_INFO{};
        const int heroId = Recruitment::heroOf(m_employSave, i);
        if (heroId == -1) {
            continue;
        }
        std::optional<EMPLOY_DETAIL_INFO> detail = Recruitment::detailOf(heroId, Recruitment::qualityOf(m_employSave, i));
        if (!detail) {
            return false;
        }
        m_details[i] = *detail;
    }
    return true;
}

void EmployPanel::showOffers(const TABLE_SAVE_EMPLOY& offers)
{
    m_employSave = offers;
    // All or nothing: if one hero of five cannot be read, the other four are dropped from the
    // panel too. Only the copy in m_employSave is replaced; the save itself is not written here.
    if (!readOfferDetails()) {
        engine::log("EmployPanel: the offers' heroes could not be read; none is shown");
        m_employSave = Recruitment::kNoOffers;
        readOfferDetails();
    }
    bool anyOffer = false;
    for (int i = 0; i < kOffers; ++i) {
        // An empty slot, hero -1, gets quality -1 for its mark and a tab that is neither visible
        // nor touchable.
        const bool offered = Recruitment::heroOf(m_employSave, i) != -1;
        m_pTabNames[i]->setString(m_details[i].hero_name_en);
        QualityMark::show(m_pTabs[i], offered ? m_details[i].quality : -1);
        m_pTabs[i]->setVisible(offered);
        m_pTabs[i]->setTouchEnabled(offered);
        anyOffer = anyOffer || offered;
    }
    m_pPanelMessage->setVisible(!anyOffer);
    m_pPanelEmploy->setVisible(anyOffer);
    m_pBtnRecruit->setEnabled(anyOffer);
    if (!anyOffer) {
        m_pBtnSearch->setEnabled(false);
    } else {
        // Whether or not a site is still chosen (six days of the fee may have ended the month),
        // what "recruit" hires is always an offer that is still there.
        clickEmployTab(0);
    }
    // Set outside the branch above because clickEmployTab, which also sets it, does not run
    // without offers; a re-roll may still be open then.
    m_pBtnEnlist->setEnabled(canReList());
    m_nCurrentSite = m_employSave.employ_flag;
    // Outside 0 to kSites - 1, such as the -1 of no chosen site, there is no entry to look up, and
    // the title stays as it was.
    if (m_nCurrentSite >= 0 && m_nCurrentSite < kSites) {
        for (const char* title : {"bound_title/fnt_title", "bound_title/fnt_title1"}) {
            child<TextBMFont>(m_pEmploy, title)->setString(Recruitment::site(m_nCurrentSite).name);
        }
        m_pTitle->loadTexture(Recruitment::site(m_nCurrentSite).title, TextureResType::PLIST);
    }
}

// Shows one offer and makes it the one to be hired. It works from m_details alone, so showOffers
// must have filled the slot first, and index must lie in 0 to kOffers - 1.
void EmployPanel::clickEmployTab(int index)
{
    const EMPLOY_DETAIL_INFO& detail = m_details[index];
    const int quality = detail.quality;
    auto* qualityLabel = child<TextBMFont>(m_pPanelEmploy, layout::path(MapUi::bound_fnt, MapUi::fnt_quality));
    // The colour table starts at quality 1, so quality 5 takes entry 4. Outside 1 to 5 the label
    // keeps its text and colour.
    if (quality >= 1 && quality <= 5) {
        qualityLabel->setString(state()->getTheHeroName(quality));
        qualityLabel->setColor(kQualityColours[quality - 1]);
    }
    child<TextBMFont>(m_pPanelEmploy, layout::path(MapUi::bound_fnt, MapUi::fnt_name))->setString(detail.hero_name_en);
    setPicture(child<ImageView>(m_pPanelEmploy, layout::path(MapUi::bound_contr, MapUi::Image_16)), MapPanelKit::attackIcon(detail.attack_type));
    child<TextBMFont>(m_pPanelEmploy, layout::path(MapUi::bound_contr, MapUi::txt_attack))->setString(attackWord(detail.attack_type));
    setPicture(child<ImageView>(m_pPanelEmploy, layout::path(MapUi::bound_contr, MapUi::Image_17)), MapPanelKit::defenseIcon(detail.defense_type));
    child<TextBMFont>(m_pPanelEmploy, layout::path(MapUi::bound_contr, MapUi::txt_defense))->setString(defenseWord(detail.defense_type));
    child<TextAtlas>(m_pPanelEmploy, layout::path(MapUi::bound_contr, MapUi::nums_attack_max))->setString(std::to_string(detail.attack_max));
    child<TextAtlas>(m_pPanelEmploy, layout::path(MapUi::bound_contr, MapUi::nums_attack_min))->setString(std::to_string(detail.attack_min));
    child<TextAtlas>(m_pPanelEmploy, layout::path(MapUi::bound_contr, MapUi::nums_life))->setString(std::to_string(detail.life));

    // The selection is stored before showPrice, which reads it, and kept for recruitEmployHero, so
    // hero, quality and price of a hire all come from the tab shown.
    m_nSelectedTab = index;
    m_nSelectedHeroId = detail.hero_id;
    m_nSelectedQuality = quality;
    for (int i = 0; i < kOffers; ++i) {
        // With tab 1 selected, it gets tab1_0 and the rest tab_1; the end tabs, 0 and 4, use tab_0
        // when selected.
        const char* frame = i != index ? "employPage/tab_1.png" : (i == 0 || i == 4 ? "employPage/tab_0.png" : "employPage/tab1_0.png");
        m_pTabs[i]->loadTextureNormal(frame, TextureResType::PLIST);
    }
    m_pBtnSearch->setEnabled(false);
    m_pBtnEnlist->setEnabled(canReList());

    // Without this the unit of the tab shown before would stay beside the new one.
    m_pHeroHolder->removeAllChildrenWithCleanup(true);
    const std::string animation = MapPanelKit::unitAnimationName(detail.hero_id, quality);
    engine::trace("click Employ tab = %s", animation.c_str());
    if (ArmatureSprite* unit = ArmatureSprite::create(animation.c_str())) {
        unit->setPosition(m_pHeroHolder->getContentSize().width / 2, m_pHeroHolder->getContentSize().height / 2 - 60);
        m_pHeroHolder->addChild(unit);
    }
    TextBMFont* introduction = child<TextBMFont>(m_pPanelEmploy, layout::path(MapUi::bound_fnt, MapUi::text_intr));
    LabelWrap::setWrapped(*introduction, detail.hero_introduce_en, LabelWrap::roomInParent(*introduction), kWrapRoom);
    showPrice();
}

void EmployPanel::showPrice()
{
    const EMPLOY_DETAIL_INFO& detail = m_details[m_nSelectedTab];
    const Recruitment::Price price = Recruitment::priceOf(detail);
    m_nCoinPrice = price.coins;
    m_nDiamondPrice = price.diamonds;
    MapPanelKit::setStars(m_pPanelEmploy, "star", kOffers, detail.quality);
    // A coin price of 0 marks an offer paid in diamonds: 0 coins and 30 diamonds shows the diamond
    // icon and 30.
    const bool inDiamonds = m_nCoinPrice == 0;
    m_pPriceIcon->loadTexture(inDiamonds ? "public/icon_diamond.png" : "public/icon_coin.png", TextureResType::PLIST);
    m_pPrice->setString(std::to_string(inDiamonds ? m_nDiamondPrice : m_nCoinPrice));
}

void EmployPanel::chooseSite(int site)
{
    const RecruitSiteChoice::Outcome outcome = RecruitSiteChoice::choose(site, [this, site](const TABLE_SAVE_EMPLOY& offers) {
        goToEmploy();
        showOffers(offers);
        clickEmployTab(0);
        MapPanelKit::playSound(SoundPaths::kSelectTask);
        // Set last because showOffers overwrites it with the flag in the offers, which may no
        // longer name the site if the month has ended.
        m_nCurrentSite = site;
    });
    if (outcome == RecruitSiteChoice::Outcome::NO_COINS) {
        MapPanelKit::playSound(SoundPaths::kTouchNone);
        m_pSiteChoice->setEnabled(false);
        m_map.openMapTouch();
        m_map.showMsgBound(MSG_NO_COIN);
        return;
    }
    if (outcome == RecruitSiteChoice::Outcome::NOT_STORED) {
        // Given up whole (no fee, no days): both panels shut rather than stay open for a retry
        // that would fail the same way; the map tells the player once that progress is not
        // being saved.
        MapPanelKit::playSound(SoundPaths::kTouchNone);
        m_pSiteChoice->setEnabled(false);
        m_pEmploy->setEnabled(false);
        m_map.openMapTouch();
        m_map.refreshTopUI();
        return;
    }
    m_map.refreshTopUI();
    // The six days may have ended the month, which forgets the site: no re-roll for it then.
    m_employSave = DBHelper::getTableEmployDate().value_or(m_employSave);
    // Set again, since clickEmployTab judged it by the offers given to the callback, before the
    // save was read once more.
    m_pBtnEnlist->setEnabled(canReList());
}

void EmployPanel::employSelectTouchEvent(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    const std::string& name = sender->getName();
    for (int site = 0; site < kSites; ++site) {
        if (name == "select_" + std::to_string(site)) {
            if (m_bSiteOpen[site]) {
                chooseSite(site);
            } else {
                MapPanelKit::playSound(SoundPaths::kTouchNone);
            }
            return;
        }
    }
    if (name == MapUi::btn_close) {
        m_map.openMapTouch();
        m_pSiteChoice->setEnabled(false);
        MapPanelKit::playSound(SoundPaths::kCloseBtn);
    }
}

void EmployPanel::hireSelected()
{
    const Recruitment::Hire hired = recruitEmployHero();
    if (hired == Recruitment::Hire::NO_COINS || hired == Recruitment::Hire::NO_DIAMONDS) {
        refuseHire(hired == Recruitment::Hire::NO_COINS ? MSG_NO_COIN : MSG_NO_DIAMOND);
        return;
    }
    if (hired != Recruitment::Hire::HIRED) {
        // Nothing was charged; the panel shuts rather than wait for a retry that would fail the
        // same way, and the map tells the player once that progress is not being saved.
        m_map.openMapTouch();
        m_pEmploy->setEnabled(false);
        return;
    }
    // Built here because initEmployHeroBySave below selects tab 0 again when offers remain and so
    // replaces the id and quality just hired; the sound, which differs from quality 4 up, is
    // chosen before it for the same reason.
    const std::string event =
        "hero_id = " + std::to_string(m_nSelectedHeroId) + ",hero_quality = " + std::to_string(m_nSelectedQuality);
    InterFace::shareInterFace()->setTrackEvent("employ_hero", event.c_str());
    state()->setNewRoleMark(true);
    m_map.showRoleSign();
    MapPanelKit::playSound(m_nSelectedQuality < 4 ? SoundPaths::kBtnEmploy : SoundPaths::kBtnEmploy4);
    // The package keeps a ready unit for each roster row, so it is rebuilt now that the roster has
    // a new hero.
    HeroPackage::sharePackage()->reBulidHeroPackage();
    initEmployHeroBySave();
    m_map.refreshTopUI();
    HeroManager::shareManager()->init();
    m_map.rosterChanged();
}

void EmployPanel::refuseHire(MSG_TYPE message)
{
    m_map.openMapTouch();
    m_pEmploy->setEnabled(false);
    m_map.showMsgBound(message);
}

Recruitment::Hire EmployPanel::recruitEmployHero()
{
    // The prices are those showPrice put on the button, so what is passed on is what the player
    // was shown.
    return Recruitment::hire(m_nSelectedTab, m_nSelectedHeroId, m_nSelectedQuality, {m_nCoinPrice, m_nDiamondPrice},
                             m_employSave);
}

void EmployPanel::employTouchEvent(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    const std::string& name = sender->getName();
    for (int i = 0; i < kOffers; ++i) {
        if (name == "tab" + std::to_string(i)) {
            clickEmployTab(i);
            MapPanelKit::playSound(SoundPaths::kBtnTab);
            return;
        }
    }
    if (name == MapUi::btn_recruit) {
        hireSelected();
    } else if (name == MapUi::btn_close) {
        closeEmployBound();
        MapPanelKit::playSound(SoundPaths::kCloseBtn);
    } else if (name == MapUi::btn_enlist && canReList()) {
        // The right to re-roll is tested at the tap as well as for the button's state. The panel
        // is then drawn from the save, not from a result of reList, so it shows the offers that
        // are stored.
        Recruitment::reList(m_employSave);
        initEmployHeroBySave();
        clickEmployTab(0);
        MapPanelKit::playSound(SoundPaths::kBtnTouch);
    }
}
