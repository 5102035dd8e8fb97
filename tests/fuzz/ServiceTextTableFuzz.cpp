// A service-text table (GdprLocalizations/<code>): the consent and no-internet
// texts, read by position and shaped when the device language is Arabic.
// Links: faceoff_localization
// Seeds: assets/GdprLocalizations
#include "localization/TextFixing.h"
#include "localization/TextTable.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto table = localization::TextTable::Parse(fuzz::Text(data, size), "fuzz");
    if (!table)
        return 0;
    for (int i = -1; i <= table->Count(); ++i)
        localization::ShapeArabic(table->Entry(i));
    return 0;
}
