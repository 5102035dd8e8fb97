// Face-Off Math in a web browser: the program of the browser build. The
// browser drives the frames (emscripten_set_main_loop, at the display's rate;
// nothing in a frame waits). Before the first frame the data folder is read
// from the browser's storage and, when the address names one, a replay is
// fetched; both answer later, so start-up goes on in their callbacks. The
// address's query stands in for the desktop's command line:
//   ?game=NAME  &scene=NAME  &lang=NAME  &seed=N  &frames=N  &window=WxH  &replay=URL
//   &redraw=1 (every frame drawn, for the benchmark)  &shots=NAME@FRAME,NAME@FRAME...  (each a PNG of that
//   frame, POSTed to /screenshot/NAME on the page's own server; then the title says "faceoff: done")
// The page's visibility and focus are the game's focus and pause: they are
// applied inside the browser's handlers (app/PageLifecycle.h), and the
// window's own focus reports are left out so that no change counts twice.
#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BrowserPage.h"
#include "app/CommandLine.h"
#include "app/DesktopHostActivity.h"
#include "app/DesktopPlatform.h"
#include "app/PageAddress.h"
#include "app/PageLifecycle.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "backend/sdl/SdlBackend.h"
#include "common/Settings.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "localization/LocalizationKeys.h"

namespace {

constexpr const char* kDataDir = "/data";
constexpr const char* kReplayFile = "/tmp/replay.json";
constexpr const char* kShotFile = "/tmp/shot.png";
// 8u << 20 is 8 × 1,048,576 = 8,388,608 bytes. OnReplay takes a reply of exactly that size and
// turns down one a byte longer.
constexpr unsigned long long kMaxReplayBytes = 8u << 20;

/// The SDL front end, less its focus and pause reports: the page reports those itself, at once.
class PageBackend : public engine::Backend {
public:
    explicit PageBackend(std::unique_ptr<engine::Backend> sdl) : sdl(std::move(sdl)) {}
    double NextFrameDelta() override { return sdl->NextFrameDelta(); }
    void PollEvents(std::vector<engine::InputEvent>& input,
                    std::vector<engine::LifecycleEvent>& lifecycle) override {
        std::vector<engine::LifecycleEvent> reported;
        sdl->PollEvents(input, reported);
        for (engine::LifecycleEvent e : reported)
            if (e == engine::LifecycleEvent::Quit)
                lifecycle.push_back(e);
    }
    void Draw(const engine::RenderList& list) override { sdl->Draw(list); }
    int ScreenWidth() const override { return sdl->ScreenWidth(); }
    int ScreenHeight() const override { return sdl->ScreenHeight(); }
    bool CaptureScreenshot(const std::string& path, int superSize) override {
        return sdl->CaptureScreenshot(path, superSize);
    }
    engine::AudioDevice& Audio() override { return sdl->Audio(); }
    bool CloseRequested() const override { return sdl->CloseRequested(); }

private:
    std::unique_ptr<engine::Backend> sdl;
};

struct Page {
    app::PageOptions options;
    app::PageLifecycle lifecycle;
    std::unique_ptr<engine::Backend> backend;
    std::unique_ptr<engine::Engine> engine;
    long frames = 0;
    std::size_t nextShot = 0;
    int shotsInFlight = 0;
    bool stopped = false;
    bool doneSaid = false;
    bool inFrame = false;
};
Page page;

void PageChanged(app::page::PageChange change) {
    using app::page::PageChange;
    app::PageLifecycle::Events events = change == PageChange::Hidden    ? page.lifecycle.Hidden()
                                        : change == PageChange::Shown   ? page.lifecycle.Shown()
                                        : change == PageChange::Blurred ? page.lifecycle.Blurred()
                                                                        : page.lifecycle.Focused();
    if (!page.engine || events.empty())
        return;
    // Before the first frame (the page's state at start) and within a frame the change waits for its
    // place in the frame, as the desktop window's reports do; otherwise it is applied now.
    if (page.frames == 0 || page.inFrame) {
        for (engine::LifecycleEvent e : events)
            page.engine->QueueLifecycleEvent(e);
        app::page::NoteLifecycle(page.lifecycle.IsPaused(), page.lifecycle.IsFocused());
        return;
    }
    page.engine->ApplyLifecycleNow(events);
    app::page::NoteLifecycle(page.engine->Paused(), page.lifecycle.IsFocused());
}

// Called from both Frame and OnShotSent, since either can be the last to finish: with 10 frames
// and one shot at frame 10, the loop is already cancelled when the upload is answered, so only
// OnShotSent can report. doneSaid keeps the message to one time. A page with neither shots nor a
// frame limit does not report at all.
void SayDoneWhenFinished() {
    bool shotsDone = page.nextShot >= page.options.shots.size() && page.shotsInFlight == 0;
    bool framesDone = page.options.commandLine.frames < 0 || page.stopped;
    if (page.doneSaid || !shotsDone || !framesDone || (page.options.shots.empty() && !page.stopped))
        return;
    page.doneSaid = true;
    std::puts("faceoff: done");
    app::page::SetTitle("faceoff: done");
}

// Serves as both the success and the error callback, so a refused upload is logged but still
// counts as finished and cannot hold back the done message. It also frees the image buffer, which
// SendShot passed along in userData.
void OnShotSent(emscripten_fetch_t* fetch) {
    if (fetch->status < 200 || fetch->status >= 300)
        engine::Log::Warning("Screenshot upload answered " + std::to_string(fetch->status));
    delete[] static_cast<char*>(fetch->userData);
    emscripten_fetch_close(fetch);
    --page.shotsInFlight;
    SayDoneWhenFinished();
}

/// The game's own screenshot of the frame just drawn, sent to the page's server.
void SendShot(const std::string& name) {
    if (!engine::Screen::CaptureScreenshot(kShotFile, 1))
        return;
    FILE* f = std::fopen(kShotFile, "rb");
    if (!f)
        return;
    std::fseek(f, 0, SEEK_END);
    long size = std::ftell(f);
    std::fseek(f, 0, SEEK_SET);
    // ftell gives -1 on failure, which would turn into a huge size when cast. The clamps make that
    // a one-byte buffer and a read of zero bytes, so the upload has an empty body.
    char* data = new char[static_cast<std::size_t>(std::max(size, 1L))];
    std::size_t read = std::fread(data, 1, static_cast<std::size_t>(std::max(size, 0L)), f);
    std::fclose(f);
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "POST");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    static const char* const headers[] = {"Content-Type", "image/png", nullptr};
    attr.requestHeaders = headers;
    // The request reads from this buffer while it is under way, so it must not be freed here;
    // userData carries the same pointer to OnShotSent, which deletes it.
    attr.requestData = data;
    attr.requestDataSize = read;
    attr.userData = data;
    attr.onsuccess = OnShotSent;
    attr.onerror = OnShotSent;
    ++page.shotsInFlight;
    emscripten_fetch(&attr, ("screenshot/" + name).c_str());
}

