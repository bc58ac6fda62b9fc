#include "autoplay/AutoPlayer.h"

#include "autoplay/LaneMatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <span>

#include <nlohmann/json.hpp>

#include "Classes/data/CampaignFacts.h"
#include "Classes/shell/CodeWidgetNames.h"
#include "engine/2d/Director.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "layout/LayoutNames.h"

namespace {

namespace MapUi = layout::MapScene;
namespace BoardUi = layout::BattleScene;
namespace WarUi = layout::BattleWarScene;
namespace MenuUi = layout::MenuScene;
namespace CampUi = layout::SelectCampScene;

constexpr int kLanes = 5;
constexpr int kColumns = 4;
// A board that promises this many lanes is worth the battle without waiting for a better one.
constexpr double kGoodScore = 3.0;
constexpr int kWaitFrames = 30;
// The automatic formation drops its heroes in: their slots look empty for 0.2 s, then settle.
constexpr int kDropInFrames = 30;
// The map shows its pending cards one after another (about 2.4 s each) before the end picture.
constexpr long kEndPictureFrames = 3600;
// Enough drags to order every lane of the board; a board that will not settle starts as it is.
constexpr int kMostFrontDrags = kLanes * kColumns;
constexpr const char* kTalentButtons[] = {MapUi::city0, MapUi::city1, MapUi::battle0, MapUi::battle1, MapUi::coin0, MapUi::coin1, MapUi::task0, MapUi::task1};
// The talents the strategist buys, by its judgement of their worth. Coins are short only in the
// first months, diamonds always (the best heroes ask for them): cheaper recruits, the Prometheus
// tasks (their diamonds and experience) and more experience; of the diamond talents only the free
// re-listing (twice the offers of the best qualities) and more tasks. The revenue talent, the
// dearer conquest's coins and the cheaper conquest pay in coins, which come to more than the
// sites sell: not worth their diamonds.
constexpr const char* kTalentsByWorth[] = {MapUi::city0, MapUi::task0, MapUi::battle0, MapUi::city1, MapUi::task1};
constexpr const char* kDifficultyButtons[] = {CampUi::btn_easy, CampUi::btn_normal, CampUi::btn_hard};
// Offers below this quality are poor: the strategist lists the site's offers anew when it can.
constexpr int kGoodOfferQuality = 3;
constexpr int kGods = 2;
constexpr int kTaskStars = 8;
constexpr const char* kFilledStar = "levelScene/star0.png";
constexpr const char* kCoinIcon = "public/icon_coin.png";
constexpr int kOffers = 5;
constexpr int kTaskTabs = 5;
// The fee of the first site, the one open from the start.
constexpr long kSiteFee = CampaignFacts::kRecruitSite[0].fee;
constexpr long kDefaultBattleCost = 300;
constexpr int kFirstDiamondQuality = 4;
// Where a city's centre must lie to be tapped: clear of the top bar and the buttons along the edges.
constexpr float kMarginX = 140.0f;
constexpr float kMarginTop = 150.0f;
constexpr float kMarginBottom = 130.0f;

} // namespace

AutoPlayer::AutoPlayer(AutoPlayOptions options, engine::ui::UiTestDriver::FrameStep frameStep)
    : m_options(std::move(options))
    , m_frameStep(std::move(frameStep))
    , m_screen(m_ui)
    , m_watch(m_options.monthFrames)
    , m_report(m_options.reportPath)
{
    m_ui.setFrameStep([this] { return stepFrame(); });
}

int AutoPlayer::run()
{
    if (!m_report.isOpen()) {
        return stop(kReportFailed, m_report.error());
    }
    while (!m_done) {
        if (engine::Director::getInstance()->isEnded()) {
            return stop(kGameClosed, "the game closed before the campaign was won");
        }
        if (!act()) {
            wait(1);
        }
    }
    return m_outcome;
}

// Every frame goes through here, including the ones a drag runs: it counts them and watches.
bool AutoPlayer::stepFrame()
{
    if (m_options.frames > 0 && m_frames >= m_options.frames) {
        return false;  // the frames asked for have run: whatever the player was doing stops here
    }
    if (!m_frameStep()) {
        return false;
    }
    ++m_frames;
    if (m_frames == m_options.frames && !m_done) {
        writeEnd("frames played");
        stop(kFinished, std::to_string(m_frames) + " frames played" + (m_haveDate ? ", to " + m_date.text() : std::string()));
    }
    const std::string scene = m_screen.sceneName();
    if (scene != m_lastScene) {
        trace("now in " + scene);
        m_lastScene = scene;
    }
    const bool inBattle = scene == "BattleWarScene";
    m_watch.frame(m_actedThisFrame, inBattle, m_watch.wantsFingerprint() ? m_screen.fingerprint() : 0);
    m_actedThisFrame = false;
    if (!m_watch.reason().empty() && !m_done) {
        std::string widgets;
        for (const std::string& name : m_screen.usableWidgets()) {
            widgets += (widgets.empty() ? "" : ", ") + name;
        }
        stop(kStuck, "stuck in " + m_screen.sceneName() + ": " + m_watch.reason() + "; usable widgets: " +
                         (widgets.empty() ? "none" : widgets));
    }
    return true;
}

