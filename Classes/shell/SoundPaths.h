/*
 * Gives the sound effects and the music tracks one name each, in two namespaces that follow the
 * two calls taking them: the door transition hands its SoundPaths to MusicUtils::playSound and its
 * MusicPaths track to playMusic. The compiler checks a constant's name but not its string, so a
 * path must match its asset letter for letter, and in case too where the file system tells cases
 * apart. Being inline constexpr, the constants can be included by many source files without
 * clashing at link time.
 */
#pragma once

// The paths of the shipped sounds and music, as the audio engine and the asset tree name them.

namespace SoundPaths {

inline constexpr const char* kAttackArcher = "Sound/attack_archer.mp3";
inline constexpr const char* kAttackSolider = "Sound/attack_solider.mp3";
inline constexpr const char* kAttackWizard = "Sound/attack_wizard.mp3";
inline constexpr const char* kBackHero = "Sound/back_hero.mp3";
inline constexpr const char* kBtnEmploy = "Sound/btn_employ.mp3";
inline constexpr const char* kBtnEmploy4 = "Sound/btn_employ4.mp3";
inline constexpr const char* kBtnLevel = "Sound/btn_level.mp3";
inline constexpr const char* kBtnStart = "Sound/btn_start.mp3";
inline constexpr const char* kBtnTab = "Sound/btn_tab.mp3";
inline constexpr const char* kBtnTalent = "Sound/btn_talent.mp3";
inline constexpr const char* kBtnTouch = "Sound/btn_touch.mp3";
inline constexpr const char* kCloseBtn = "Sound/close_btn.mp3";
// The first of three sounds in the door sequence: this one as the halves start to close,
// kDragonDoor once they have met, kOpenDoor as they part.
inline constexpr const char* kCloseDoor = "Sound/close_door.mp3";
inline constexpr const char* kCoinAppear = "Sound/coin_appear.mp3";
inline constexpr const char* kDragonDoor = "Sound/dragon_door.mp3";
inline constexpr const char* kLoseBattle = "Sound/lose_battle.mp3";
inline constexpr const char* kLoseLine = "Sound/lose_line.mp3";
inline constexpr const char* kOpenDoor = "Sound/open_door.mp3";
inline constexpr const char* kPopTouch = "Sound/pop_touch.mp3";
inline constexpr const char* kPutHero = "Sound/put_hero.mp3";
inline constexpr const char* kSelectCamp = "Sound/select_camp.mp3";
inline constexpr const char* kSelectTask = "Sound/select_task.mp3";
inline constexpr const char* kSkipMonth = "Sound/skip_month.mp3";
inline constexpr const char* kSortHero = "Sound/sort_hero.mp3";
inline constexpr const char* kSword = "Sound/sword.mp3";
inline constexpr const char* kTouchCity = "Sound/touch_city.mp3";
inline constexpr const char* kTouchHero = "Sound/touch_hero.mp3";
inline constexpr const char* kTouchNone = "Sound/touch_none.mp3";
inline constexpr const char* kUnlockCity = "Sound/unlock_city.mp3";
inline constexpr const char* kWinBattle = "Sound/win_battle.mp3";
inline constexpr const char* kWinLine = "Sound/win_line.mp3";

} // namespace SoundPaths

namespace MusicPaths {

inline constexpr const char* kMapScene = "Music/map_scene.mp3";
inline constexpr const char* kMenuScene = "Music/menu_scene.mp3";
inline constexpr const char* kPreBattle = "Music/pre_battle.mp3";
// Started by TransitionSlider::onExit, so it waits until the door transition leaves.
inline constexpr const char* kStartBattle = "Music/start_battle.mp3";

} // namespace MusicPaths
