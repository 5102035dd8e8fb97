// A game-text table (Lokalizacija/<language>) and the rewriting its entries get
// on the way to the labels: wrapping, reversal and Arabic shaping.
// Links: faceoff_localization
// Seeds: assets/Lokalizacija
#include "localization/TextFixing.h"
#include "localization/TextTable.h"
#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Quiet();
    auto table = localization::TextTable::Parse(fuzz::Text(data, size), "fuzz");
    if (!table)
        return 0;
    for (int i = 0; i < table->Count(); ++i) {
        const std::string& entry = table->Entry(i);
        localization::SpaceWrap(entry);
        localization::FixedWrap(entry);
        localization::ReverseText(entry);
        localization::ShapeArabic(entry);
        localization::ShapeArabic(entry, {.showTashkeel = true, .hinduDigits = false});
    }
    fuzz::Check(table->Entry(table->Count()).empty(), "an entry past the end is empty");
    return 0;
}