bool AutoPlayer::act()
{
    return actOnEndPicture() || actOnPopups() || actOnRecruitment() || actOnTasks() || actOnTalents() || actOnMap() ||
           actOnBoard() || actOnBattleEnd() || actOnFrontEnd();
}

bool AutoPlayer::tap(const std::string& name, int framesAfter)
{
    if (!m_screen.isVisible(name)) {
        return false;
    }
    const engine::ui::UiCheck check = m_ui.tap(name);
    if (!check) {
        noteRefusal(check);
        return false;
    }
    m_actedThisFrame = true;
    trace("tap " + name + " in " + m_screen.sceneName());
    wait(framesAfter);
    return true;
}

bool AutoPlayer::tapAt(const engine::Vec2& point, int framesAfter)
{
    const engine::ui::UiCheck check = m_ui.tapAt(point);
    if (!check) {
        noteRefusal(check);
        return false;
    }
    m_actedThisFrame = true;
    wait(framesAfter);
    return true;
}

void AutoPlayer::wait(int frames)
{
    for (int i = 0; i < frames && !m_done; ++i) {
        if (m_ui.advanceFrames(1) == 0 && engine::Director::getInstance()->isEnded()) {
            return;
        }
    }
}

// A refused touch is normal while a scene changes or a panel scales in; the last one is kept for
// the message should the player get stuck.
void AutoPlayer::noteRefusal(const engine::ui::UiCheck& check)
{
    trace("refused: " + check.reason());
    m_lastRefusal = check.reason();
}

// ZORVANEL_AUTOPLAY_TRACE=1 shows every step the player takes, frame by frame.
void AutoPlayer::trace(const std::string& what) const
{
    static const bool enabled = std::getenv("ZORVANEL_AUTOPLAY_TRACE") != nullptr;
    if (enabled) {
        std::fprintf(stderr, "autoplay %ld: %s\n", m_frames, what.c_str());
    }
}

// ---- the front end ----

bool AutoPlayer::actOnFrontEnd()
{
    if (m_screen.isVisible(CampUi::btn_human) && m_screen.isVisible(CampUi::btn_start)) {
        if (!m_difficultyTapped && m_options.difficulty >= 0 && m_options.difficulty < static_cast<int>(std::size(kDifficultyButtons))) {
            m_difficultyTapped = tap(kDifficultyButtons[m_options.difficulty]);
            return m_difficultyTapped;
        }
        return tap(CampUi::btn_human) && tap(CampUi::btn_start, 10);
    }
    return tap(MenuUi::btn_play, 10);
}

bool AutoPlayer::actOnEndPicture()
{
    if (!m_screen.isVisible(CodeWidgetNames::kEndClose)) {
        return false;
    }
    if (!m_conquered) {
        m_conquered = true;
        writeEnd("conquered");
        if (m_options.months == 0) {
            stop(kFinished, "the campaign was won on " + m_date.text() + " after " + std::to_string(m_frames) + " frames");
            return true;
        }
    }
    return tap(CodeWidgetNames::kEndClose, 20);
}

// Teaching pictures, the occupied city's info and the level pop-up the player did not open for a
// battle it can pay for.
bool AutoPlayer::actOnPopups()
{
    if (tap(CodeWidgetNames::kTeachClose)) {
        return true;
    }
    if (m_screen.isVisible(layout::path(MapUi::msg_info, MapUi::btn_close))) {
        if (m_target != -1) {
            m_cities[m_target].occupied = true;
        }
        m_target = -1;
        return tap(layout::path(MapUi::msg_info, MapUi::btn_close), 20);
    }
    if (!m_screen.isVisible(layout::path(MapUi::bound_level, MapUi::btn_close))) {
        return false;
    }
    const long cost = m_screen.number(layout::path(MapUi::bound_level, MapUi::bound2, MapUi::expend_coin), 0);
    if (m_target != -1) {
        m_cities[m_target].cost = cost;
    }
    if (m_target != -1 && coins() >= cost && tap(layout::path(MapUi::panel_type1, MapUi::btn_battle_type1), 10)) {
        boardOpened();
        return true;
    }
    m_target = -1;
    return tap(layout::path(MapUi::bound_level, MapUi::btn_close), 20);
}

// ---- the map ----

