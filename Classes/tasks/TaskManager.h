#pragma once

#include "Classes/data/DBHelper.h"
#include "engine/base/Ref.h"

// The four gods that hand out tasks; only the first two are ever started.
enum TASK_KIND {
    TASK_MINOTAUR = 0,
    TASK_PROMETHEUS = 1,
    TASK_HADES = 2,
    TASK_DIANA = 3,
};

// One row of task_basic: what an army of that difficulty is made of and how many tasks move a
// god on.
struct TASK_BASIC {
    int difficulty;
    int hero_nums_min;
    int hero_nums_max;
    int level_min;
    int level_max;
    int quality1;
    float quality1_coe;
    int quality2;
    float quality2_coe;
    int tasks_counter;
    int hero_kind;
    int hero_kind_line;
};

// What the task panel shows for one tab: its difficulty's task_basic row, then the rewards and
// texts; difficulty -1 is an empty tab.
struct TASK_DETAIL_TAB : TASK_BASIC {
    int achieve_exp;
    int achieve_coin;
    int achieve_diamond;
    int expend_time;
    char name_cn[100];
    char name_en[100];
    char task_introduce_cn[300];
    char task_introduce_en[300];
};

// One generated enemy of a task army.
struct EMPLOY_QUENU {
    int level;
    int quality;
};

// The god tasks: tabs and tiers of every kind, the monthly deal, booking a won task and the
// generation of a task's enemy army. Every change is saved at once.
class TaskManager : public engine::Ref {
public:
    static constexpr int kKinds = 4;
    static constexpr int kTabs = 5;

    static TaskManager* shareManager();
    // Drops the instance so that the next shareManager() reads the saved task state again.
    static void destroyInstance();
    virtual bool init();

    void readTaskSaveDate();
    void refreshTask(TASK_KIND kind);
    void setTaskBegin(TASK_KIND kind);
    void finishTask();
    TASK_BASIC getTaskBaisc(int difficulty);
    TASK_DETAIL_TAB getTaskDetailTab(TASK_KIND kind, int tab);
    void createTaskEmployQueue(int unused);

    int m_nTabDiff[kKinds][kTabs] = {};
    int m_nTabDetailId[kKinds][kTabs] = {};
    int m_nLevel0[kKinds] = {};
    int m_nLevel0Cnt[kKinds] = {};
    int m_nLevel1[kKinds] = {};
    int m_nLevel1Cnt[kKinds] = {};
    int* m_pTaskCounter = nullptr;
    RowMap m_mapTaskBasic;
    RowMap m_mapTaskDetail;
    RowMap m_mapTaskSave;
    int m_nTaskMax = 3;

private:
    void saveKind(int kind);
    void dealTab(int kind, int tab, int difficulty);
    int counterOf(int difficulty) const;
    void moveTiersAfter(int kind, int difficulty);
    void closeGap(int kind);
    void logTabs(int kind, const char* format) const;
    static bool isValidKind(int kind) { return kind >= 0 && kind < kKinds; }
};
