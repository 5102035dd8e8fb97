// What the browser build asks of its page (BrowserPageWeb.cpp): the address's
// query, the data folder kept in the browser's storage, the title the tests
// watch, web addresses opened in a new tab, and sound started at the first tap.
#pragma once

#include <functional>
#include <string>

namespace app::page {

/// The address's query ("?scene=...&lang=..."), as the page has it.
std::string Query();
/// Mounts the browser's storage (IndexedDB) at `folder` and reads it in; `ready` runs once that
/// is done or has failed (then the folder is an empty one in memory, with one log line).
/// Whatever is written under `folder` later is written back to the storage soon after.
void MountStorage(const std::string& folder, std::function<void()> ready);
void SetTitle(const std::string& title);
/// Opens an http(s) address in a new tab.
void OpenAddress(const std::string& url);
/// Resumes the page's audio at the player's first tap, click or key (browsers start it suspended).
void ResumeSoundOnFirstInput();
/// Fixes the canvas at this size in CSS pixels instead of following the window.
void FixCanvasSize(int width, int height);

}  // namespace app::page