bool AutoPlayer::actOnMap()
{
    if (!m_screen.onMap()) {
        return false;
    }
    noteMonth(m_screen.mapDate());
    if (m_done) {
        return true;
    }
    if (m_finalWonAt >= 0 && !m_conquered) {
        return awaitEndPicture();
    }
    if (m_screen.text(layout::path(MapUi::bound_top, MapUi::btn_month, MapUi::fnt_speed)) == "X1") {
        return tap(layout::path(MapUi::bound_top, MapUi::btn_month));
    }
    if (m_recruitedMonth != m_date.monthIndex() && coins() >= kSiteFee + battleReserve()) {
        m_recruitedMonth = m_date.monthIndex();
        return tap(MapUi::btn_employ, 10);
    }
    if (m_talentCheckedMonth != m_date.monthIndex() && m_screen.isVisible(MapUi::btn_talent)) {
        m_talentCheckedMonth = m_date.monthIndex();
        return tap(MapUi::btn_talent, 10);
    }
    bool attack = false;
    const int levelId = chooseCity(attack);
    if (levelId == -1 && (strategist() ? godLeftToTry() : m_taskCheckedMonth != m_date.monthIndex())) {
        // No city worth its battle: a god's task, for experience and coins.
        m_taskCheckedMonth = m_date.monthIndex();
        return tap(MapUi::btn_task, 10);
    }
    if (levelId == -1) {
        // Nothing worth doing now: let the calendar run towards money and the next month.
        m_actedThisFrame = true;
        wait(kWaitFrames);
        return true;
    }
    for (const ScreenReader::City& city : m_screen.enabledCities()) {
        if (city.levelId == levelId && bringIntoView(*city.button)) {
            m_target = levelId;
            m_goal = attack ? Goal::Attack : Goal::Scout;
            trace((attack ? "attack " : "scout ") + std::to_string(levelId));
            return tapAt(city.button->getWorldCenter());
        }
    }
    return false;
}

// Cities not yet seen first (the tap tells an occupied one by its info), then open ones whose
// board was not measured with the present roster; then the best measured one, when it promises
// enough or has waited a month for something better.
int AutoPlayer::chooseCity(bool& attack)
{
    const long purse = coins();
    const int month = m_date.monthIndex();
    int best = -1;
    double bestScore = -1.0;
    for (const ScreenReader::City& city : m_screen.enabledCities()) {
        const CityNote& note = m_cities[city.levelId];
        if (note.occupied || note.cost > purse) {
            continue;
        }
        if (note.scoredVersion != m_rosterVersion) {
            attack = false;
            return city.levelId;
        }
        if (note.score > bestScore) {
            best = city.levelId;
            bestScore = note.score;
        }
    }
    if (best == -1) {
        noteLostEndPicture();
        return -1;
    }
    CityNote& note = m_cities[best];
    if (bestScore < kGoodScore && note.settledMonth == -1) {
        note.settledMonth = month;  // try the roster of a later month first
        return -1;
    }
    if (bestScore < kGoodScore && note.settledMonth == month) {
        return -1;
    }
    note.settledMonth = -1;
    attack = true;
    return best;
}

// Drags the map until the city's centre lies in the free middle of the screen.
bool AutoPlayer::bringIntoView(engine::ui::Widget& button)
{
    const engine::Rect frame = m_screen.visibleFrame();
    const engine::Vec2 middle(frame.size.width / 2, frame.size.height / 2);
    auto* scroll = m_ui.findAs<engine::ui::ScrollView>(MapUi::map);
    for (int attempt = 0; attempt < 6 && scroll; ++attempt) {
        const engine::Vec2 centre = button.getWorldCenter();
        if (centre.x >= kMarginX && centre.x <= frame.size.width - kMarginX && centre.y >= kMarginBottom &&
            centre.y <= frame.size.height - kMarginTop) {
            return true;
        }
        const float dx = std::clamp(middle.x - centre.x, -300.0f, 300.0f);
        const float dy = std::clamp(middle.y - centre.y, -200.0f, 200.0f);
        // Start between the buttons along the bottom and the top bar; slowly, so it does not glide on.
        const engine::Vec2 from(middle.x - dx / 2, middle.y - dy / 2);
        if (!m_ui.drag(from, engine::Vec2(from.x + dx, from.y + dy), 40)) {
            return false;
        }
        m_actedThisFrame = true;
        for (int frames = 0; frames < 120 && scroll->isInertiaScrolling(); ++frames) {
            wait(1);
        }
    }
    return false;
}

// The final city won in this run: its end picture follows the cards the victory left pending.
bool AutoPlayer::awaitEndPicture()
{
    if (m_frames - m_finalWonAt > kEndPictureFrames) {
        writeEnd("end picture not shown");
        stop(kDeadEnd, "the final city was won on " + m_date.text() + " but the end picture did not show within " +
                           std::to_string(kEndPictureFrames) + " frames");
        return true;
    }
    m_actedThisFrame = true;
    wait(kWaitFrames);
    return true;
}

