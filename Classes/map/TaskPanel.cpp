/*
 * Runs two map popups in turn: the choice of god, then that god's tasks in tabs.
 * initTaskSelectByTalentAndSave fills the first one and sets m_bGodHasTask, which later decides
 * whether a tap on a god is accepted. chooseGod then copies the god's tasks into m_tasks and opens
 * the second popup. Showing a tab also writes that task's awards and days into the shared
 * GameConst, and startTaskBattle adds the difficulty and index before the cut to the board. Both
 * close buttons give the map its touch back.
 */
#include "Classes/map/TaskPanel.h"

#include <string>

#include "Classes/data/DBHelper.h"
#include "Classes/formation/SlotLocks.h"
#include "Classes/map/MapPanelKit.h"
#include "Classes/shell/SceneFlow.h"
#include "Classes/shell/InterFace.h"
#include "Classes/shell/LabelWrap.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "Classes/shell/SoundPaths.h"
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

// Indexed by kind. Kinds 0 and 3 share the name img_god, so godPicture has to search by path under
// god_N; the bare name would not tell them apart.
constexpr const char* kGodPictures[TaskPanel::kGods] = {"img_god", "img_god1", "img_god2", "img_god"};
constexpr int kWrapRoom = 10;

// Selected, not selected and disabled pictures of tab n (1 to 5).
std::string tabPicture(int n, int kind)
{
    // The disabled picture's number differs by tab: tab 2 uses taskPage/tab2_3.png, while tab 1
    // uses tab1_1.png, the same as when it is not selected. Tabs count from 1 here, hence n - 1.
    static const int kDisabled[TaskPanel::kTabs] = {1, 3, 2, 2, 2};
    const int suffix = kind == 0 ? 0 : kind == 1 ? 1 : kDisabled[n - 1];
    return "taskPage/tab" + std::to_string(n) + "_" + std::to_string(suffix) + ".png";
}

// Asked of TalentManager at each use, with no copy kept in the panel that could go stale after a
// purchase.
bool prometheusUnlocked() { return TalentManager::shareManager()->isTaskPrometheusUnlock(); }

} // namespace

// Both widgets must already hold their loaded children, because the init calls use what they find
// without a check. The listeners capture this, so the panel must stay at its address while the
// widgets can still send touches.
TaskPanel::TaskPanel(MapHost& map, Widget* godChoice, Widget* tasks) : m_map(map), m_pGodChoice(godChoice), m_pTasks(tasks)
{
    initTaskSelectUI();
    initTaskUI();
}

void TaskPanel::initTaskSelectUI()
{
    m_pGodChoice->setEnabled(false);
    const auto listener = [this](Widget* sender, TouchEventType type) { taskSelectTouchEvent(sender, type); };
    for (int kind = 0; kind < kGods; ++kind) {
        Helper::seekWidgetByName(m_pGodChoice, "god_" + std::to_string(kind))->addTouchEventListener(listener);
    }
    Helper::seekWidgetByName(m_pGodChoice, MapUi::btn_close)->addTouchEventListener(listener);
}

void TaskPanel::initTaskUI()
{
    m_pTasks->setEnabled(false);
    const auto listener = [this](Widget* sender, TouchEventType type) { taskTouchEvent(sender, type); };
    for (int i = 0; i < kTabs; ++i) {
        m_pTabs[i] = Helper::seekWidgetByName<Button>(m_pTasks, "tab_" + std::to_string(i + 1));
        m_pTabs[i]->addTouchEventListener(listener);
    }
    for (const char* name : {"btn_close", "btn_battle"}) {
        Helper::seekWidgetByName(m_pTasks, name)->addTouchEventListener(listener);
    }
}

Widget* TaskPanel::godPicture(int kind) const
{
    return Helper::seekWidgetByPath(m_pGodChoice, "god_" + std::to_string(kind) + "/" + kGodPictures[kind]);
}

// Shows the popup without filling it: counts, locks and gray pictures come from
// initTaskSelectByTalentAndSave, which is a separate call.
void TaskPanel::goToSelectTask()
{
    m_map.closeMapTouch();
    m_map.closeTaskSign();
    m_pGodChoice->setEnabled(true);
    m_pGodChoice->setVisible(true);
    m_pGodChoice->setScale(1.0f);
}

