// Decimal text of stored floats, the shortest that reads back to the same
// float ("0.06", not "0.0599999986"), as amounts are shown and reported.
#pragma once

#include <cstdlib>
#include <string>

#include "engine/storage/NumberText.h"

namespace services {

inline std::string FloatText(float value) {
    return engine::ShortestText(value);
}

/// The float's decimal value as a double (0.06f becomes 0.06), for reports.
inline double FloatAsDecimal(float value) {
    return std::strtod(FloatText(value).c_str(), nullptr);
}

}  // namespace services