// The final city found occupied: the campaign was won before this start. Its end picture shows
// once, on the map after the battle, so a game ended before that map (or closed on the picture)
// never shows it again; nothing is left to conquer, and it is said.
void AutoPlayer::noteLostEndPicture()
{
    const auto final = m_cities.find(CampaignFacts::kFinalCityId);
    if (m_conquered || final == m_cities.end() || !final->second.occupied) {
        return;
    }
    m_conquered = true;
    writeEnd("conquered before this start");
    if (m_options.months == 0) {
        stop(kFinished, "the final city is occupied (" + m_date.text() +
                            "): the campaign was won before this start; its end picture is not shown again");
    }
}

// ---- recruitment ----

// Once a month: a site (the open ones in turn; the strategist, the last opened), then the best offer
// it can pay while keeping the price of the next battle, again and again; then the panel is closed.
bool AutoPlayer::actOnRecruitment()
{
    if (m_screen.isVisible(layout::path(MapUi::bound_employ0, MapUi::btn_close))) {
        std::vector<std::string> open;
        for (int site = 0; site < CampaignFacts::kRecruitSites; ++site) {
            const std::string name = "select_" + std::to_string(site);
            if (m_screen.isVisible(name) && !m_screen.isVisible(name + "/img_lock")) {
                open.push_back(name);
            }
        }
        if (open.empty() || coins() < kSiteFee) {
            return tap(layout::path(MapUi::bound_employ0, MapUi::btn_close), 10);
        }
        // The strategist goes to the site opened last: each site's heroes are stronger than the last's.
        return tap(strategist() ? open.back() : open[static_cast<std::size_t>(m_date.monthIndex()) % open.size()], 10);
    }
    if (!m_screen.isVisible(layout::path(MapUi::bound_employ1, MapUi::btn_close))) {
        return false;
    }
    int bestTab = -1;
    int bestQuality = 0;
    long bestWorth = 0;
    int bestOffered = 0;
    for (int tab = 0; tab < kOffers; ++tab) {
        const std::string name = "bound_employ1/tab" + std::to_string(tab);
        if (!m_screen.isVisible(name) || !tap(name, 2)) {
            continue;
        }
        const int quality = qualityNamed(m_screen.text(layout::path(MapUi::bound_fnt, MapUi::fnt_quality)));
        const long price = m_screen.number(layout::path(MapUi::btn_recruit, MapUi::nums_recruit), -1);
        const bool paidInDiamonds = quality >= kFirstDiamondQuality;
        const long purse = paidInDiamonds ? diamonds() : coins() - battleReserve();
        const long worth = strategist() ? offerWorth() : 0;
        bestOffered = std::max(bestOffered, quality);
        if (m_screen.isVisible(MapUi::btn_recruit) && price >= 0 && price <= purse &&
            (quality > bestQuality || (quality == bestQuality && worth > bestWorth))) {
            bestTab = tab;
            bestQuality = quality;
            bestWorth = worth;
        }
    }
    if (strategist() && rerollPoorOffers(bestOffered)) {
        return true;
    }
    if (bestTab == -1) {
        return tap(layout::path(MapUi::bound_employ1, MapUi::btn_close), 10);
    }
    if (tap("bound_employ1/tab" + std::to_string(bestTab), 2) && tap(MapUi::btn_recruit, 4)) {
        ++m_hired;
        ++m_rosterVersion;
        return true;
    }
    return tap(layout::path(MapUi::bound_employ1, MapUi::btn_close), 10);
}

// What the offer shown would bring to a lane, as its figures read: its life times its mean blow.
long AutoPlayer::offerWorth() const
{
    const std::string figures = layout::path(MapUi::panel_employ, MapUi::bound_contr) + "/";
    const long attack = m_screen.number(figures + MapUi::nums_attack_min.name, 0) + m_screen.number(figures + MapUi::nums_attack_max.name, 0);
    return m_screen.number(figures + MapUi::nums_life.name, 0) * attack;
}

// Once a month, when the talent allows it: offers of which none is good are listed anew. Good is
// Rare, and once the sites have offered the diamond qualities, Epics.
bool AutoPlayer::rerollPoorOffers(int bestOffered)
{
    m_bestQualitySeen = std::max(m_bestQualitySeen, bestOffered);
    const int good = std::max(kGoodOfferQuality, std::min(m_bestQualitySeen, kFirstDiamondQuality));
    if (bestOffered >= good || m_rerolledMonth == m_date.monthIndex() || !m_screen.isVisible(MapUi::btn_enlist)) {
        return false;
    }
    m_rerolledMonth = m_date.monthIndex();
    trace("offers listed anew");
    return tap(MapUi::btn_enlist, 4);
}

