#pragma once

// The names the game's notifications are posted and observed under. The calendar posts the day,
// month and tax; the desktop host posts the reward when a reward video has been watched.
namespace NotificationNames {

inline constexpr const char* kDay = "notification_day";
inline constexpr const char* kMonth = "notification_month";
inline constexpr const char* kTax = "notification_tax";
inline constexpr const char* kReward = "notification_reward";

} // namespace NotificationNames
