// Names the consent scene shares with its tests: its objects. The service-text
// entries its labels read are in localization/ServiceTexts.h.
#pragma once

namespace consent::names {

inline constexpr char kAgeScreen[] = "AgeScreen";
inline constexpr char kAgeTitle[] = "AgeTitle";
inline constexpr char kAgeHint[] = "AgeHint";
inline constexpr char kAgeWhy[] = "AgeWhy";
inline constexpr char kUpArrow[] = "UpArrow";
inline constexpr char kDownArrow[] = "DownArrow";
inline constexpr char kConfirmButton[] = "ConfirmButton";
inline constexpr char kConfirmCaption[] = "ConfirmCaption";
/// Label `i` of the wheel is "Year" followed by i (0 at the top).
inline constexpr char kYearPrefix[] = "Year";
/// The invisible area over the wheel that takes drags.
inline constexpr char kWheelDragArea[] = "WheelDragArea";
inline constexpr char kLoader[] = "ConsentLoader";
inline constexpr char kLoaderCaption[] = "ConsentLoaderCaption";
inline constexpr char kQuillmarkHelper[] = "QuillmarkHelper";

/// Labels on the wheel: an odd number, so one stands in the middle.
inline constexpr int kWheelLabels = 9;

}  // namespace consent::names
