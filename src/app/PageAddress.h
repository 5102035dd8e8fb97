// The options of the browser build, read from its page address's query
// ("?game=race&scene=GamePlayScene&lang=Ruski&shots=start@60"): the desktop's command
// line options by other names, plus what a browser test needs. Every value is
// checked like its command-line option; a bad one or an unknown name is left
// out with one log line and the game starts as if it were not there.
#pragma once

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace app {

struct PageShot {
    std::string name;
    long frame = 0;
};

struct PageOptions {
    CommandLine commandLine;
    /// window=WxH: the canvas keeps this size instead of following the browser window.
    bool fixedWindow = false;
    /// replay=PATH: a path on the page's own server (letters, digits, '.', '_', '-', '/'; no "..").
    std::string replayUrl;
    /// shots=NAME@FRAME,...: in frame order.
    std::vector<PageShot> shots;
    /// redraw=1: every frame is drawn even when nothing changed (the benchmark's comparison).
    bool redrawEveryFrame = false;
    /// game=NAME named no build: the page shows the index of the games instead.
    bool unknownGame = false;
};

/// Decodes %XX and '+' of one query component.
std::string DecodeQueryComponent(const std::string& text);
PageOptions ParsePageQuery(const std::string& query);

}  // namespace app
