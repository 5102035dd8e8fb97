// Limits keep a hostile document's cost bounded; a document that is refused
// leaves the values in force untouched.
#include "services/firebase/RemoteValues.h"

#include <algorithm>
#include <cctype>

#include "common/BoundedJson.h"

namespace firebase {
namespace {
// Turns JSON text into a flat map of text values and back, and reads such texts as booleans. Parse
// and ParseStored share ParseDocument, but Parse alone lets it recognise the service's answer
// shapes. A bad document is refused as a whole with a reason, while a bad entry is dropped and
// counted and the rest is kept.
std::optional<std::string> AsText(const nlohmann::json& v) {
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_null() || v.is_discarded())
        return std::nullopt;
    return v.dump();
}

bool IsFetchResponse(const nlohmann::json& doc) {
    auto entries = doc.find("entries");
    auto state = doc.find("state");
    bool entriesShape = entries != doc.end() && entries->is_object();
    bool stateShape = state != doc.end() && state->is_string();
    // A lone text "state" is an answer, and so is one beside a null "entries".
    // {"state":"on","color":"red"} has two members and no "entries", so it is read as a plain
    // object with two values.
    return entriesShape || (stateShape && (doc.size() == 1 || (entries != doc.end() && entries->is_null())));
}
}  // namespace

namespace {
std::optional<ParsedRemoteValues> ParseDocument(std::string_view text, std::string& why, int* skipped,
                                                bool fetchShapes) {
    using R = RemoteValues;
    auto doc = common::ParseBoundedJson(text, why, {R::kMaxDocumentBytes, 8});
    if (!doc)
        return std::nullopt;
    if (!doc->is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    ParsedRemoteValues parsed;
    const nlohmann::json* source = &*doc;
    if (fetchShapes && IsFetchResponse(*doc)) {
        // A "state" that is not text says nothing; the entries decide.
        auto state = doc->find("state");
        if (state != doc->end() && state->is_string() && state->get<std::string>() == "NO_CHANGE") {
            parsed.changed = false;
            return parsed;
        }
        auto entries = doc->find("entries");
        if (entries == doc->end() || !entries->is_object())
            return parsed;  // NO_TEMPLATE, EMPTY_CONFIG: no remote values at all
        // Points into doc, which stays alive until the function returns.
        source = &*entries;
    }
    int left = 0;
    for (auto it = source->begin(); it != source->end(); ++it) {
        auto value = AsText(it.value());
        // Sizes are checked on the converted text, so an object counts by its compact JSON. Once
        // the map is full, each further entry is counted as left out.
        if (!value || it.key().empty() || it.key().size() > R::kMaxKeyLength ||
            value->size() > R::kMaxValueBytes || parsed.values.size() >= R::kMaxEntries) {
            ++left;
            continue;
        }
        parsed.values[it.key()] = std::move(*value);
    }
    // Written on this path alone; refusals, "NO_CHANGE" and answers without entries leave the
    // caller's number as it was, so callers set it first.
    if (skipped)
        *skipped = left;
    return parsed;
}
}  // namespace

std::optional<ParsedRemoteValues> RemoteValues::Parse(std::string_view text, std::string& why, int* skipped) {
    return ParseDocument(text, why, skipped, true);
}

std::optional<ValueMap> RemoteValues::ParseStored(std::string_view text, std::string& why) {
    auto parsed = ParseDocument(text, why, nullptr, false);
    if (!parsed)
        return std::nullopt;
    return std::move(parsed->values);
}

// Each value is written as a JSON string: a fetched 5 is held as "5", stored quoted, and read back
// as the same text.
std::string RemoteValues::Serialize(const ValueMap& values) {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [k, v] : values)
        doc[k] = v;
    return doc.dump();
}

std::optional<bool> RemoteValues::ReadBoolean(const std::string& value) {
    // The longest word below has five letters, so a longer value is turned away before it is
    // copied and lowered.
    if (value.size() > 8)
        return std::nullopt;
    std::string v = value;
    // The unsigned char parameter matters: tolower is undefined for negative char values.
    std::transform(v.begin(), v.end(), v.begin(), [](unsigned char c) { return std::tolower(c); });
    for (const char* word : {"1", "true", "t", "yes", "y", "on"})
        if (v == word)
            return true;
    for (const char* word : {"0", "false", "f", "no", "n", "off"})
        if (v == word)
            return false;
    return std::nullopt;
}

bool RemoteValues::ToBoolean(const std::string& value) {
    return ReadBoolean(value).value_or(false);
}

}  // namespace firebase
