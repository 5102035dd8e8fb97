// The stored timestamp keys of sessions and rate downloads: decimal text of a
// packed 64-bit date-time.
// Links: faceoff_common
// Seeds: tests/fuzz/seeds/PackedDateTime
#include "common/PackedDateTime.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    using common::PackedDateTime;
    auto t = PackedDateTime::FromText(fuzz::Text(data, size));
    if (!t)
        return 0;
    // A date that was read is written in the local form and reads back as the same instant.
    auto again = PackedDateTime::FromText(PackedDateTime::ToText(*t));
    fuzz::Check(again && *again == *t, "a stored date reads back to the same instant");
    return 0;
}
