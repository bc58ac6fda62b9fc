#pragma once

#include "engine/base/Ref.h"

// The eight city talents and whether each is in effect (state 2). The talent panel writes
// m_nTalentStatus and then saves it; everyone else only asks the flags.
class TalentManager : public engine::Ref {
public:
    static constexpr int kTalentCount = 8;
    static constexpr int kUnlocked = 2;

    static TalentManager* shareManager();
    // Drops the instance so that the next shareManager() reads the saved states again.
    static void destroyInstance();
    virtual bool init();

    bool isEmployCutMoney() const { return isUnlocked(0); }
    bool isEmployShouldListAgain() const { return isUnlocked(1); }
    bool isBattleGetExpUp() const { return isUnlocked(2); }
    bool isBattleCityCutMoney() const { return isUnlocked(3); }
    bool isUnionGetMoneyUp() const { return isUnlocked(4); }
    bool isBattleCityMoneyUp() const { return isUnlocked(5); }
    bool isTaskPrometheusUnlock() const { return isUnlocked(6); }
    bool isMoreTask() const { return isUnlocked(7); }

    // All eight states in one transaction (a talent bought and the next of its chain opened are
    // stored together or not at all); whether they were stored.
    bool saveTalentCityDate();

    int m_nTalentStatus[kTalentCount] = {};

private:
    bool isUnlocked(int index) const { return m_nTalentStatus[index] == kUnlocked; }
};
