// Face-Off Math: starts the engine on a window (or headless), registers the
// scenes of the chosen game (--game) and opens the first one.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopPlatform.h"
#include "app/GameFiles.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "backend/headless/HeadlessBackend.h"
#include "backend/sdl/SdlBackend.h"
#include "common/Settings.h"
#include "engine/Engine.h"
#include "engine/platform/Log.h"
#include "game/shared/SceneNames.h"
#include "localization/LocalizationKeys.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto cl = app::ParseCommandLine(args, error);
    if (!cl) {
        std::fprintf(stderr, "faceoff: %s\n", error.c_str());
        return 2;
    }
    const app::Build& build = cl->game.empty() ? app::DefaultBuild() : *app::FindBuild(cl->game);
    if (cl->help) {
        std::fputs(app::UsageText(), stdout);
        std::fputs("Games (--game NAME):\n", stdout);
        for (const app::Build& b : app::Builds())
            std::printf("  %-10s %s: %s\n", b.name, b.title, b.summary);
        // The scenes of the chosen game, as --scene takes them.
        backend::HeadlessBackend probeBackend;
        engine::Engine probe(probeBackend);
        app::RegisterBuild(probe, build, true);
        std::printf("Scenes of %s (--scene NAME):\n", build.name);
        for (const auto& entry : shared::Scenes::kBuildList)
            if (const std::string* name = probe.SceneNameAt(entry.buildIndex))
                std::printf("  %2d  %s\n", entry.buildIndex, name->c_str());
        return 0;
    }

    if (!app::LocateGameFiles(app::RunningBinary(argv[0]), error)) {
        std::fprintf(stderr, "faceoff: %s\n", error.c_str());
        return 1;
    }
    // Each game keeps its own preferences, as separate apps on a phone do.
    std::string dataDir = cl->dataDir.empty() ? app::DefaultDataDir(build.dataFolder) : cl->dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "faceoff: cannot create the data folder %s: %s\n", dataDir.c_str(),
                     ec.message().c_str());
        return 1;
    }
    engine::Log::SetFile((std::filesystem::path(dataDir) / "faceoff.log").string());
    // A player who started the game from a terminal sees what went wrong, not the
    // ad and analytics chatter; the log file keeps every line. The start-up
    // benchmark reads its first-frame line from the terminal.
    if (!cl->verbose && !cl->reportFirstFrame)
        engine::Log::SetTerminalLevel(engine::LogLevel::Warning);
    common::Settings::Load(dataDir, cl->settingsFile);
    app::CapWindowSize(*cl);

    std::unique_ptr<engine::Backend> backend;
    if (cl->headless) {
        auto headless = std::make_unique<backend::HeadlessBackend>();
        headless->KeepToWallClock(cl->realTime);
        backend = std::move(headless);
    } else {
        backend::SdlOptions options;
        options.width = cl->windowWidth;
        options.height = cl->windowHeight;
        options.title = build.title;
        options.icon = std::string("pictures/build_icons/") + build.name;
        options.dataDir = dataDir;
        options.pictureCache = (std::filesystem::path(dataDir) / "picture-cache").string();
        options.labelCache = (std::filesystem::path(dataDir) / "label-cache").string();
        options.firstScene = cl->scene.empty() ? app::FirstScene() : cl->scene;
        options.reportFirstFrame = cl->reportFirstFrame;
        backend = backend::CreateSdlBackend(options, error);
        if (!backend) {
            std::fprintf(stderr,
                         "faceoff: cannot open a window (%s). To run without one: faceoff --headless\n",
                         error.c_str());
            return 1;
        }
    }

    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.seed = cl->seed;
    config.recordPath = cl->recordFile;
    config.replayPath = cl->replayFile;
    // The services outlive the engine's objects and go before the program's
    // statics; their threads stop before those objects go (reverse order of these lines).
    struct ServicesEnd {
        ~ServicesEnd() { app::StopServices(); }
    } servicesEnd;
    engine::Engine engine(*backend, config);
    struct ThreadsEnd {
        ~ThreadsEnd() { app::StopServiceThreads(); }
    } threadsEnd;
    if (!cl->language.empty()) {
        engine.Prefs().SetString(localization::kLanguageKey, cl->language);
        engine.Prefs().Save();
    }
    app::InstallDesktopPlatform(engine);
    // The scenes other games are made of are reachable only with --scene, for testing.
    app::RegisterBuild(engine, build, !cl->scene.empty());
    // A window's first frame comes sooner when the services it does not use start after it;
    // the headless runs (tests, recordings) start everything at once.
    if (cl->headless)
        app::StartServices(engine);
    else
        app::StartServicesAroundFirstFrame(engine);

    auto names = engine.SceneNames();
    if (names.empty() && !cl->scene.empty()) {
        std::fprintf(stderr, "faceoff: no scene named '%s'; this build has no scenes yet\n",
                     cl->scene.c_str());
        return 2;
    }
    if (names.empty()) {
        engine::Log::Info("This build has no scenes yet; running empty frames");
    } else {
        std::string start = cl->scene;
        if (start.empty()) {
            // The first scene of the design, or the first one this build has.
            start = app::FirstScene();
            if (std::find(names.begin(), names.end(), start) == names.end())
                start = names.front();
        }
        if (!engine.LoadNow(start)) {
            std::string list;
            for (auto& n : names)
                list += (list.empty() ? "" : ", ") + n;
            std::fprintf(stderr, "faceoff: no scene named '%s'; scenes: %s\n", start.c_str(), list.c_str());
            return 2;
        }
    }

    engine.Run(cl->frames);
    if (!cl->screenshot.empty() && !engine::Screen::CaptureScreenshot(cl->screenshot, 1))
        return 1;
    return 0;
}