int AutoPlayer::qualityNamed(const std::string& name)
{
    static const char* const kNames[] = {"Ordinary", "Excellent", "Rare", "Epics", "Legends"};
    for (int quality = 1; quality <= 5; ++quality) {
        if (name == kNames[quality - 1]) {
            return quality;
        }
    }
    return 0;
}

long AutoPlayer::coins() const
{
    return m_screen.number(layout::path(MapUi::bound_top, MapUi::num_coin), 0);
}

long AutoPlayer::diamonds() const
{
    return m_screen.number(layout::path(MapUi::bound_top, MapUi::num_diamond), 0);
}

// What the dearest open city the player has looked at asks for a battle; for the strategist, what
// the open city of the best promise asks (the one it means to attack next).
long AutoPlayer::battleReserve() const
{
    if (strategist()) {
        long reserve = kDefaultBattleCost;
        double bestScore = -1.0;
        for (const auto& [id, note] : m_cities) {
            if (!note.occupied && note.cost >= 0 && note.score > bestScore) {
                bestScore = note.score;
                reserve = note.cost;
            }
        }
        return reserve;
    }
    long reserve = kDefaultBattleCost;
    for (const auto& [id, note] : m_cities) {
        if (!note.occupied) {
            reserve = std::max(reserve, note.cost);
        }
    }
    return reserve;
}

// ---- god tasks ----

// The Minotaur's easiest task dealt this month; none left closes the panel until next month.
bool AutoPlayer::actOnTasks()
{
    if (strategist() && m_screen.isVisible(layout::path(MapUi::bound_task1, MapUi::btn_close))) {
        return chooseGod() || tap(layout::path(MapUi::bound_task1, MapUi::btn_close), 10);
    }
    if (strategist() && m_screen.isVisible(layout::path(MapUi::bound_task2, MapUi::btn_close))) {
        return startTask() || tap(layout::path(MapUi::bound_task2, MapUi::btn_close), 10);
    }
    if (m_screen.isVisible(layout::path(MapUi::bound_task1, MapUi::btn_close))) {
        if (m_screen.number(layout::path(MapUi::god_0, MapUi::fnt_task_0), 0) > 0 && tap(MapUi::god_0, 10)) {
            return true;
        }
        return tap(layout::path(MapUi::bound_task1, MapUi::btn_close), 10);
    }
    if (!m_screen.isVisible(layout::path(MapUi::bound_task2, MapUi::btn_close))) {
        return false;
    }
    for (int tab = 1; tab <= kTaskTabs; ++tab) {
        const std::string name = "tab_" + std::to_string(tab);
        if (m_screen.isVisible(name) && m_ui.findShown(name)->isTouchEnabled() && tap(name, 2) &&
            tap(layout::path(MapUi::bound_task2, MapUi::btn_battle), 10)) {
            m_target = -1;
            m_inTask = true;
            boardOpened();
            return true;
        }
    }
    return tap(layout::path(MapUi::bound_task2, MapUi::btn_close), 10);
}

bool AutoPlayer::godLeftToTry()
{
    for (int god = 0; god < kGods; ++god) {
        const auto tried = m_godTriedMonth.find(god);
        if (tried == m_godTriedMonth.end() || tried->second != m_date.monthIndex()) {
            return true;
        }
    }
    return false;
}

// The first god not yet looked at this month whose card is open and has tasks left; the others
// are noted as looked at.
bool AutoPlayer::chooseGod()
{
    for (int god = 0; god < kGods; ++god) {
        const std::string card = "god_" + std::to_string(god);
        if (m_godTriedMonth.count(god) && m_godTriedMonth[god] == m_date.monthIndex()) {
            continue;
        }
        const bool open = !m_screen.isVisible(card + "/lock1") &&
                          m_screen.number(card + "/fnt_task_" + std::to_string(god), 0) > 0;
        if (open && tap(card, 10)) {
            m_taskGod = god;
            return true;
        }
        m_godTriedMonth[god] = m_date.monthIndex();
    }
    return false;
}

// The task of the most stars on offer that pays coins and whose stars were not found too many for
// the present roster; none left: this god is done for the month.
bool AutoPlayer::startTask()
{
    int bestTab = -1;
    int bestStars = -1;
    for (int tab = 1; tab <= kTaskTabs; ++tab) {
        const std::string name = "tab_" + std::to_string(tab);
        if (!m_screen.isVisible(name) || !m_ui.findShown(name)->isTouchEnabled() || !tap(name, 2)) {
            continue;
        }
        const int stars = taskStars();
        const auto tooHard = m_tooHard.find({m_taskGod, stars});
        const bool pays = m_screen.number(layout::path(MapUi::bound_award, MapUi::task_coin_nums), 0) > 0;
        if (pays && stars > bestStars && (tooHard == m_tooHard.end() || tooHard->second != m_rosterVersion)) {
            bestTab = tab;
            bestStars = stars;
        }
    }
    if (bestTab != -1 && tap("tab_" + std::to_string(bestTab), 2) && tap(layout::path(MapUi::bound_task2, MapUi::btn_battle), 10)) {
        m_target = -1;
        m_inTask = true;
        m_taskStars = bestStars;
        boardOpened();
        return true;
    }
    m_godTriedMonth[m_taskGod] = m_date.monthIndex();
    return false;
}

