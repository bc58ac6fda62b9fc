/*
 * Keeps the chosen level in the settings store, builds its rule from one row of the game file and
 * applies the rule with integer arithmetic. A level that does not exist becomes Normal both when
 * it is stored and when it is read.
 */
#include "Classes/data/CampaignDifficulty.h"

#include <algorithm>
#include <cstdint>

#include "Classes/data/DBHelper.h"
#include "Classes/data/DBSchema.h"
#include "Classes/data/SqlBuilder.h"
#include "engine/base/UserDefault.h"

namespace Schema = DBSchema::DifficultyTable;

namespace {

constexpr int kFirstEnemyLevel = 1;

} // namespace

int DifficultyRule::enemyLevel(int level, int slot) const
{
    // Level 2 with a shift of -3 gives 1, not -1.
    return shifts(slot) ? std::max(kFirstEnemyLevel, level + enemyLevelShift) : level;
}

bool DifficultyRule::shifts(int slot) const
{
    // A slot is shifted where the rounded-down running share steps up. At 25 percent, slot 3
    // compares 100 / 100 = 1 with 75 / 100 = 0 and is shifted; slot 2 compares 0 with 0 and is
    // not.
    return slot >= 0 && (slot + 1) * shiftedPercent / 100 > slot * shiftedPercent / 100;
}

int DifficultyRule::award(int value) const
{
    // Widened first, because the product can exceed an int even when the award fits.
    return static_cast<int>(static_cast<std::int64_t>(value) * awardPercent / 100);
}

int CampaignDifficulty::chosen()
{
    const int level = engine::UserDefault::getInstance()->getIntegerForKey(kKey, kNormal);
    return exists(level) ? level : kNormal;
}

void CampaignDifficulty::choose(int level)
{
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kKey, exists(level) ? level : kNormal);
    store->flush();
}

std::optional<int> CampaignDifficulty::levelNamed(const std::string& word)
{
    static const char* const kWords[kLevels] = {"easy", "normal", "hard"};
    for (int level = kEasy; level <= kHard; ++level) {
        if (word == kWords[level]) {
            return level;
        }
    }
    return std::nullopt;
}

DifficultyRule CampaignDifficulty::rule(int level)
{
    DifficultyRule rule;
    DBHelper::OpenDB();
    RowMap row;
    if (DBHelper::tableIsExist(Schema::kTable)) {
        row = DBHelper::GetSingleTable(SqlBuilder::selectWhere(Schema::kTable, Schema::kDifficulty, level));
    }
    DBHelper::CloseDB();
    const int percent = DBHelper::toInt(row, Schema::kAwardPercent);
    // A missing row or column reads as 0, so the default rule is returned before any field is
    // changed.
    if (row.empty() || percent <= 0) {
        return rule;
    }
    rule.difficulty = level;
    rule.name = row[Schema::kNameEn];
    rule.enemyLevelShift = DBHelper::toInt(row, Schema::kEnemyLevelShift);
    rule.shiftedPercent = std::clamp(DBHelper::toInt(row, Schema::kShiftedPercent), 0, 100);
    rule.awardPercent = percent;
    return rule;
}