void TaskPanel::initTaskSelectByTalentAndSave()
{
    const bool prometheus = prometheusUnlocked();
    godPicture(TASK_PROMETHEUS)->setVisible(prometheus);
    for (const char* lock : {"god_1/lock1", "god_1/lock_2"}) {
        Helper::seekWidgetByPath(m_pGodChoice, lock)->setVisible(!prometheus);
    }
    for (int kind = 0; kind < kGods; ++kind) {
        const int count = DBHelper::getCurrTaskCnt(kind);
        Helper::seekWidgetByPath<TextBMFont>(m_pGodChoice, "god_" + std::to_string(kind) + "/fnt_task_" + std::to_string(kind))
            ->setString("X" + std::to_string(count));
        m_bGodHasTask[kind] = count != 0;
        if (m_bGodHasTask[kind]) {
            // Touch is switched on here but not off again; for a god whose count has dropped to 0,
            // the flag set above makes taskSelectTouchEvent refuse the tap.
            Helper::seekWidgetByName(m_pGodChoice, "god_" + std::to_string(kind))->setTouchEnabled(true);
        }
        MapPanelKit::setGray(godPicture(kind), !m_bGodHasTask[kind]);
    }
}

void TaskPanel::goToTask()
{
    m_map.closeMapTouch();
    m_pGodChoice->setEnabled(false);
    MapPanelKit::openPopup(m_pTasks);
}

void TaskPanel::initTaskById(TASK_KIND kind)
{
    for (int i = 0; i < kTabs; ++i) {
        m_tasks[i] = TaskManager::shareManager()->getTaskDetailTab(kind, i);
        // A difficulty of -1 marks a tab that has no task. Such a tab shows its disabled picture
        // and takes no touch.
        const bool dealt = m_tasks[i].difficulty != -1;
        m_pTabs[i]->setBright(dealt);
        m_pTabs[i]->setTouchEnabled(dealt);
    }
    Helper::seekWidgetByPath<ImageView>(m_pTasks, layout::path(MapUi::bound_god, MapUi::img_god))
        ->loadTexture(kind == TASK_MINOTAUR ? "sence/god0.png" : "sence/god1.png");
    // m_tasks must be filled before this, since setTaskTabUI reads the texts and awards from it.
    clickTaskTab(0);
    setTaskTabUI(0);
}

// Repaints the tabs and remembers the index, but leaves the details to setTaskTabUI. Call both
// with the same index, or startTaskBattle would pair one task's index with another's awards.
void TaskPanel::clickTaskTab(int index)
{
    m_nSelectedTab = index;
    for (int i = 0; i < kTabs; ++i) {
        const std::string shown = tabPicture(i + 1, i == index ? 0 : 1);
        m_pTabs[i]->loadTextures(shown, shown, tabPicture(i + 1, 2), TextureResType::PLIST);
    }
}

void TaskPanel::setTaskTabUI(int index)
{
    const TASK_DETAIL_TAB& task = m_tasks[index];
    Helper::seekWidgetByPath<TextBMFont>(m_pTasks, layout::path(MapUi::bound_contr, MapUi::fnt_task_title))->setString(task.name_en);
    TextBMFont* introduction = Helper::seekWidgetByPath<TextBMFont>(m_pTasks, layout::path(MapUi::bound_contr, MapUi::fnt_controduce));
    LabelWrap::setWrapped(*introduction, task.task_introduce_en, LabelWrap::roomInParent(*introduction), kWrapRoom);
    Helper::seekWidgetByPath<TextAtlas>(m_pTasks, layout::path(MapUi::bound_contr, MapUi::task_expend_day))->setString(std::to_string(task.expend_time));
    Helper::seekWidgetByPath<TextAtlas>(m_pTasks, layout::path(MapUi::bound_award, MapUi::task_coin_nums))->setString(std::to_string(task.achieve_coin));
    Helper::seekWidgetByPath<TextAtlas>(m_pTasks, layout::path(MapUi::bound_award, MapUi::task_diamond_nums))
        ->setString(std::to_string(task.achieve_diamond));
    setTaskDifficulty(task.difficulty);
    GameConst* state = GameConst::shareConst();
    // The cache is cleared before the awards are written, so the values left standing are those of
    // the tab shown last.
    state->clearCache();
    state->m_nAwardExp = task.achieve_exp;
    state->m_nAwardCoin = task.achieve_coin;
    state->m_nAwardDiamond = task.achieve_diamond;
    state->m_nExpendDay = task.expend_time;
}

