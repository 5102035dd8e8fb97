// The browser page's address query (?scene=...&shots=...), which anyone who
// sends a link writes: whatever it says, what is taken from it is in range.
// Links: faceoff_app
// Seeds: tests/fuzz/seeds/PageAddress
#include <algorithm>

#include "app/PageAddress.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    app::PageOptions o = app::ParsePageQuery(fuzz::Text(data, size));
    fuzz::Check(o.shots.size() <= 16, "at most 16 shots");
    fuzz::Check(
        std::is_sorted(o.shots.begin(), o.shots.end(),
                       [](const app::PageShot& a, const app::PageShot& b) { return a.frame < b.frame; }),
        "shots in frame order");
    for (const auto& shot : o.shots)
        fuzz::Check(shot.frame >= 1 && shot.frame <= 1000000 && !shot.name.empty() && shot.name.size() <= 40,
                    "a shot of a plain name at a frame in range");
    fuzz::Check(o.replayUrl.find("..") == std::string::npos && (o.replayUrl.empty() || o.replayUrl[0] != '/'),
                "a replay path on the page's own server");
    fuzz::Check(!o.fixedWindow || (o.commandLine.windowWidth > 0 && o.commandLine.windowHeight > 0),
                "a fixed window of a real size");
    return 0;
}