void Frame() {
    if (page.stopped)
        return;
    page.inFrame = true;
    page.engine->Frame();
    page.inFrame = false;
    ++page.frames;
    auto& shots = page.options.shots;
    while (page.nextShot < shots.size() && shots[page.nextShot].frame <= page.frames)
        SendShot(shots[page.nextShot++].name);
    long limit = page.options.commandLine.frames;
    if (limit >= 0 && page.frames >= limit) {
        page.stopped = true;
        page.engine->Prefs().Save();
        emscripten_cancel_main_loop();
    }
    SayDoneWhenFinished();
}

/// Each game keeps its own preferences; the duel's stay where they always were.
std::string DataDirOf(const app::Build& build) {
    if (&build == &app::DefaultBuild())
        return kDataDir;
    std::string dir = std::string(kDataDir) + "/" + build.dataFolder;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    return dir;
}

void Start() {
    const app::CommandLine& cl = page.options.commandLine;
    const app::Build& build = cl.game.empty() ? app::DefaultBuild() : *app::FindBuild(cl.game);
    const std::string dataDir = DataDirOf(build);
    app::page::SetTitle(build.title);
    common::Settings::Load(dataDir, "");
    backend::SdlOptions options;
    options.pacedByHost = true;
    options.redrawEveryFrame = page.options.redrawEveryFrame;
    options.dataDir = dataDir;
    options.firstScene = cl.scene.empty() ? app::FirstScene() : cl.scene;
    if (page.options.fixedWindow) {
        app::page::FixCanvasSize(cl.windowWidth, cl.windowHeight);
        options.width = cl.windowWidth;
        options.height = cl.windowHeight;
    }
    std::string error;
    auto sdl = backend::CreateSdlBackend(options, error);
    if (!sdl) {
        engine::Log::Error("The game cannot draw in this browser (" + error + ")");
        app::page::SetTitle("faceoff: no WebGL");
        return;
    }
    page.backend = std::make_unique<PageBackend>(std::move(sdl));
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.seed = cl.seed;
    config.replayPath = cl.replayFile;
    page.engine = std::make_unique<engine::Engine>(*page.backend, config);
    engine::Engine& engine = *page.engine;
    if (!cl.language.empty()) {
        engine.Prefs().SetString(localization::kLanguageKey, cl.language);
        engine.Prefs().Save();
    }
    engine::HostActivity::SetHandler(app::DesktopHostCall);
    engine.SetOpenUrlHandler([](const std::string& url) {
        if (!app::IsOpenableUrl(url)) {
            engine::Log::Warning("OpenURL refused an address that is not http or https: " + url);
            return;
        }
        engine::Log::Info("OpenURL " + url);
        app::page::OpenAddress(url);
    });
    // The scenes other games are made of are reachable only with ?scene=, for testing.
    app::RegisterBuild(engine, build, !cl.scene.empty());
    app::StartServicesAroundFirstFrame(engine);

    auto names = engine.SceneNames();
    std::string first = app::FirstScene();
    if (std::find(names.begin(), names.end(), first) == names.end() && !names.empty())
        first = names.front();
    std::string start = cl.scene.empty() ? first : cl.scene;
    if (std::find(names.begin(), names.end(), start) == names.end()) {
        engine::Log::Warning("No scene named '" + start + "'; starting at " + first);
        start = first;
    }
    engine.LoadNow(start);
    app::page::ResumeSoundOnFirstInput();
    app::page::WatchPage(PageChanged);
    emscripten_set_main_loop(Frame, 0, false);
}

