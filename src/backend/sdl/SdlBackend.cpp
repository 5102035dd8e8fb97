// The desktop front end: one SDL window (SdlWindow: its events and the pacing
// of frames) drawn by SDL's renderer (SdlRenderer: the render list as textured
// quads, screenshots), sound (SdlAudio), and the start-up that opens them while
// the fonts the first frame needs are found on another thread.
#include "backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "backend/sdl/FontLibrary.h"
#include "backend/sdl/FontRecord.h"
#include "backend/sdl/LabelCache.h"
#include "backend/sdl/SdlAudio.h"
#include "backend/sdl/SdlRenderer.h"
#include "backend/sdl/SdlWindow.h"
#include "backend/sdl/SpriteTextures.h"
#include "engine/platform/Log.h"
#include "engine/platform/Threads.h"
#include "engine/storage/Resources.h"

namespace backend {

namespace {

class SdlBackend : public engine::Backend {
public:
    SdlBackend(SDL_Window* sdlWindow, SDL_Renderer* sdlRenderer, bool vsync, const SdlOptions& options,
               std::unique_ptr<FontLibrary> fonts, std::string fontRecord, const std::string& labelStamp)
        : window(sdlWindow, sdlRenderer, vsync, options.pacedByHost),
          renderer(sdlRenderer, std::move(fonts), options.cacheStillItems, options.changedPartOnly),
          redrawEveryFrame(options.redrawEveryFrame),
          reportFirstFrame(options.reportFirstFrame),
          fontRecord(std::move(fontRecord)) {
        if (!this->fontRecord.empty())
            renderer.Fonts().StartRecording();
        renderer.KeepDecodedPicturesIn(options.pictureCache);
        renderer.KeepDrawnLabelsIn(options.labelCache, labelStamp);
        if (renderer.DrawsChangedPartOnly())
            window.PresentsDoNotWait();
    }
    // Faces first looked up after the first frame are remembered for the next start too.
    ~SdlBackend() override { renderer.Fonts().SaveChoices(); }

    double NextFrameDelta() override {
        // The sound device opens once the first frame is on screen, before the second one, so
        // neither the first frame nor a run that shows only one waits for the sound system.
        if (framePresented)
            audio.Open();
        return window.NextFrameDelta(skippedFrame);
    }

    void PollEvents(std::vector<engine::InputEvent>& input,
                    std::vector<engine::LifecycleEvent>& lifecycle) override {
        SdlWindow::Changes changes = window.PollEvents(input, lifecycle);
        if (changes.targetsLost)
            renderer.TargetsLost();
        if (changes.redraw)
            mustRedraw = true;
    }

    void Draw(const engine::RenderList& list) override {
        skippedFrame = !renderer.Draw(list, mustRedraw || redrawEveryFrame);
        if (!skippedFrame) {
            mustRedraw = false;
            window.Presented();
            if (!framePresented && reportFirstFrame)
                ReportFirstFrame();
            if (!framePresented && !fontRecord.empty())
                SaveFontRecord(fontRecord, renderer.Fonts().StopRecording());
            if (!framePresented) {
                renderer.Fonts().SaveChoices();
                renderer.KeepDecodedPicturesIn("");
                renderer.KeepDrawnLabelsIn("", "");
            }
            framePresented = true;
        }
        renderer.EndFrame();
    }

    int ScreenWidth() const override { return window.DrawableWidth(); }
    int ScreenHeight() const override { return window.DrawableHeight(); }
    bool CloseRequested() const override { return window.CloseRequested(); }
    engine::AudioDevice& Audio() override { return audio; }

    bool CaptureScreenshot(const std::string& path, int superSize) override {
        return renderer.CaptureScreenshot(path, superSize, window.DrawableWidth(), window.DrawableHeight());
    }

private:
    static void ReportFirstFrame() {
        auto now = std::chrono::steady_clock::now().time_since_epoch();
        engine::Log::Info("First frame presented at " +
                          std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) +
                          " us");
    }

    /// Shuts SDL down after every other member (window, textures, fonts, sound) is gone. Only
    /// the subsystems this backend started: whoever else holds SDL keeps it.
    struct Session {
        ~Session() {
            TTF_Quit();
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    } session;
    SdlWindow window;
    SdlRenderer renderer;
    bool redrawEveryFrame;
    bool reportFirstFrame;
    std::string fontRecord;
    bool framePresented = false;
    bool skippedFrame = false;
    bool mustRedraw = true;
    SdlAudio audio;
};

}  // namespace

std::unique_ptr<engine::Backend> CreateSdlBackend(const SdlOptions& options, std::string& error) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (!SdlWindow::StartVideo(error))
        return nullptr;
    // Fonts are found and opened, the first frame's as the last start noted them, and the icon is
    // read, while the window and the GL driver start.
    std::string fontRecord = FontRecordPath(options.dataDir, options.firstScene);
    std::unique_ptr<FontLibrary> fonts;
    bool ttfReady = false;
    std::string iconFile = options.icon.empty() ? "" : engine::Resources::ResolveTexture(options.icon);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> icon{nullptr, SDL_FreeSurface};
    std::string iconError, labelStamp;
    auto warmUp = [&] {
        ttfReady = TTF_Init() == 0;
        fonts = std::make_unique<FontLibrary>();
        fonts->RememberChoicesIn(FontChoicesPath(options.dataDir));
        // Kept labels drawn with these faces serve this start's first frame (LabelCache.h); the
        // font record then lists only what they did not cover, so their faces are not opened.
        if (ttfReady && !options.labelCache.empty()) {
            LimitLabelCache(options.labelCache);
            labelStamp = LabelCacheStamp(fonts->Identity());
        }
        if (ttfReady) {
            // A first frame that laid nothing out at the last start (its labels were all kept
            // drawn, or it shows none) left an empty record: no face is opened for it, and one
            // opens only if a label is laid out after all.
            std::vector<FontUse> record = LoadFontRecord(fontRecord);
            std::error_code ec;
            if (!record.empty() || fontRecord.empty() || !std::filesystem::exists(fontRecord, ec))
                fonts->WarmUp(record);
        }
        if (!iconFile.empty())
            icon.reset(SpriteTextures::Decode(iconFile, iconError));
    };
    std::thread fontWarmUp;
    if (engine::kThreadsAvailable)
        fontWarmUp = std::thread(warmUp);
    else
        warmUp();
    struct Join {
        std::thread& t;
        ~Join() {
            if (t.joinable())
                t.join();
        }
    } join{fontWarmUp};
    SdlRenderer::ChoosePipeline();
    SDL_Window* window = SdlWindow::Make(options.title, options.width, options.height, error);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = SdlRenderer::Make(window, error);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    if (fontWarmUp.joinable())
        fontWarmUp.join();
    if (icon)
        SDL_SetWindowIcon(window, icon.get());
    else if (!iconFile.empty())
        engine::Log::Warning("Window icon " + iconFile + " could not be read: " + iconError);
    if (!ttfReady)
        engine::Log::Warning(std::string("SDL2_ttf could not start (") + TTF_GetError() +
                             "); text is not drawn");
    int w = std::max(options.width, SdlWindow::kMinSide), h = std::max(options.height, SdlWindow::kMinSide);
    engine::Log::Info(std::string("Window ") + std::to_string(w) + "x" + std::to_string(h) + " on the " +
                      (info.name ? info.name : "unknown") + " renderer" + (vsync ? " with vsync" : ""));
    return std::make_unique<SdlBackend>(window, renderer, vsync, options, std::move(fonts),
                                        ttfReady ? fontRecord : "", labelStamp);
}

}  // namespace backend