// The filled stars of the task shown: its difficulty.
int AutoPlayer::taskStars() const
{
    int stars = 0;
    for (int star = 0; star < kTaskStars; ++star) {
        const std::string path = layout::path(MapUi::bound_task2, MapUi::bound_contr) + "/task_star" + std::to_string(star);
        stars += m_screen.showsPicture(path, kFilledStar) ? 1 : 0;
    }
    return stars;
}

// ---- talents ----

// Once a month, every talent on sale that the purse pays: coins while keeping the price of the
// next battle, diamonds as they are. The price's icon tells which of the two it asks. The
// strategist looks only at the talents worth their price, in the order of their worth.
bool AutoPlayer::actOnTalents()
{
    if (!m_screen.isVisible(layout::path(MapUi::bound_talent, MapUi::btn_close))) {
        return false;
    }
    bool savingCoins = false;
    bool savingDiamonds = false;
    const std::span<const char* const> talents = strategist() ? std::span<const char* const>(kTalentsByWorth)
                                                              : std::span<const char* const>(kTalentButtons);
    for (const char* name : talents) {
        if (!m_screen.isVisible(name) || !tap(name, 2) || !m_screen.isVisible(layout::path(MapUi::bound_introduce, MapUi::btn_unlock))) {
            continue;
        }
        const long price = m_screen.number(layout::path(MapUi::bound_introduce, MapUi::btn_unlock, MapUi::num_talent), -1);
        const bool inCoins = m_screen.showsPicture(layout::path(MapUi::bound_introduce, MapUi::btn_unlock, MapUi::sign_money), kCoinIcon);
        const long purse = inCoins ? coins() - battleReserve() : diamonds();
        bool& saving = inCoins ? savingCoins : savingDiamonds;
        if (price >= 0 && price <= purse && !saving && tap(layout::path(MapUi::bound_introduce, MapUi::btn_unlock), 4)) {
            ++m_talentsBought;
            trace(std::string("talent ") + name);
            return true;
        }
        // The strategist saves for the worthier talent rather than buy a lesser one of its currency.
        saving = saving || strategist();
    }
    return tap(layout::path(MapUi::bound_talent, MapUi::btn_close), 10);
}

// ---- the formation board ----

void AutoPlayer::boardOpened()
{
    m_boardTries = 0;
    m_frontDrags = 0;
    m_autoFilled = false;
    m_lanesArranged = false;
}

bool AutoPlayer::actOnBoard()
{
    if (!m_screen.isVisible(BoardUi::btn_sort_auto) || !m_screen.isVisible(BoardUi::btn_start)) {
        return false;
    }
    if (m_screen.hasArrowOn(BoardUi::btn_pop)) {
        return tap(BoardUi::btn_pop, 10);  // the first visit teaches the roster before anything else
    }
    if (!m_autoFilled) {
        m_autoFilled = tap(BoardUi::btn_sort_auto, kDropInFrames);  // the slots show their heroes again after the drop-in
        return m_autoFilled;
    }
    const double score = boardScore();
    m_roster = m_screen.rosterByQuality();
    if (m_target != -1) {
        CityNote& note = m_cities[m_target];
        note.score = score;
        note.scoredVersion = m_rosterVersion;
    }
    const bool worthATask = !strategist() || score >= kGoodScore;
    const bool start = (m_target == -1 && worthATask) || m_goal == Goal::Attack ||
                       (score >= kGoodScore && bestAmongKnown(m_target, score));
    if (start && strategist() && !m_lanesArranged) {
        m_lanesArranged = true;
        if (arrangeLanes()) {
            return true;
        }
    }
    if (start && m_boardTries < 2 && m_frontDrags < kMostFrontDrags && arrangeFronts()) {
        ++m_frontDrags;
        return true;
    }
    if (start && m_boardTries < 2) {
        ++m_boardTries;
        // The start refuses a board with an empty lane; a second refusal sends the player back.
        return tap(BoardUi::btn_start, 30);
    }
    if (m_target != -1 && m_boardTries >= 2) {
        m_cities[m_target].score = -1.0;
    }
    if (m_inTask && !worthATask) {
        m_tooHard[{m_taskGod, m_taskStars}] = m_rosterVersion;
    }
    m_target = -1;
    m_inTask = false;
    return tap(BoardUi::btn_back, 30);
}

