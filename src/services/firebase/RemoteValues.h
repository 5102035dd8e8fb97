// Reading remote-configuration documents from outside the game. Two shapes are
// understood: a plain JSON object of key -> value (any static file host can
// serve it), and the answer of the configuration service's client fetch call,
// an object whose "entries" maps key -> value, with a "state". Values become
// text as the service delivers them: strings as they are, booleans and numbers
// as their JSON text, objects and arrays (a placement written inline) as
// compact JSON.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace firebase {

using ValueMap = std::map<std::string, std::string>;

struct ParsedRemoteValues {
    /// False for a "NO_CHANGE" answer: the values fetched before stay.
    bool changed = true;
    ValueMap values;
};

class RemoteValues {
public:
    static constexpr std::size_t kMaxDocumentBytes = 512 * 1024;
    static constexpr std::size_t kMaxEntries = 2000;
    static constexpr std::size_t kMaxKeyLength = 256;
    static constexpr std::size_t kMaxValueBytes = 64 * 1024;

    /// Parses a fetched document; nothing and a reason when it is refused.
    /// Entries that break a limit are left out and counted in `skipped`.
    static std::optional<ParsedRemoteValues> Parse(std::string_view text, std::string& why,
                                                   int* skipped = nullptr);
    /// The stored form of activated values: a plain object of text values.
    static std::string Serialize(const ValueMap& values);
    /// Reads the stored form back (always a plain object, whatever its keys are called).
    static std::optional<ValueMap> ParseStored(std::string_view text, std::string& why);
    /// The service's boolean reading of a value text ("true", "1", "yes", "on" ...).
    static bool ToBoolean(const std::string& value);
    /// The same reading that also tells a boolean from anything else: true for the true
    /// words, false for "false", "0", "no", "off" ..., nothing for any other text.
    static std::optional<bool> ReadBoolean(const std::string& value);
};

}  // namespace firebase
