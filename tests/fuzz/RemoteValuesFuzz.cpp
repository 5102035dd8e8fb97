// Remote configuration values as a file or the service answers them: a plain
// object or a fetch response. What is accepted is stored and must read back the same.
// Links: faceoff_services
// Seeds: tests/fuzz/seeds/RemoteValues
#include "services/firebase/RemoteValues.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    using firebase::RemoteValues;
    std::string why;
    int skipped = 0;
    auto parsed = RemoteValues::Parse(fuzz::Text(data, size), why, &skipped);
    RemoteValues::ParseStored(fuzz::Text(data, size), why);
    if (!parsed)
        return 0;
    fuzz::Check(parsed->values.size() <= RemoteValues::kMaxEntries, "entries stay within their limit");
    for (const auto& [key, value] : parsed->values) {
        fuzz::Check(key.size() <= RemoteValues::kMaxKeyLength, "keys stay within their limit");
        RemoteValues::ToBoolean(value);
    }
    auto stored = RemoteValues::ParseStored(RemoteValues::Serialize(parsed->values), why);
    fuzz::Check(stored && *stored == parsed->values, "stored values read back the same");
    return 0;
}
