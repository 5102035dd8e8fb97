// The desktop front end on SDL2: a window, drawing, text, input and sound.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/Backend.h"

namespace backend {

struct SdlOptions {
    int width = 540;
    int height = 960;
    std::string title = "Face-Off Math";
    /// Picture shown as the window's icon (in the task bar and the window switcher).
    std::string icon = "pictures/app_icon";
    /// Draws every frame even when nothing changed (benchmarks of the drawing itself).
    bool redrawEveryFrame = false;
    /// The host paces the frames (a browser calls each one at its display rate): never wait.
    bool pacedByHost = false;
    /// Where the fonts the first frame draws are noted for the next start (FontRecord.h), by the
    /// name of the scene that starts; nothing is noted without a data folder.
    std::string dataDir;
    std::string firstScene;
    /// Where the pictures the first frame decodes are kept decoded for the next start
    /// (PictureCache.h); nothing is kept when empty (the browser, whose data folder is stored
    /// with the page's other data).
    std::string pictureCache;
    /// Where the labels the first frame lays out are kept drawn for the next start (LabelCache.h);
    /// nothing is kept when empty (the browser, as for the pictures).
    std::string labelCache;
    /// Shows the items the engine marks still from a picture of them drawn once; off draws every
    /// item every frame (benchmarks compare the two).
    bool cacheStillItems = true;
    /// Where the window keeps its pixels between frames (a software rasteriser under X,
    /// RegionPresenter.h), a frame draws and shows only what changed; off draws and swaps every
    /// frame whole (benchmarks compare the two).
    bool changedPartOnly = true;
    /// Logs "First frame presented at N us" (the steady clock) once the first frame is on screen.
    bool reportFirstFrame = false;
};

/// Opens the window; null with `error` set when there is no display.
std::unique_ptr<engine::Backend> CreateSdlBackend(const SdlOptions& options, std::string& error);

}  // namespace backend
