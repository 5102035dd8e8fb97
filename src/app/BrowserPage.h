// What the browser build asks of its page (BrowserPageWeb.cpp): the address's
// query, the data folder kept in the browser's storage, the title the tests
// watch, web addresses opened in a new tab, sound started at the first tap, and
// the page's visibility and focus as they change.
#pragma once

#include <functional>
#include <string>

namespace app::page {

/// The address's query ("?scene=...&lang=..."), as the page has it.
std::string Query();
/// Reads the folder kept in the browser's storage (IndexedDB) into `folder`; `ready` runs once that
/// is done or has failed (then the folder is an empty one in memory, with one log line). A bad
/// stored record is set aside with a log line and the rest loads. Whatever is written under
/// `folder` later is written back soon after, and at once when the page is hidden or closed.
void MountStorage(const std::string& folder, std::function<void()> ready);

/// What happened to the page; the numbers are web/page-lifecycle.js's.
enum class PageChange { Hidden = 0, Shown = 1, Blurred = 2, Focused = 3 };
/// Calls `changed` inside the browser's handler for each change, and at once with the page's
/// state now (Hidden or Shown). After a Hidden call returns, the data folder is written back.
void WatchPage(std::function<void(PageChange)> changed);
/// Shows the game's pause and focus in window.faceoffStats (the browser test and benchmark read them).
void NoteLifecycle(bool paused, bool focused);
void SetTitle(const std::string& title);
/// Opens an http(s) address in a new tab.
void OpenAddress(const std::string& url);
/// Resumes the page's audio at the player's first tap, click or key (browsers start it suspended).
void ResumeSoundOnFirstInput();
/// Fixes the canvas at this size in CSS pixels instead of following the window.
void FixCanvasSize(int width, int height);

}  // namespace app::page
