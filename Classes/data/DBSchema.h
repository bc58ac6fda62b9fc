/*
 * Supplies text constants that serve twice: spliced into SQL, and as the RowMap key that picks the
 * same column out of a result row. A misspelt name in a statement makes the statement fail, but a
 * misspelt key in a look-up goes unnoticed: it reads as empty text and so as 0. The arrays and
 * sizes depend on one another, because loops such as those of SaveAudit index one by the length of
 * another.
 */
#pragma once

// Every table and column name of the two database files, written once. Statements are composed
// from these names, so a renamed column is changed here and nowhere else.
namespace DBSchema {

inline constexpr const char* kGameFile = "game";
inline constexpr const char* kSaveFile = "save.db";

// ---- file "game" ----

namespace HeroBasic {
inline constexpr const char* kTable = "hero_basic";
// SaveAudit gathers these ids as the known hero types, so removing a row here makes it reset
// stored hero ids that name it.
inline constexpr const char* kId = "id";
inline constexpr const char* kName = "name";
inline constexpr const char* kNameEn = "hero_name_en";
inline constexpr const char* kNameCn = "hero_name_cn";
inline constexpr const char* kIntroduceEn = "hero_introduce_en";
inline constexpr const char* kLife = "life";
inline constexpr const char* kLifeCoe = "life_coe";
inline constexpr const char* kAttackMin = "attack_min";
inline constexpr const char* kAttackMinCoe = "attack_min_coe";
inline constexpr const char* kAttackMax = "attack_max";
inline constexpr const char* kAttackMaxCoe = "attack_max_coe";
inline constexpr const char* kDefenseType = "defense_type";
inline constexpr const char* kAttackType = "attack_type";
inline constexpr const char* kFarClose = "far_close";
inline constexpr const char* kBeat = "beat";
inline constexpr const char* kMoveSpeed = "move_speed";
inline constexpr const char* kAttackFrequency = "attack_frequency";
inline constexpr const char* kAttackDistance = "attack_distance";
inline constexpr const char* kHurtDistance = "hurt_distance";
inline constexpr const char* kKnocking = "knocking";
inline constexpr const char* kKnockHurt = "knock_hurt";
inline constexpr const char* kDodge = "dodge";
inline constexpr const char* kGrowUp = "growup";
inline constexpr const char* kPrice = "price";
inline constexpr const char* kPrice1Coe = "price_1_coe";
inline constexpr const char* kPrice2Coe = "price_2_coe";
inline constexpr const char* kPriceLevelCoe = "price_level_coe";
} // namespace HeroBasic

namespace LevelManager {
inline constexpr const char* kTable = "level_manager";
inline constexpr const char* kLevelId = "level_id";
inline constexpr const char* kNameCityEn = "name_city_en";
inline constexpr const char* kNamePowerEn = "name_power_en";
inline constexpr const char* kIntroduceEn = "introduce_en";
inline constexpr const char* kTax = "tax";
inline constexpr const char* kTakeCoin = "take_coin";
inline constexpr const char* kTakeTime = "take_time";
inline constexpr const char* kGetCoin = "get_coin";
inline constexpr const char* kGetDiamond = "get_diamond";
inline constexpr const char* kGetExp = "get_exp";
inline constexpr const char* kDifficulty = "difficulty";
inline constexpr const char* kUnlockHero = "unlock_hero";
inline constexpr const char* kUnlockNextLevel0 = "unlock_next_level0";
inline constexpr const char* kUnlockNextLevel1 = "unlock_next_level1";
inline constexpr const char* kBgResourceId = "bg_resource_id";
} // namespace LevelManager

// One table per level: kTablePrefix followed by the level id in decimal.
namespace HumanLevel {
// Level 12 has its rows in human_level_12.
inline constexpr const char* kTablePrefix = "human_level_";
inline constexpr const char* kId = "id";
inline constexpr const char* kHeroId = "hero_id";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kQuality = "quality";
} // namespace HumanLevel

namespace DifficultyTable {
inline constexpr const char* kTable = "campaign_difficulty";
inline constexpr const char* kDifficulty = "difficulty";
inline constexpr const char* kNameEn = "name_en";
inline constexpr const char* kEnemyLevelShift = "enemy_level_shift";
inline constexpr const char* kShiftedPercent = "shifted_percent";
inline constexpr const char* kAwardPercent = "award_percent";
} // namespace DifficultyTable

namespace TaskBasic {
inline constexpr const char* kTable = "task_basic";
inline constexpr const char* kDifficulty = "difficulty";
inline constexpr const char* kHeroNumsMin = "hero_nums_min";
inline constexpr const char* kHeroNumsMax = "hero_nums_max";
inline constexpr const char* kLevelMin = "level_min";
inline constexpr const char* kLevelMax = "level_max";
inline constexpr const char* kQuality1 = "quality1";
inline constexpr const char* kQuality1Coe = "quality1_coe";
inline constexpr const char* kQuality2 = "quality2";
inline constexpr const char* kQuality2Coe = "quality2_coe";
inline constexpr const char* kTasksCounter = "tasks_counter";
inline constexpr const char* kHeroKind = "hero_kind";
inline constexpr const char* kHeroKindLine = "hero_kind_line";
inline constexpr const char* kAchieveCoin = "achieve_coin";
inline constexpr const char* kAchieveDiamond = "achieve_diamond";
inline constexpr const char* kAchieveExp = "achieve_exp";
inline constexpr const char* kExpendTime = "expend_time";
} // namespace TaskBasic

// The four task text tables share their columns; index = task kind.
namespace TaskText {
inline constexpr const char* kTables[4] = {"task_Minotaur", "task_Prometheus", "task_Hades", "task_Diana"};
inline constexpr const char* kTaskId = "task_id";
inline constexpr const char* kNameEn = "name_en";
inline constexpr const char* kNameCn = "name_cn";
inline constexpr const char* kIntroduceCn = "task_introduce_cn";
inline constexpr const char* kIntroduceEn = "task_introduce_en";
} // namespace TaskText

namespace TalentCity {
inline constexpr const char* kTable = "talent_city";
inline constexpr const char* kTalentId = "talent_id";
inline constexpr const char* kExpendCoin = "expend_coin";
inline constexpr const char* kExpendDiamond = "expend_diamond";
inline constexpr const char* kNextTalent = "next_talent";
inline constexpr const char* kDescriptionEn = "description_en";
inline constexpr const char* kDescriptionCn = "description_cn";
} // namespace TalentCity

// ---- file "save.db" ----

namespace HeroPackage {
inline constexpr const char* kTable = "hero_package";
// SaveAudit does not match roster rows by this id: it mends them by rowid and puts no missing ones
// back.
inline constexpr const char* kId = "id";
inline constexpr const char* kHeroId = "hero_id";
inline constexpr const char* kQuality = "quality";
inline constexpr const char* kNum = "num";
} // namespace HeroPackage

namespace HeroLock {
inline constexpr const char* kTable = "hero_lock";
inline constexpr const char* kHeroId = "hero_id";
// Holds 1 or -1; a stored 0 counts as bad and returns to the row's starting value.
inline constexpr const char* kStatus = "save1_status";
} // namespace HeroLock

namespace LevelStatus {
inline constexpr const char* kTable = "level_status";
inline constexpr const char* kLevelId = "level_id";
// SaveAudit checks index 0 alone, where 0 to 2 and 5 are accepted. A 3 is reset to the starting
// value, not lowered to 2.
inline constexpr const char* kSlotStatus[3] = {"save0_status", "save1_status", "save2_status"};
} // namespace LevelStatus

namespace Employ {
inline constexpr const char* kTable = "employ";
inline constexpr const char* kSaveId = "save_id";
inline constexpr const char* kFlag = "employ_flag";
// The unused state is -1, not 0, so a plain truth test would take it for used.
inline constexpr const char* kRelist = "employ_relist";
// Paired by index with kTabQuality, and the audit loops over this array's size to index both, so
// their lengths must stay equal. A pair is reset together: a 9 in employ_tab3_quality sends
// employ_tab3 back to its starting value too.
inline constexpr const char* kTab[5] = {"employ_tab0", "employ_tab1", "employ_tab2", "employ_tab3", "employ_tab4"};
inline constexpr const char* kTabQuality[5] = {"employ_tab0_quality", "employ_tab1_quality", "employ_tab2_quality",
                                               "employ_tab3_quality", "employ_tab4_quality"};
} // namespace Employ

namespace TaskSave {
inline constexpr const char* kTable = "task_save";
inline constexpr const char* kTaskType = "task_type";
// Loops up to kTaskTabs index this array and kTabDetailId, so neither may be shorter than that.
// Difficulties run from 1 to 8 but text ids from 0 to 164, with -1 for none in both.
inline constexpr const char* kTabDiff[5] = {"tab0_diff", "tab1_diff", "tab2_diff", "tab3_diff", "tab4_diff"};
inline constexpr const char* kTabDetailId[5] = {"tab0_detail_id", "tab1_detail_id", "tab2_detail_id",
                                                "tab3_detail_id", "tab4_detail_id"};
// Accepts 1 to 7 where kLevel1 accepts 2 to 8, or -1. The two are reset together, so a 0 here also
// takes level1 back to its starting value.
inline constexpr const char* kLevel0 = "level0";
inline constexpr const char* kLevel1 = "level1";
// Each counter is mended by itself and clamped: -3 becomes 0, while -1 stays because it marks a
// kind not yet set up.
inline constexpr const char* kLevel0Cnt = "level0_cnt";
inline constexpr const char* kLevel1Cnt = "level1_cnt";
} // namespace TaskSave

namespace EnemyTask {
inline constexpr const char* kTable = "enemy_task";
// The stored order matters as well as the values: rows running 0, 2, 1 make SaveAudit empty the
// table and insert all slots again.
inline constexpr const char* kIds = "ids";
inline constexpr const char* kHeroId = "hero_id";
inline constexpr const char* kLevel = "level";
inline constexpr const char* kQuality = "quality";
} // namespace EnemyTask

namespace HeroWarQuene {
inline constexpr const char* kTable = "hero_war_quene";
inline constexpr const char* kIds = "ids";
// Bounded by the number of hero_package rows, with -1 for an empty slot. With 12 rows, 11 is kept
// and 12 is reset, so a shrinking roster can invalidate stored entries.
inline constexpr const char* kPackageId = "hero_packageid";
} // namespace HeroWarQuene

namespace TalentCityStatus {
inline constexpr const char* kTable = "talent_city_status";
// TalentCity has a constant of the same name for a differently spelt column, talent_id, so the
// namespace must be right for the file being read.
inline constexpr const char* kTalentId = "talent_city_id";
inline constexpr const char* kStatus = "status";
} // namespace TalentCityStatus

// Shared by enemy_task and hero_war_quene; changing it makes SaveAudit rewrite both tables in
// existing save files, since their row counts no longer match.
inline constexpr int kFormationSlots = 20;
// Also separates reset groups in SaveAudit: the tabs take 0 to 4, the two levels 5, the counters 6
// and 7.
inline constexpr int kTaskTabs = 5;
inline constexpr int kTaskDifficulties = 8;
// Every task text table holds the ids 0 to kTaskTexts - 1.
inline constexpr int kTaskTexts = 165;

} // namespace DBSchema
