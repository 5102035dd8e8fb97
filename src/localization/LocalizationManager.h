// Service texts (consent screens, the no-internet dialog) in the device's
// language: the table "GdprLocalizations/<iso code>", English when the device
// language has none. The device language is detected once per process.
//
// Usage: one manager in the scene (the latest created is `instance`); labels
// carry a LocalizationObjectController with their entry number. Code without
// a label reads a text with
//     std::string title = localization::LocalizationManager::ServiceText(7);
// Raising LocalizeUITexts() makes every shown controller refresh. Z and X
// step through the languages while testing.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "localization/LaguageEnums.h"
#include "localization/LocalizationKeys.h"
#include "localization/TextTable.h"

namespace localization {

/// A broadcast without arguments; handlers may unsubscribe while it is raised.
class Broadcast {
public:
    int Subscribe(std::function<void()> handler);
    void Unsubscribe(int id);
    void Raise();
    int Count() const { return static_cast<int>(handlers.size()); }

private:
    std::vector<std::pair<int, std::function<void()>>> handlers;
    int nextId = 1;
};

class LocalizationManager : public engine::Component {
public:
    LocalizationManager();
    ~LocalizationManager() override;

    static LocalizationManager* instance;
    static Broadcast& LocalizeUITexts();

    std::string universalFont = kFontUniversal;
    std::string arabicFont = kFontArabic;
    std::string koreanFont = kFontCjkKorean;
    std::string japanFont = kFontCjkJapanese;
    std::string thaiFont = kFontThai;
    std::string chineseFont = kFontCjkChinese;
    int tempValueForTestingLocalisation = 1;

    /// The device language, detected on the first read of the process.
    static LaguageEnums deviceLanguageLocalization();
    /// Replaces the held language; the detection flag stays as it is.
    static void SetDeviceLanguageLocalization(LaguageEnums language);
    /// Reads the device language now (no caching).
    static LaguageEnums GetSystemLanguage();
    /// Forgets the detection, as a new process would (tests).
    static void ForgetDetectedLanguage();

    /// The table of the current language, loaded on first use; null when neither it nor English loads.
    const TextTable* XmlHolder();
    std::string ReturnLocalizedText(int indexInXml);
    void InvalidateXmlNode() { xmlHolder.reset(); }
    void SetupLocalization();
    const std::string& ReturnAppropriateFont() const;

    /// Entry `index` of the service table, through `instance` when there is one.
    static std::string ServiceText(int index);

    void Start() override { SetupLocalization(); }
    void Update() override;

private:
    static std::optional<TextTable> LoadServiceTable(LaguageEnums language);
    void StepTestLanguage(int step);
    std::optional<TextTable> xmlHolder;
};

}  // namespace localization
