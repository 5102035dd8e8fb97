// The set-up the session recorders share (record_duel, record_menu_session):
// the game as `faceoff --headless --seed N --scene NAME` starts it, in a fresh
// data folder removed afterwards, with the settings file given and every
// service, its input written to a record (the --replay format).
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "app/DesktopPlatform.h"
#include "app/SceneList.h"
#include "app/Services.h"
#include "backend/headless/HeadlessBackend.h"
#include "common/Settings.h"
#include "engine/Engine.h"

namespace tools {

/// Reads `OUT_FILE [SEED [SETTINGS_FILE]]`, starts the game at `scene` recording into OUT_FILE and
/// runs `play`, whose result is the program's (2 for wrong arguments, 1 without the scene).
inline int RecordSession(int argc, char** argv, const char* tool, const char* scene,
                         const std::function<int(engine::Engine&, backend::HeadlessBackend&)>& play) {
    if (argc < 2 || argc > 4) {
        std::fprintf(stderr, "usage: %s OUT_FILE [SEED [SETTINGS_FILE]]\n", tool);
        return 2;
    }
    const std::uint64_t seed = argc >= 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    const std::string settingsFile = argc == 4 ? argv[3] : "";
    std::error_code ec;
    auto dataDir =
        std::filesystem::temp_directory_path() / (std::string(tool) + "." + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir, ec);
    common::Settings::Load(dataDir.string(), settingsFile);

    backend::HeadlessBackend backend;
    engine::EngineConfig config;
    config.dataDir = dataDir.string();
    config.seed = seed;
    config.recordPath = argv[1];
    int result = 1;
    {
        struct ServicesEnd {
            ~ServicesEnd() { app::StopServices(); }
        } servicesEnd;
        engine::Engine engine(backend, config);
        struct ThreadsEnd {
            ~ThreadsEnd() { app::StopServiceThreads(); }
        } threadsEnd;
        app::InstallDesktopPlatform(engine);
        app::RegisterScenes(engine);
        app::StartServices(engine);
        if (engine.LoadNow(scene))
            result = play(engine, backend);
        else
            std::fprintf(stderr, "%s: no scene %s in this build\n", tool, scene);
    }
    std::filesystem::remove_all(dataDir, ec);
    return result;
}

}  // namespace tools
