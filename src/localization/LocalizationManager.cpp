/*
 * Holds the device language for the process and serves service texts from a cached table. The
 * language and its flag are shared by all managers, while each manager caches its own table, so a
 * language change must drop that table before LocalizeUITexts is raised; the first handler that
 * reads a text then loads the new one. SetupLocalization and StepTestLanguage both keep this
 * order.
 */
#include "localization/LocalizationManager.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "localization/MiscellaneousHelper.h"

namespace localization {
namespace {

// Kept apart from the language value, so that detection runs once whatever it yields.
bool systemLangDetected = false;
LaguageEnums systemDeviceLang = LaguageEnums::NotDefined;

}  // namespace

LocalizationManager* LocalizationManager::instance = nullptr;

int Broadcast::Subscribe(std::function<void()> handler) {
    // Ids start at 1 and are not reused, which leaves 0 free to mean no subscription.
    handlers.emplace_back(nextId, std::move(handler));
    return nextId++;
}

void Broadcast::Unsubscribe(int id) {
    std::erase_if(handlers, [id](const auto& h) { return h.first == id; });
}

void Broadcast::Raise() {
    // A copy, so that a handler may subscribe or unsubscribe while this runs.
    auto current = handlers;
    for (auto& entry : current) {
        const int id = entry.first;
        // Checked against the live list: a handler removed by an earlier one in this round must
        // not run, as its owner may be gone. One added during the round is not in the copy and
        // waits for the next Raise.
        bool stillThere =
            std::any_of(handlers.begin(), handlers.end(), [id](const auto& h) { return h.first == id; });
        if (stillThere && entry.second)
            entry.second();
    }
}

Broadcast& LocalizationManager::LocalizeUITexts() {
    static Broadcast event;
    return event;
}

LocalizationManager::LocalizationManager() {
    instance = this;
}

LocalizationManager::~LocalizationManager() {
    // A newer manager may have taken over the pointer, and destroying the older one must not clear
    // it.
    if (instance == this)
        instance = nullptr;
}

LaguageEnums LocalizationManager::GetSystemLanguage() {
    std::string code = MiscellaneousHelper::LanguageCodeOf(MiscellaneousHelper::DeviceLocale());
    if (code.empty())
        return LaguageEnums::en;
    // A longer code is cut to two letters: "srp" becomes "sr".
    if (code.size() > 2)
        code.resize(2);
    return LaguageFromCode(code);
}

LaguageEnums LocalizationManager::deviceLanguageLocalization() {
    if (!systemLangDetected) {
        systemDeviceLang = GetSystemLanguage();
        systemLangDetected = true;
    }
    return systemDeviceLang;
}

// Has a lasting effect only after the first detection; a value set earlier is overwritten by the
// next deviceLanguageLocalization call.
void LocalizationManager::SetDeviceLanguageLocalization(LaguageEnums language) {
    systemDeviceLang = language;
}

void LocalizationManager::ForgetDetectedLanguage() {
    systemLangDetected = false;
    systemDeviceLang = LaguageEnums::NotDefined;
}

std::optional<TextTable> LocalizationManager::LoadServiceTable(LaguageEnums language) {
    std::string name = NameOf(language);
    if (TextTable::Exists(kServiceTablesFolder, name))
        return TextTable::Load(kServiceTablesFolder, name);
    return TextTable::Load(kServiceTablesFolder, NameOf(LaguageEnums::en));
}

const TextTable* LocalizationManager::XmlHolder() {
    // A failed load leaves this empty, so the next call tries again.
    if (!xmlHolder)
        xmlHolder = LoadServiceTable(deviceLanguageLocalization());
    return xmlHolder ? &*xmlHolder : nullptr;
}

std::string LocalizationManager::ReturnLocalizedText(int indexInXml) {
    const TextTable* table = XmlHolder();
    if (!table)
        return {};
    if (!table->Has(indexInXml))
        engine::Log::Warning("Service table lacks entry " + std::to_string(indexInXml));
    return table->Entry(indexInXml);
}

std::string LocalizationManager::ServiceText(int index) {
    if (instance)
        return instance->ReturnLocalizedText(index);
    // Without a manager there is no cache, so the table is loaded anew on each call.
    auto table = LoadServiceTable(deviceLanguageLocalization());
    return table ? table->Entry(index) : std::string();
}

void LocalizationManager::SetupLocalization() {
    InvalidateXmlNode();
    LocalizeUITexts().Raise();
}

const std::string& LocalizationManager::ReturnAppropriateFont() const {
    switch (deviceLanguageLocalization()) {
        case LaguageEnums::ar:
            return arabicFont;
        case LaguageEnums::ja:
            return japanFont;
        case LaguageEnums::ko:
            return koreanFont;
        case LaguageEnums::zh:
            return chineseFont;
        default:
            return universalFont;
    }
}

void LocalizationManager::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Z))
        StepTestLanguage(+1);
    if (engine::Input::GetKeyUp(engine::KeyCode::X))
        StepTestLanguage(-1);
}

void LocalizationManager::StepTestLanguage(int step) {
    // Steps run from 1 to 29 and wrap at both ends, leaving out 0 (NotDefined): 29 + 1 gives 1,
    // and 1 - 1 gives 29.
    constexpr int kLast = kLaguageCount - 1;
    tempValueForTestingLocalisation += step;
    if (tempValueForTestingLocalisation > kLast)
        tempValueForTestingLocalisation = 1;
    if (tempValueForTestingLocalisation <= 0)
        tempValueForTestingLocalisation = kLast;
    InvalidateXmlNode();
    SetDeviceLanguageLocalization(static_cast<LaguageEnums>(tempValueForTestingLocalisation));
    LocalizeUITexts().Raise();
    engine::Log::Error(std::string("Test localization invoked for ---> ") +
                       NameOf(static_cast<LaguageEnums>(tempValueForTestingLocalisation)));
}

}  // namespace localization