// Within each lane the strongest hero to the front line, the next behind it, and so on (column 3
// is nearest the enemy; a locked column is skipped). One drag a call; false when all stand right.
bool AutoPlayer::arrangeFronts()
{
    const std::vector<long> values = m_screen.slotValues();
    for (int lane = 0; lane < kLanes; ++lane) {
        std::vector<int> places;  // the lane's usable slots, front first
        std::vector<long> strengths;
        for (int column = kColumns - 1; column >= 0; --column) {
            const int slot = lane * kColumns + column;
            if (values[slot] != ScreenReader::kLockedSlot) {
                places.push_back(slot);
                strengths.push_back(values[slot]);
            }
        }
        for (std::size_t place = 0; place < places.size(); ++place) {
            const auto strongest = std::max_element(strengths.begin() + static_cast<long>(place), strengths.end());
            if (*strongest <= strengths[place]) {
                continue;
            }
            const int from = places[static_cast<std::size_t>(strongest - strengths.begin())];
            const int to = places[place];
            const std::string path = "hero_group/slot";
            if (const engine::ui::UiCheck check = m_ui.drag(path + std::to_string(from), path + std::to_string(to), 8); !check) {
                noteRefusal(check);
                return false;  // the board will not take it now; it starts as it stands
            }
            m_actedThisFrame = true;
            trace("front: slot " + std::to_string(from) + " to " + std::to_string(to));
            wait(4);
            return true;
        }
    }
    return false;
}

// Each of our lanes set against the enemy lane the strategist's match gives it, lane by lane: one
// swap of two lanes' heroes, column by column, at a time. True when anything moved.
bool AutoPlayer::arrangeLanes()
{
    const std::vector<int> placed = LaneMatch::assign(m_screen.laneSums("heroLine"), m_screen.laneSums("enemyLine"));
    std::vector<int> standing(kLanes);  // which of the lanes as they were stands at each lane now
    std::iota(standing.begin(), standing.end(), 0);
    bool moved = false;
    for (int lane = 0; lane < kLanes; ++lane) {
        const int from = static_cast<int>(std::find(standing.begin(), standing.end(), placed[lane]) - standing.begin());
        if (from == lane || from == kLanes) {
            continue;
        }
        const std::vector<long> values = m_screen.slotValues();
        for (int column = 0; column < kColumns; ++column) {
            const int a = lane * kColumns + column;
            const int b = from * kColumns + column;
            if (values[a] == ScreenReader::kLockedSlot || (values[a] == 0 && values[b] == 0)) {
                continue;
            }
            const std::string path = "hero_group/slot";
            const int dragged = values[b] != 0 ? b : a;
            const int onto = dragged == b ? a : b;
            if (const engine::ui::UiCheck check = m_ui.drag(path + std::to_string(dragged), path + std::to_string(onto), 8); !check) {
                noteRefusal(check);
                return moved;  // the board will not take it now; it starts as it stands
            }
            m_actedThisFrame = true;
            moved = true;
            wait(4);
        }
        trace("lanes: " + std::to_string(from) + " to " + std::to_string(lane));
        std::swap(standing[lane], standing[from]);
    }
    return moved;
}

// Lanes where our sum beats the enemy's (for the strategist, as many as its match of the lanes
// wins), plus the ratio of the totals as a fraction to break ties.
double AutoPlayer::boardScore() const
{
    const std::vector<long> ours = m_screen.laneSums("heroLine");
    const std::vector<long> theirs = m_screen.laneSums("enemyLine");
    double lanes = strategist() ? LaneMatch::lanesWon(ours, theirs) : 0;
    long ourTotal = 0;
    long theirTotal = 0;
    for (int lane = 0; lane < kLanes; ++lane) {
        lanes += !strategist() && ours[lane] > theirs[lane] ? 1 : 0;
        ourTotal += ours[lane];
        theirTotal += theirs[lane];
    }
    const double ratio = theirTotal > 0 ? static_cast<double>(ourTotal) / static_cast<double>(theirTotal) : 1.0;
    return lanes + std::min(ratio, 10.0) / 10.0;
}

bool AutoPlayer::bestAmongKnown(int levelId, double score) const
{
    for (const auto& [id, note] : m_cities) {
        if (id != levelId && !note.occupied && note.scoredVersion == m_rosterVersion && note.score > score) {
            return false;
        }
    }
    return true;
}

// ---- the battle ----

