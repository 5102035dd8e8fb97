// A settings.json in the data folder or given by --settings, merged over the
// built-in settings and read back by dotted path.
// Links: faceoff_common
// Seeds: assets/settings.json assets/AdPlacements
#include "common/Settings.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    common::Settings::Set(
        nlohmann::json::parse(R"({"store":{"privacyPolicyUrl":"https://x"},"ads":{"n":1}})"));
    common::Settings::MergeText(fuzz::Text(data, size), "fuzz");
    fuzz::Check(common::Settings::All().is_object(), "the settings stay an object");
    common::Settings::All().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    for (const char* path : {"store.privacyPolicyUrl", "ads", "ads.n", "a.b.c", "", "."}) {
        common::Settings::GetString(path);
        common::Settings::GetNumber(path);
        common::Settings::GetBool(path);
    }
    return 0;
}
