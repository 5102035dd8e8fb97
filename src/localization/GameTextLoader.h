// Helpers the game-text loaders share: the font rule by substring of the
// language name, and copying entries into labels by a label-to-entry map.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Rendering.h"
#include "localization/TextTable.h"

namespace localization {

/// True when the name contains "Ruski", "Vijetnamski", "Grcki", "Koreanski" or "Kineski".
bool WantsSpecialFont(const std::string& languageName);

/// Gives every wired label the font and the font material.
void SetFonts(std::span<engine::TextLabel* const> labels, const std::string& font,
              const std::shared_ptr<engine::Material>& material);

/// Sets label i to entry entryOfLabel[i]. Labels the scene has not wired are
/// skipped; a label whose entry the table lacks keeps its text, and one line
/// names the first such entry.
void ApplyEntries(const TextTable& table, const std::string& tableName,
                  std::span<engine::TextLabel* const> labels, std::span<const int> entryOfLabel);

/// The stored language name ("jezik"), the device's on a first start, else the loader's default.
std::string StoredLanguage(const std::string& defaultName);

}  // namespace localization