// Handles success and failure alike, since the game starts either way. The reply has to be written
// to a file before the fetch is closed, which frees its data, and replayFile has to be set before
// Start copies it into the engine's configuration. A short write counts as a failure too.
void OnReplay(emscripten_fetch_t* fetch) {
    bool ok = fetch->status == 200 && fetch->numBytes <= kMaxReplayBytes;
    if (ok) {
        FILE* f = std::fopen(kReplayFile, "wb");
        ok = f && std::fwrite(fetch->data, 1, static_cast<std::size_t>(fetch->numBytes), f) ==
                      static_cast<std::size_t>(fetch->numBytes);
        if (f)
            std::fclose(f);
    }
    if (ok)
        page.options.commandLine.replayFile = kReplayFile;
    else
        engine::Log::Warning("The replay " + page.options.replayUrl + " could not be fetched (answer " +
                             std::to_string(fetch->status) + "); playing without it");
    emscripten_fetch_close(fetch);
    Start();
}

void AfterStorage() {
    if (page.options.replayUrl.empty())
        return Start();
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.onsuccess = OnReplay;
    attr.onerror = OnReplay;
    emscripten_fetch(&attr, page.options.replayUrl.c_str());
}

}  // namespace

int main() {
    page.options = app::ParsePageQuery(app::page::Query());
    // A game this build does not have: the page that lists the games instead.
    if (page.options.unknownGame) {
        EM_ASM(window.location.replace('index.html'));
        return 0;
    }
    app::page::MountStorage(kDataDir, AfterStorage);
    return 0;
}
