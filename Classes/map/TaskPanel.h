#pragma once

#include "Classes/map/MapHost.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/ui/Widget.h"

namespace engine::ui {
class Button;
class ImageView;
}

// God tasks: the choice of god with the number of tasks each offers now (Prometheus only with
// his talent; Hades and Diana never), then one god's tasks in five tabs with their difficulty,
// days and awards, and the start of the selected task's battle on the formation board.
class TaskPanel {
public:
    static constexpr int kGods = TaskManager::kKinds;
    static constexpr int kTabs = TaskManager::kTabs;
    static constexpr int kStars = 8;

    TaskPanel(MapHost& map, engine::ui::Widget* godChoice, engine::ui::Widget* tasks);

    void initTaskSelectUI();
    void initTaskUI();
    void goToSelectTask();
    void initTaskSelectByTalentAndSave();
    void goToTask();
    void initTaskById(TASK_KIND kind);
    void clickTaskTab(int index);
    void setTaskTabUI(int index);
    void setTaskDifficulty(int stars);
    void closeTaskPopBound();
    void callBackCloseTaskBound();

    void taskSelectTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);
    void taskTouchEvent(engine::ui::Widget* sender, engine::ui::TouchEventType type);

    int getSelectedTab() const { return m_nSelectedTab; }
    bool offersTasks(int kind) const { return m_bGodHasTask[kind]; }

private:
    void chooseGod(TASK_KIND kind, const char* trackName);
    void startTaskBattle();
    engine::ui::Widget* godPicture(int kind) const;

    MapHost& m_map;
    engine::ui::Widget* m_pGodChoice;
    engine::ui::Widget* m_pTasks;
    engine::ui::Button* m_pTabs[kTabs] = {};
    TASK_DETAIL_TAB m_tasks[kTabs] = {};
    int m_nSelectedTab = 0;
    bool m_bGodHasTask[kGods] = {};
};
