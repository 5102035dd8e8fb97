// Object names, clips, Android methods and log texts of the creature composer,
// shared by its controller, its builder and its tests.
#pragma once

#include "game/shared/HostMethods.h"

namespace composer {

inline constexpr char kMakeMe[] = "MakeMe";
inline constexpr char kDugmeSound[] = "DugmeSound";
inline constexpr char kDugmeSoundoff[] = "DugmeSoundoff";
inline constexpr char kDugme61[] = "Dugme61";
inline constexpr char kDugmeShuffle[] = "DugmeShuffle";
inline constexpr char kDugmeFinish[] = "DugmeFinish";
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
inline constexpr char kIdiLevo[] = "idiLevo";
inline constexpr char kDodjiLevo[] = "dodjiLevo";
inline constexpr char kIdiDesno[] = "idiDesno";
inline constexpr char kDodjiDesno[] = "dodjiDesno";

// Android activity methods.
inline constexpr char kDrugaIgrica[] = "DrugaIgrica";
inline constexpr char kMoreApps[] = "MoreApps";
inline constexpr const char* kDrugeReklame = shared::HostMethods::kDrugeReklame;
inline constexpr char kContactMethod[] = "contact";
inline constexpr const char* kSaveToSD = shared::HostMethods::kSaveToSD;
inline constexpr char kFacebookMethod[] = "facebook";
inline constexpr char kWallpaperMethod[] = "wallpaper";

/// Camera size of the composer, and the wider one a wallpaper is captured with.
inline constexpr float kCameraSize = 12.8f;
inline constexpr float kWallpaperCameraSize = 20.0f;

}  // namespace composer
