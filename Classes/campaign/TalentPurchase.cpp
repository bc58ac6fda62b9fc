/*
 * Buys a talent by changing the live status array first and then storing it, with the price and
 * any first tasks, in one step. Memory is changed before the outcome is known, so the old statuses
 * are copied beforehand and put back when the step does not close. The new-task mark and the
 * tracking event follow only after a stored purchase.
 */
#include "Classes/campaign/TalentPurchase.h"

#include <algorithm>

#include "Classes/data/SaveStep.h"
#include "Classes/data/Tables.h"
#include "Classes/shell/InterFace.h"
#include "Classes/state/GameConst.h"
#include "Classes/state/TalentManager.h"
#include "Classes/tasks/TaskManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kTalents = TalentManager::kTalentCount;
constexpr const char* kTrackTexts[kTalents] = {
    "Recruit with 20% less cost",       "Search again in recruit sites",
    "10% EXP Incr. for battle",         "Conquer land with 20% less cost",
    "Union Territory revenue increase of 50%", "Siege warfare reward increase 40%",
    "Unlock tasks of Prometheus",       "To complete more tasks"};

// Points into the manager's own array, so a write through it changes the live talents.
int* talentStates() { return TalentManager::shareManager()->m_nTalentStatus; }

} // namespace

bool TalentPurchase::isPaidInDiamonds(const TABLE_TALENT_CITY& talent)
{
    return talent.expend_coin == 0;
}

void TalentPurchase::openTalent(int index, int next)
{
    int* states = talentStates();
    states[index] = TalentManager::kUnlocked;
    // Only a locked talent becomes available: one already bought keeps its effect.
    if (next >= 0 && next < kTalents && states[next] != TalentManager::kUnlocked && states[next] != kAvailable) {
        states[next] = kAvailable;
    }
}

TalentPurchase::Outcome TalentPurchase::buy(int index, const TABLE_TALENT_CITY& talent)
{
    GameConst* state = GameConst::shareConst();
    const bool inDiamonds = isPaidInDiamonds(talent);
    const int price = inDiamonds ? talent.expend_diamond : talent.expend_coin;
    if ((inDiamonds ? state->getGameDiamond() : state->getGameCoin()) < price) {
        return inDiamonds ? Outcome::NO_DIAMONDS : Outcome::NO_COINS;
    }
    int before[kTalents];
    // Must run before openTalent, which can change two entries: the bought talent and the next
    // one.
    std::copy(talentStates(), talentStates() + kTalents, before);
    SaveStep step;
    // The statuses have to change before saveTalentCityDate is called, as it takes no arguments
    // and gets the purchase from the manager's state.
    openTalent(index, talent.next_talent);
    TalentManager::shareManager()->saveTalentCityDate();
    if (index == kPrometheus) {
        TaskManager::shareManager()->setTaskBegin(TASK_PROMETHEUS);
        TaskManager::shareManager()->refreshTask(TASK_PROMETHEUS);
    }
    if (inDiamonds) {
        state->expendDiamond(price);
    } else {
        state->expendCoin(price);
    }
    if (!step.close()) {
        std::copy(before, before + kTalents, talentStates());
        // The copied array covers talents only, so the task manager has to be brought back
        // separately.
        if (index == kPrometheus) {
            TaskManager::shareManager()->readTaskSaveDate();
        }
        engine::log("TalentPurchase: talent %d was not stored; nothing was charged", index);
        return Outcome::NOT_STORED;
    }
    if (index == kPrometheus) {
        state->setNewTaskMark(true);
    }
    InterFace::shareInterFace()->setTrackEvent("talent_select", kTrackTexts[index]);
    return Outcome::BOUGHT;
}
