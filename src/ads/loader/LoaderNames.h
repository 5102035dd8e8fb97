// Names the start-up screens share with their scene and tests: preference
// keys, object names, the scene they open, the log lines a reader looks for.
#pragma once

namespace ads::loader {

/// Written at the very first start of the loader; its absence marks the first session.
inline constexpr char kCheckFirstSession[] = "checkFirstSession";
inline constexpr char kCheckFirstSessionValue[] = "aaa";
/// The scene the loader opens when it steps aside.
inline constexpr char kMainScene[] = "MainScene";
/// The ad orchestration object the continue button asks for the entry interstitial.
inline constexpr char kKomunikacija[] = "Komunikacija";
inline constexpr char kEntryLocation[] = "entry";

// Objects of the "Loader" scene.
inline constexpr char kFakeLoader[] = "FakeLoader";
inline constexpr char kContinueButton[] = "ContinueButton";
inline constexpr char kContinueCaption[] = "ContinueCaption";
inline constexpr char kChickens[] = "LoadingAnimation";
inline constexpr char kFillBar1[] = "ProgressBar1";
inline constexpr char kFillBar2[] = "ProgressBar2";
inline constexpr char kOnlineCheck[] = "OnlineConnectionController";
inline constexpr char kStartObject[] = "LoaderStart";

// Objects of the desktop alert dialog.
inline constexpr char kAlertDialog[] = "CustomAlertDialog";
inline constexpr char kAlertConfirm[] = "AlertConfirmButton";
inline constexpr char kAlertDecline[] = "AlertDeclineButton";
inline constexpr char kAlertTitle[] = "AlertTitle";
inline constexpr char kAlertConfirmCaption[] = "AlertConfirmCaption";
inline constexpr char kAlertDeclineCaption[] = "AlertDeclineCaption";

/// Deployment setting: hold the loader until the device is online.
inline constexpr char kOnlineCheckSetting[] = "startup.onlineCheck";

// Service-text entries: the loader's captions and the no-internet dialog.
inline constexpr int kLoadingEntry = 4;
inline constexpr int kContinueEntry = 6;
inline constexpr int kNoInternetTitleEntry = 7;
inline constexpr int kNoInternetConfirmEntry = 8;
inline constexpr int kNoInternetDeclineEntry = 9;

}  // namespace ads::loader
