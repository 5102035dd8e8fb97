// The kernel's routing tables as the online check reads them (/proc/net/route
// and /proc/net/ipv6_route): any text gives an answer, never a crash.
// Links: faceoff_common
// Seeds: tests/fuzz/seeds/RoutingTable
#include "common/MiscellaneousLibrary.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    std::string text = fuzz::Text(data, size);
    common::MiscellaneousLibrary::HasDefaultRoute(text);
    common::MiscellaneousLibrary::HasDefaultRoute6(text);
    return 0;
}
