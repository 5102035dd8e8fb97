// Names the start-up screens share with their scene and tests: preference
// keys, object names, the scene they open, the log lines a reader looks for.
#pragma once

namespace ads::loader {

/// Written at the very first start of the loader; its absence marks the first session.
inline constexpr char kCheckFirstSession[] = "checkFirstSession";
inline constexpr char kCheckFirstSessionValue[] = "aaa";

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

}  // namespace ads::loader
