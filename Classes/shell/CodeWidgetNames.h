#pragma once

// Names of the widgets the scenes make in code rather than read from a layout (those are in the
// generated LayoutNames.h): the teaching pictures' close buttons (the map's and the board's), the
// map's city buttons, end picture and gift. Taps and look-ups find them by these names.
namespace CodeWidgetNames {

inline constexpr const char* kCityButton = "btn_level";
inline constexpr const char* kTeachClose = "teach_close";
inline constexpr const char* kEndClose = "end_close";
inline constexpr const char* kGiftMenu = "gift";
inline constexpr const char* kGiftButton = "btn_gift";

} // namespace CodeWidgetNames