bool AutoPlayer::actOnBattleEnd()
{
    const bool won = m_screen.isVisible(layout::path(WarUi::vectory_bound, WarUi::btn_ok));
    if (!won && !m_screen.isVisible(layout::path(WarUi::fail_bound, WarUi::btn_ok))) {
        return false;
    }
    if (!tap(won ? layout::path(WarUi::vectory_bound, WarUi::btn_ok) : layout::path(WarUi::fail_bound, WarUi::btn_ok), 10)) {
        return false;
    }
    (won ? m_won : m_lost) += 1;
    m_tasksWon += won && m_inTask ? 1 : 0;
    if (m_target != -1) {
        noteCityBattle(won);
    }
    m_inTask = false;
    if (won && m_target != -1) {
        m_cities[m_target].occupied = true;
    }
    if (won && m_target == CampaignFacts::kFinalCityId) {
        m_finalWonAt = m_frames;
    }
    m_target = -1;
    ++m_rosterVersion;  // a victory may bring a hero, and either way the map has changed
    return true;
}

// ---- the record ----

void AutoPlayer::noteCityBattle(bool won)
{
    CityRecord& record = m_record[m_target];
    ++record.attempts;
    record.wins += won ? 1 : 0;
    if (won && record.wonOn.empty()) {
        record.wonOn = m_date.text();
    }
}

void AutoPlayer::noteMonth(const ScreenReader::Date& date)
{
    if (date.year == 0) {
        return;
    }
    m_watch.dateSeen(date.dayIndex());
    m_difficultyShown = m_screen.text(layout::path(MapUi::bound_top, MapUi::fnt_difficulty));
    if (!m_haveDate) {
        m_haveDate = true;
        m_startDate = date;
        m_date = date;
        return;
    }
    if (date.monthIndex() != m_date.monthIndex()) {
        ++m_rosterVersion;
        writeMonth(date);
    }
    m_date = date;
    const int monthsPlayed = date.monthIndex() - m_startDate.monthIndex();
    const int yearsPlayed = monthsPlayed / 12;
    if (m_options.months > 0 && monthsPlayed >= m_options.months) {
        writeEnd(m_conquered ? "time played" : "time played, campaign not won");
        const bool inYears = m_options.months % 12 == 0;
        const int count = inYears ? m_options.months / 12 : m_options.months;
        const std::string unit = std::string(inYears ? " in-game year" : " in-game month") + (count == 1 ? "" : "s");
        stop(kFinished, std::to_string(count) + unit + " played, to " + date.text());
    } else if (m_options.months == 0 && !m_conquered && yearsPlayed >= m_options.giveUpAfterYears) {
        writeEnd("dead end");
        stop(kDeadEnd, "no final conquest after " + std::to_string(yearsPlayed) + " in-game years (" + date.text() +
                           "): " + std::to_string(occupiedCount()) + " cities occupied, " + std::to_string(m_won) +
                           " battles won, " + std::to_string(m_lost) + " lost");
    }
}

void AutoPlayer::writeMonth(const ScreenReader::Date& date)
{
    m_report.write({{"date", date.text()},
                    {"coins", coins()},
                    {"diamonds", diamonds()},
                    {"level", m_screen.number(layout::path(MapUi::bound_top, MapUi::bound, MapUi::fnt_level), 0)},
                    {"cities_occupied", occupiedCount()},
                    {"roster_by_quality", m_roster},
                    {"battles_won", m_won},
                    {"battles_lost", m_lost},
                    {"heroes_hired", m_hired},
                    {"tasks_won", m_tasksWon},
                    {"talents_bought", m_talentsBought},
                    {"frames", m_frames},
                    {"rss_kb", MonthlyReport::residentKilobytes()}});
}

void AutoPlayer::writeEnd(const std::string& how)
{
    nlohmann::json line = {{"end", how}, {"date", m_date.text()}, {"frames", m_frames},
                           {"battles_won", m_won}, {"battles_lost", m_lost}, {"cities_occupied", occupiedCount()},
                           {"rss_kb", MonthlyReport::residentKilobytes()}};
    if (m_conquered) {
        line["final_conquest"] = m_date.text();
    }
    line["policy"] = strategist() ? "strategist" : "classic";
    line["difficulty"] = m_difficultyShown;
    nlohmann::json cities = nlohmann::json::object();
    for (const auto& [id, record] : m_record) {
        cities[std::to_string(id)] = {{"attempts", record.attempts}, {"wins", record.wins}, {"won_on", record.wonOn}};
    }
    line["cities"] = cities;
    m_report.write(line);
}

int AutoPlayer::occupiedCount() const
{
    return static_cast<int>(std::count_if(m_cities.begin(), m_cities.end(),
                                          [](const auto& city) { return city.second.occupied; }));
}

int AutoPlayer::stop(Outcome outcome, const std::string& message)
{
    m_done = true;
    m_outcome = outcome;
    std::fprintf(outcome == kFinished ? stdout : stderr, "zorvanel --autoplay: %s\n", message.c_str());
    return outcome;
}

