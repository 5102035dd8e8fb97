/*
 * Fills labels from a text table and picks out the languages that want the special font.
 * ApplyEntries pairs its two spans by position, so a label and its entry number must keep the same
 * index; SetFonts is separate and touches no text. StoredLanguage passes to GameLanguage, so on a
 * first start it may also write the device's language to the preferences.
 */
#include "localization/GameTextLoader.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "localization/GameLanguages.h"
#include "localization/LocalizationKeys.h"

namespace localization {

bool WantsSpecialFont(const std::string& languageName) {
    for (const char* name : {kRussian, kVietnamese, kGreek, kKorean, kChinese})
        if (languageName.find(name) != std::string::npos)
            return true;
    return false;
}

void SetFonts(std::span<engine::TextLabel* const> labels, const std::string& font,
              const std::shared_ptr<engine::Material>& material) {
    for (engine::TextLabel* label : labels) {
        if (!label)
            continue;
        label->font = font;
        label->sharedMaterial = material;
    }
}

void ApplyEntries(const TextTable& table, const std::string& tableName,
                  std::span<engine::TextLabel* const> labels, std::span<const int> entryOfLabel) {
    int firstMissing = -1;
    // The shorter span sets the limit; surplus labels or entry numbers are ignored.
    std::size_t n = std::min(labels.size(), entryOfLabel.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (!labels[i])
            continue;
        int entry = entryOfLabel[i];
        if (!table.Has(entry)) {
            // Keeps the lowest missing number: with 40, 12 and 30 missing, the warning names 12.
            if (firstMissing < 0 || entry < firstMissing)
                firstMissing = entry;
            continue;
        }
        labels[i]->text = table.Entry(entry);
    }
    if (firstMissing >= 0)
        engine::Log::Warning("Text table '" + tableName + "' has " + std::to_string(table.Count()) +
                             " entries and lacks entry " + std::to_string(firstMissing) +
                             "; those labels keep their texts");
}

std::string StoredLanguage(const std::string& defaultName) {
    return GameLanguage(defaultName);
}

}  // namespace localization
