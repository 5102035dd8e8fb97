// The browser build's page: small JavaScript pieces behind app/BrowserPage.h.
// The data folder lives on IDBFS: read from IndexedDB before the first scene
// (asynchronously; the first frame waits for the answer, the page does not),
// and written back after every change under it (a save's rename, an append:
// the file system's rename, unlink and write calls are watched),
// one write-back at a time. Storage that is blocked (private windows), full
// or unreadable gives one console line and the game goes on with what it
// has in memory; a store that could not be read is never written over.
#include <emscripten/emscripten.h>

#include "app/BrowserPage.h"
#include "engine/Log.h"

namespace app::page {
namespace {
std::function<void()> storageReady;
}  // namespace
}  // namespace app::page

extern "C" EMSCRIPTEN_KEEPALIVE void faceoffStorageRead(int ok, const char* why) {
    if (!ok)
        engine::Log::Warning(std::string("The browser's storage cannot be used (") + why +
                             "); the game runs on its defaults and keeps nothing after this visit");
    if (auto ready = std::move(app::page::storageReady))
        ready();
}

extern "C" EMSCRIPTEN_KEEPALIVE void faceoffStorageWriteFailed(const char* why) {
    engine::Log::Warning(std::string("The browser's storage refused the game's data (") + why +
                         "); settings made now last only until the page closes");
}

namespace {

// clang-format off: the pieces below are JavaScript.
EM_JS(void, JsMountStorage, (const char* folderText), {
    var folder = UTF8ToString(folderText);
    var report = function(ok, why) {
        var text = allocateUTF8(String(why || ""));
        _faceoffStorageRead(ok, text);
        _free(text);
    };
    var state = {writing : false, again : false, broken : false, reported : false};
    var writeBack = function() {
        if (state.broken)
            return;
        if (state.writing) {
            state.again = true;
            return;
        }
        state.writing = true;
        FS.syncfs(
            false, function(err) {
                state.writing = false;
                if (err && !state.reported) {
                    state.reported = true;
                    var text = allocateUTF8(String(err && err.message || err));
                    _faceoffStorageWriteFailed(text);
                    _free(text);
                }
                if (state.again) {
                    state.again = false;
                    setTimeout(writeBack, 0);
                }
            });
    };
    var scheduled = false;
    var changed = function(path) {
        if (state.broken || typeof path != "string" || path.indexOf(folder + "/") != 0 || scheduled)
            return;
        scheduled = true;
        setTimeout(
            function() {
                scheduled = false;
                writeBack();
            },
            0);
    };
    try {
        FS.mkdir(folder);
    } catch (e) {
    }
    try {
        if (typeof indexedDB == "undefined" || !indexedDB)
            throw new Error("no IndexedDB in this browser");
        FS.mount(IDBFS, {}, folder);
    } catch (e) {
        state.broken = true;
        report(0, e && e.message || e);
        return;
    }
    FS.syncfs(
        true, function(err) {
            if (err) {
                // Start from an empty folder and leave the store as it is.
                state.broken = true;
                try {
                    FS.unmount(folder);
                } catch (e) {
                }
                try {
                    FS.mkdir(folder);
                } catch (e) {
                }
                report(0, err && err.message || err);
                return;
            }
            // Every change under the folder goes through one of these file-system calls.
            var watch = function(name, pathOf) {
                var original = FS[name];
                FS[name] = function() {
                    var result = original.apply(FS, arguments);
                    changed(pathOf(arguments));
                    return result;
                };
            };
            watch(
                "rename", function(args) { return args[1]; });
            watch(
                "unlink", function(args) { return args[0]; });
            watch(
                "write", function(args) { return args[0] && args[0].path; });
            report(1, "");
        });
});

EM_JS(int, JsQuery, (char* out, int size), {
    var q = String(location.search || "");
    stringToUTF8(q, out, size);
    return lengthBytesUTF8(q);
});

EM_JS(void, JsSetTitle, (const char* text), { document.title = UTF8ToString(text); });

EM_JS(void, JsOpenAddress, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

EM_JS(void, JsResumeSoundOnFirstInput, (), {
    var resume = function() {
        var sdl = Module["SDL2"];
        var context = sdl && sdl.audioContext;
        if (context && context.state == "suspended")
            context.resume();
    };
    [ "pointerdown", "touchstart", "touchend", "mousedown", "keydown" ].forEach(
        function(type) { window.addEventListener(type, resume, true); });
});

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
    if (length >= static_cast<int>(sizeof buffer)) {
        engine::Log::Warning("The page address is too long; its options are ignored");
        return "";
    }
    return buffer;
}

void MountStorage(const std::string& folder, std::function<void()> ready) {
    storageReady = std::move(ready);
    JsMountStorage(folder.c_str());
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
