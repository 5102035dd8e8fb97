// The preference file as a hostile data folder may hold it. Whatever is read
// must write back and read again to the very same values.
// Links: faceoff_engine
// Seeds: tests/fuzz/seeds/PreferenceFile
#include "engine/storage/PreferenceFile.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto first = engine::PreferenceFile::Parse(fuzz::Text(data, size));
    if (first.state != engine::PreferenceFile::State::Read)
        return 0;
    auto again = engine::PreferenceFile::Parse(engine::PreferenceFile::Format(first.values));
    fuzz::Check(again.state == engine::PreferenceFile::State::Read, "a written file reads back");
    // Texts with invalid UTF-8 cannot be parsed in the first place, so nothing is replaced.
    fuzz::Check(again.values == first.values, "the values survive a save");
    return 0;
}
