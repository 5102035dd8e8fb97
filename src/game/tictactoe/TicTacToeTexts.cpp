/*
 * Loads the texts from JSON into fixed-size tables, so that code indexing by language or entry
 * finds a slot even when the data is incomplete. Load passes the resource's text to FromJson,
 * which copies each array through a checking helper and logs what is absent or misshapen. Text
 * then looks up menu entries, and MessageLanguage supplies a stored index already checked against
 * the table size.
 */
#include "game/tictactoe/TicTacToeTexts.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"
#include "game/tictactoe/TicTacToeNames.h"

namespace tictactoe {
namespace {

const std::string kEmpty;

/// Copies a JSON array of texts; a missing array or entry is logged and left empty.
std::vector<std::string> Texts(const nlohmann::json& doc, const std::string& what, std::size_t expected) {
    // The result has the expected size whatever the document holds: surplus entries are ignored,
    // and absent or non-text ones stay empty at their own index, so later entries don't shift.
    std::vector<std::string> out(expected);
    const nlohmann::json* arr = nullptr;
    if (doc.is_object() && doc.contains(what))
        arr = &doc.at(what);
    if (!arr || !arr->is_array()) {
        engine::Log::Error("Tic-tac-toe texts: '" + what + "' is missing; its texts stay empty");
        return out;
    }
    if (arr->size() != expected)
        engine::Log::Warning("Tic-tac-toe texts: '" + what + "' has " + std::to_string(arr->size()) +
                             " entries instead of " + std::to_string(expected));
    for (std::size_t i = 0; i < expected && i < arr->size(); ++i) {
        if ((*arr)[i].is_string())
            out[i] = (*arr)[i].get<std::string>();
        else
            engine::Log::Warning("Tic-tac-toe texts: entry " + std::to_string(i) + " of '" + what +
                                 "' is not text");
    }
    return out;
}

std::string Field(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

template <std::size_t N>
void CopyInto(std::array<std::string, N>& to, const std::vector<std::string>& from) {
    for (std::size_t i = 0; i < N && i < from.size(); ++i)
        to[i] = from[i];
}

}  // namespace

TicTacToeTexts TicTacToeTexts::Load() {
    auto text = engine::Resources::LoadText(kTextsResource);
    if (!text) {
        engine::Log::Error("Tic-tac-toe texts not found; messages and menus stay empty");
        // An empty object takes the normal path, so the tables still get their full sizes.
        return FromJson("{}");
    }
    return FromJson(*text);
}

TicTacToeTexts TicTacToeTexts::FromJson(const std::string& text) {
    std::string error;
    auto parsed = engine::ParseBoundedJson(text, error);
    if (!parsed) {
        engine::Log::Error("Tic-tac-toe texts are not valid JSON (" + error +
                           "); messages and menus stay empty");
        // Invalid JSON is replaced by an empty object, which lets the code below run unchanged.
        parsed = nlohmann::json::object();
    }
    const nlohmann::json& doc = *parsed;
    TicTacToeTexts t;
    CopyInto(t.JePobedio, Texts(doc, "JePobedio", kLanguageCount));
    CopyInto(t.Neresheno, Texts(doc, "Neresheno", kLanguageCount));
    CopyInto(t.HelpText, Texts(doc, "HelpText", kLanguageCount));
    t.Dont = Texts(doc, "Dont", kLanguageCount);
    // Static because the reference below may bind to it; both branches are const lvalues, so the
    // language arrays aren't copied.
    static const nlohmann::json kNone = nlohmann::json::object();
    const nlohmann::json& languages = doc.is_object() && doc.contains("jezici") ? doc["jezici"] : kNone;
    // Index 0 has no array name, so its vector stays empty and Text returns empty text for
    // language 0.
    for (int i = 1; i < kLanguageCount; ++i)
        t.languages[i] = Texts(languages, kLanguageArrays[i], kEntryCount);
    if (doc.is_object() && doc.contains("dugmadJezika") && doc["dugmadJezika"].is_array()) {
        for (const auto& d : doc["dugmadJezika"]) {
            LanguageButton dugme;
            if (d.is_object()) {
                dugme.code = Field(d, "kod");
                dugme.name = Field(d, "ime");
            }
            // An entry that isn't an object still adds a blank button, keeping the following
            // buttons at their positions.
            t.languageButtons.push_back(dugme);
        }
    }
    if (t.languageButtons.size() != kLanguageCount - 1) {
        engine::Log::Warning("Tic-tac-toe texts: the language buttons list is incomplete");
        // Forces 29 buttons, one for each language index from 1: a shorter list is padded with
        // blank ones, a longer one is cut.
        t.languageButtons.resize(kLanguageCount - 1);
    }
    return t;
}

// Returns a reference into this object, or to the file's constant empty string, so a caller must
// not keep it longer than the texts themselves live.
const std::string& TicTacToeTexts::Text(int language, MenuEntry u) const {
    if (language < 0 || language >= kLanguageCount)
        return kEmpty;
    const auto& entries = languages[language];
    auto i = static_cast<std::size_t>(u);
    // The size check also covers language 0, whose vector has no entries.
    return i < entries.size() ? entries[i] : kEmpty;
}

int MessageLanguage() {
    int language = engine::PlayerPrefs::GetInt(kLanguageIndexKey, 0);
    // Callers can index the 30-slot tables with the result directly: 29 passes, while 30 or -1 is
    // logged and becomes 0. The stored preference itself is left unchanged.
    if (language < 0 || language >= kLanguageCount) {
        engine::Log::Warning("Preference 'lokalizacija' holds " + std::to_string(language) +
                             ", outside 0 to " + std::to_string(kLanguageCount - 1) +
                             "; the messages use the default language");
        return 0;
    }
    return language;
}

}  // namespace tictactoe