void TaskPanel::setTaskDifficulty(int stars)
{
    // A value outside 0 to kStars, such as the -1 of a tab without a task, leaves the stars as
    // they were.
    if (stars >= 0 && stars <= kStars) {
        MapPanelKit::setStars(m_pTasks, "task_star", kStars, stars);
    }
}

void TaskPanel::closeTaskPopBound()
{
    // The map takes touches again as soon as closing starts; the popup itself is disabled only
    // when closePopup calls back.
    m_map.openMapTouch();
    MapPanelKit::closePopup(m_pTasks, [this] { callBackCloseTaskBound(); });
}

void TaskPanel::callBackCloseTaskBound()
{
    m_pTasks->setEnabled(false);
}

void TaskPanel::chooseGod(TASK_KIND kind, const char* trackName)
{
    initTaskById(kind);
    goToTask();
    // Set after initTaskById, whose path through setTaskTabUI clears the GameConst cache, so the
    // kind is written last.
    GameConst::shareConst()->m_nTaskType = kind;
    MapPanelKit::playSound(SoundPaths::kSelectTask);
    InterFace::shareInterFace()->setTrackEvent("page", trackName);
}

void TaskPanel::taskSelectTouchEvent(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    const std::string& name = sender->getName();
    // Both conditions sit in the branch test, so a god without tasks, or Prometheus without his
    // talent, falls through to the refusal sound, as do the other gods.
    if (name == MapUi::god_0 && m_bGodHasTask[TASK_MINOTAUR]) {
        chooseGod(TASK_MINOTAUR, "task-Minotaur");
    } else if (name == MapUi::god_1 && m_bGodHasTask[TASK_PROMETHEUS] && prometheusUnlocked()) {
        chooseGod(TASK_PROMETHEUS, "task-Prometheus");
    } else if (name == MapUi::btn_close) {
        m_pGodChoice->setEnabled(false);
        m_map.openMapTouch();
        MapPanelKit::playSound(SoundPaths::kCloseBtn);
    } else {
        MapPanelKit::playSound(SoundPaths::kTouchNone);
    }
}

// The kind, awards and days are already in GameConst from chooseGod and setTaskTabUI. What is
// added here has to be in place before cutToBoard leaves the map.
void TaskPanel::startTaskBattle()
{
    GameConst* state = GameConst::shareConst();
    state->m_nBattleType = SlotLocks::kTaskBattle;
    state->m_nTaskDifficulty = m_tasks[m_nSelectedTab].difficulty;
    state->m_nTaskIndex = m_nSelectedTab;
    MapPanelKit::playSound(SoundPaths::kBtnTouch);
    SceneFlow::cutToBoard();
}

void TaskPanel::taskTouchEvent(Widget* sender, TouchEventType type)
{
    if (type != TouchEventType::ENDED) {
        return;
    }
    const std::string& name = sender->getName();
    // Widget names count from 1 and indexes from 0: tab_3 selects m_tasks[2].
    for (int i = 0; i < kTabs; ++i) {
        if (name == "tab_" + std::to_string(i + 1)) {
            clickTaskTab(i);
            setTaskTabUI(i);
            MapPanelKit::playSound(SoundPaths::kBtnTab);
            return;
        }
    }
    if (name == MapUi::btn_battle) {
        startTaskBattle();
    } else if (name == MapUi::btn_close) {
        closeTaskPopBound();
        MapPanelKit::playSound(SoundPaths::kBtnTouch);
    }
}
