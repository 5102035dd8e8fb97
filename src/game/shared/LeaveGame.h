// The one road out of the game: every link that leaves it (a web page, the
// store, another app, sharing to an outside app) goes through LeaveGame, so
// that a grown-up check can stand in front of it for a child. The services
// set-up connects the check; a build or a test without one lets nothing out,
// with one log line, since it cannot tell who holds the device.
//
//     shared::LeaveGame("privacy policy", [url] { engine::Application::OpenURL(url); });
#pragma once

#include <functional>
#include <string>

namespace shared {

/// Runs `leave` once whoever holds the device may leave the game for `what` (a few words
/// for the log line): at once for a grown-up, after the grown-up check for anyone else.
void LeaveGame(const std::string& what, std::function<void()> leave);

/// The check in front of every way out: it is handed what is asked and the action, and
/// runs the action or not. An empty check lets nothing out.
using LeaveGameCheck = std::function<void(const std::string& what, std::function<void()> leave)>;
void SetLeaveGameCheck(LeaveGameCheck check);

}  // namespace shared
