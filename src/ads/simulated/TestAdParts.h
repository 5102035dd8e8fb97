// What the test-ad overlays share beyond the overlay family's colours: the
// service texts in the device language, a pattern filled with values, the
// faint grey of small print, and the one size unit their layouts follow (a
// 1080th of the shorter screen side, so a landscape window gets the same
// proportions as a phone held upright).
#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "engine/render/Rendering.h"
#include "localization/LocalizationManager.h"

namespace ads::sdk::testad {

inline const engine::Color kFaint = engine::Color::Hex(0x9aa0a6);

inline std::string Text(int entry) {
    return localization::LocalizationManager::ServiceText(entry);
}

/// `pattern` with "{0}" and "{1}" replaced by the values.
inline std::string Fill(std::string pattern, const std::string& first, const std::string& second = {}) {
    for (auto [mark, value] : {std::pair<const char*, const std::string*>{"{0}", &first}, {"{1}", &second}})
        if (auto at = pattern.find(mark); at != std::string::npos)
            pattern.replace(at, 3, *value);
    return pattern;
}

inline float Unit(int width, int height) {
    return static_cast<float>(std::min(width, height)) / 1080.0f;
}

}  // namespace ads::sdk::testad
