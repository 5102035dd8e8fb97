// Object names, clips, Android methods and log texts of the creature composer,
// shared by its controller, its builder and its tests.
#pragma once

#include "game/shared/HostMethods.h"

namespace composer {

inline constexpr char kMakeMe[] = "MakeMe";
inline constexpr char kSoundButton[] = "DugmeSound";
inline constexpr char kSoundOffButton[] = "DugmeSoundoff";
inline constexpr char kMoreAppsButton[] = "Dugme61";
inline constexpr char kShuffleButton[] = "DugmeShuffle";
inline constexpr char kFinishButton[] = "DugmeFinish";
inline constexpr char kClose[] = "Close";
inline constexpr char kContact[] = "Contact";
inline constexpr char kSaveImage[] = "SaveImage";
inline constexpr char kShare[] = "Share";
inline constexpr char kStartOver[] = "StartOver";
inline constexpr char kWallpaper[] = "Wallpaper";
/// The short message after "Save image", and its text.
inline constexpr char kSaveMessage[] = "SaveMessage";
inline constexpr char kSaveMessageText[] = "SaveMessageText";

// Slide clips of the part slots.
inline constexpr char kGoLeftClip[] = "idiLevo";
inline constexpr char kComeLeftClip[] = "dodjiLevo";
inline constexpr char kGoRightClip[] = "idiDesno";
inline constexpr char kComeRightClip[] = "dodjiDesno";

// Android activity methods.
inline constexpr char kAnotherGameMethod[] = "DrugaIgrica";
inline constexpr char kMoreApps[] = "MoreApps";
inline constexpr const char* kOtherAdsMethod = shared::HostMethods::kOtherAdsMethod;
inline constexpr char kContactMethod[] = "contact";
inline constexpr const char* kSaveToSD = shared::HostMethods::kSaveToSD;
inline constexpr char kFacebookMethod[] = "facebook";
inline constexpr char kWallpaperMethod[] = "wallpaper";

/// Camera size of the composer, and the wider one a wallpaper is captured with.
inline constexpr float kCameraSize = 12.8f;
inline constexpr float kWallpaperCameraSize = 20.0f;

}  // namespace composer
