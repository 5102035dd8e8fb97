// The settings record stored as JSON under "gameSettingsSave": whatever it
// holds, the record applies what fits, and its own text reads back unchanged.
// Links: faceoff_shared
// Seeds: tests/fuzz/seeds/GameSettings
#include "game/shared/GameSettings.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    shared::GameSettings s;
    s.ApplyJson(fuzz::Text(data, size));
    s.Level();
    shared::GameSettings copy;
    fuzz::Check(copy.ApplyJson(s.GetJson()), "the record's own text is an object");
    fuzz::Check(copy.GetJson() == s.GetJson(), "the record reads back unchanged");
    return 0;
}
