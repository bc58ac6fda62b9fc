#pragma once

#include "Classes/campaign/Recruitment.h"
#include "Classes/data/DBHelper.h"
#include "Classes/map/MapHost.h"
#include "Classes/shell/CardMessage.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class ImageView;
class TextAtlas;
class TextBMFont;
}

// Recruitment: the choice of this month's site (its fee in coins and six days), the site's five
// offers with their details and prices, hiring, and the talent's free re-roll once a month. The
// offers and the chosen site live in the save, so the panel shows what it showed until an offer
// is hired or replaced. The rules themselves (sites, rolls, prices, the stored steps) are
// Recruitment's and RecruitSiteChoice's; the panel shows them and passes the player's taps on.
class EmployPanel {
public:
    static constexpr int kSites = Recruitment::kSites;
    static constexpr int kOffers = Recruitment::kOffers;
    static constexpr int kSiteDays = Recruitment::kSiteDays;

    EmployPanel(MapHost& map, engine::ui::Widget* siteChoice, engine::ui::Widget* recruitment);

    void initEmploySelectUI();
    void initEmployUI();
    void goToEmploySelect();
    void goToEmploy();
    void closeEmployBound();
    void callBackCloseEmployBound();

    void initEmployHeroBySave();
    // Draws and stores new offers of a site and makes it the chosen one; whether they were stored.
    bool reListEmplyp(int site);
    void clickEmployTab(int index);
    // Hires the selected offer (Recruitment::hire).
    Recruitment::Hire recruitEmployHero();

    void employSelectTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void employTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    // Makes the saved site of this month current, for the map's recruitment button.
    void useSavedSite() { m_nCurrentSite = DBHelper::getEmployFlag().value_or(-1); }
    int getCurrentSite() const { return m_nCurrentSite; }
    int getSelectedTab() const { return m_nSelectedTab; }
    int getCoinPrice() const { return m_nCoinPrice; }
    int getDiamondPrice() const { return m_nDiamondPrice; }

private:
    void chooseSite(int site);
    void showOffers(const TABLE_SAVE_EMPLOY& offers);
    void hireSelected();
    void refuseHire(MSG_TYPE message);
    // The free re-roll: with its talent, not used this month, and only for a chosen site.
    bool canReList() const;
    void showLocks(int site, bool locked);
    void showPrice();
    // The details of the offers shown; false when one could not be read.
    bool readOfferDetails();

    MapHost& m_map;
    engine::ui::Widget* m_pSiteChoice;
    engine::ui::Widget* m_pEmploy;
    engine::ui::Button* m_pTabs[kOffers] = {};
    engine::ui::TextBMFont* m_pTabNames[kOffers] = {};
    engine::ui::Widget* m_pBtnRecruit = nullptr;
    engine::ui::Widget* m_pBtnSearch = nullptr;
    engine::ui::Widget* m_pBtnEnlist = nullptr;
    engine::ui::ImageView* m_pPriceIcon = nullptr;
    engine::ui::TextAtlas* m_pPrice = nullptr;
    engine::ui::Widget* m_pPanelEmploy = nullptr;
    engine::ui::Widget* m_pPanelMessage = nullptr;
    engine::ui::Widget* m_pHeroHolder = nullptr;
    engine::ui::ImageView* m_pTitle = nullptr;

    TABLE_SAVE_EMPLOY m_employSave{};
    EMPLOY_DETAIL_INFO m_details[kOffers] = {};
    int m_nCurrentSite = -1;
    int m_nSelectedTab = 0;
    int m_nSelectedHeroId = -1;
    int m_nSelectedQuality = -1;
    int m_nCoinPrice = 0;
    int m_nDiamondPrice = 0;
    bool m_bSiteOpen[kSites] = {true, false, false};
};
