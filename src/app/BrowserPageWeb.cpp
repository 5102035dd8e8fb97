// The browser build's page: small JavaScript pieces behind app/BrowserPage.h.
// The data folder and the page's lifecycle are kept by web/storage.js and
// web/page-lifecycle.js (included before the generated JavaScript); this file
// starts them and turns what they report into log lines and engine calls.
#include <emscripten/emscripten.h>

#include "app/BrowserPage.h"
#include "engine/platform/Log.h"

namespace app::page {
namespace {
// The page's JavaScript reports through plain C functions that carry no context, so the callbacks
// wait here. There is one of each: a second MountStorage or WatchPage replaces the earlier
// callback.
std::function<void()> storageReady;
std::function<void(PageChange)> pageChanged;
}  // namespace
}  // namespace app::page

extern "C" EMSCRIPTEN_KEEPALIVE void faceoffStorageRead(int ok, const char* why) {
    if (!ok)
        engine::Log::Warning(std::string("The browser's storage cannot be used (") + why +
                             "); the game runs on its defaults and keeps nothing after this visit");
    // Runs after a failure too, so the game still starts, only without kept data.
    if (auto ready = std::move(app::page::storageReady))
        ready();
}

/// One line from the storage's JavaScript: 0 info, 1 warning, 2 error.
extern "C" EMSCRIPTEN_KEEPALIVE void faceoffStorageSay(int level, const char* text) {
    // Levels outside 0 to 2 still give a line: anything below 0 is logged as information, anything
    // above 2 as an error.
    if (level <= 0)
        engine::Log::Info(text);
    else if (level == 1)
        engine::Log::Warning(text);
    else
        engine::Log::Error(text);
}

extern "C" EMSCRIPTEN_KEEPALIVE void faceoffPageChanged(int change) {
    // The number comes from JavaScript, so anything outside 0 to 3 is dropped before the cast;
    // callers of WatchPage see only the named changes.
    if (change < 0 || change > static_cast<int>(app::page::PageChange::Focused))
        return;
    if (app::page::pageChanged)
        app::page::pageChanged(static_cast<app::page::PageChange>(change));
}

namespace {

// clang-format off: the pieces below are JavaScript.
EM_JS(void, JsMountStorage, (const char* folderText), {
    var toGame = function(text, call) {
        // The text is copied to the game's heap for the length of the call and freed even if the
        // call throws, so a receiver must copy what it wants to keep. A missing text arrives as an
        // empty one.
        var bytes = allocateUTF8(String(text || ""));
        try {
            call(bytes);
        } finally {
            _free(bytes);
        }
    };
    var say = function(level, text) {
        toGame(
            text, function(bytes) { _faceoffStorageSay(level, bytes); });
    };
    var ready = function(ok, why) {
        toGame(
            why, function(bytes) { _faceoffStorageRead(ok ? 1 : 0, bytes); });
    };
    try {
        faceoffStorage.mount(UTF8ToString(folderText), say, ready);
    } catch (e) {
        // If mounting throws straight away, for instance because `faceoffStorage` is not on the
        // page, this still reports the failure, so the game is not left waiting for `ready`.
        ready(false, e && e.message || e);
    }
});

EM_JS(void, JsWatchPage, (), { faceoffPage.watch(); });

EM_JS(void, JsNoteLifecycle, (int paused, int focused), {
    if (typeof faceoffStats == "object") {
        faceoffStats.paused = !!paused;
        faceoffStats.focused = !!focused;
    }
});

// Returns the query's full length in bytes without the terminator, even when less fitted into
// `out`; Query tells a cut text by that.
EM_JS(int, JsQuery, (char* out, int size), {
    var q = String(location.search || "");
    stringToUTF8(q, out, size);
    return lengthBytesUTF8(q);
});

EM_JS(void, JsSetTitle, (const char* text), { document.title = UTF8ToString(text); });

// "noopener" keeps the new tab from reaching the game's window through `window.opener`.
EM_JS(void, JsOpenAddress, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

EM_JS(void, JsResumeSoundOnFirstInput, (), {
    var resume = function() {
        // The audio context is looked up at each event, and the listeners stay in place, so a
        // context created later or suspended again is resumed by the next input. They listen in
        // the capture phase, so a handler on an inner element that stops the event does not keep
        // it from them.
        var sdl = Module["SDL2"];
        var context = sdl && sdl.audioContext;
        if (context && context.state == "suspended")
            context.resume();
    };
    [ "pointerdown", "touchstart", "touchend", "mousedown", "keydown" ].forEach(
        function(type) { window.addEventListener(type, resume, true); });
});

// Sets only the displayed size in CSS pixels; the canvas's own pixel dimensions are not touched
// here.
EM_JS(void, JsFixCanvasSize, (int width, int height), {
    var canvas = Module["canvas"];
    if (!canvas)
        return;
    canvas.style.width = width + "px";
    canvas.style.height = height + "px";
});

// clang-format on

}  // namespace

namespace app::page {

std::string Query() {
    char buffer[4096];
    int length = JsQuery(buffer, sizeof buffer);
    // The buffer holds 4095 bytes and the terminator, so a length of 4095 fits and 4096 was cut. A
    // cut query is dropped whole, since its last option could be half a value.
    if (length >= static_cast<int>(sizeof buffer)) {
        engine::Log::Warning("The page address is too long; its options are ignored");
        return "";
    }
    return buffer;
}

void MountStorage(const std::string& folder, std::function<void()> ready) {
    // Stored before the JavaScript starts, because a mount that fails at once calls back before
    // JsMountStorage returns.
    storageReady = std::move(ready);
    JsMountStorage(folder.c_str());
}

void WatchPage(std::function<void(PageChange)> changed) {
    // Set first, since the page's present state is reported as soon as watching starts.
    pageChanged = std::move(changed);
    JsWatchPage();
}

void NoteLifecycle(bool paused, bool focused) {
    JsNoteLifecycle(paused ? 1 : 0, focused ? 1 : 0);
}

void SetTitle(const std::string& title) {
    JsSetTitle(title.c_str());
}

void OpenAddress(const std::string& url) {
    JsOpenAddress(url.c_str());
}

void ResumeSoundOnFirstInput() {
    JsResumeSoundOnFirstInput();
}

void FixCanvasSize(int width, int height) {
    JsFixCanvasSize(width, height);
}

}  // namespace app::page
