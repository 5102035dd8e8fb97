// A fetched remote-configuration document (a plain object, or the client-fetch
// answer with "entries" and "state"), and the activated values read back from
// the data folder.
// Links: faceoff_services
// Seeds: tests/fuzz/seeds/RemoteValues
#include "services/firebase/RemoteValues.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string why;
    auto parsed = firebase::RemoteValues::Parse(fuzz::Text(data, size), why);
    if (!parsed)
        return 0;
    fuzz::Check(parsed->values.size() <= firebase::RemoteValues::kMaxEntries, "the entry limit holds");
    for (const auto& [key, value] : parsed->values) {
        fuzz::Check(!key.empty() && key.size() <= firebase::RemoteValues::kMaxKeyLength, "keys are bounded");
        fuzz::Check(value.size() <= firebase::RemoteValues::kMaxValueBytes, "values are bounded");
        // A value that reads as a boolean reads the same both ways; anything else reads false.
        const auto flag = firebase::RemoteValues::ReadBoolean(value);
        fuzz::Check(firebase::RemoteValues::ToBoolean(value) == flag.value_or(false),
                    "the two readings agree");
    }
    // What is stored after activation reads back as the same values.
    auto again = firebase::RemoteValues::ParseStored(firebase::RemoteValues::Serialize(parsed->values), why);
    fuzz::Check(again && *again == parsed->values, "stored values read back unchanged");
    firebase::RemoteValues::ParseStored(fuzz::Text(data, size), why);
    return 0;
}
