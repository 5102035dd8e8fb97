// A text table: an XML document whose root's child nodes are the entries,
// counted from 0 by position. Element names are never looked at; an entry's
// text is all the text inside it with the markup removed. The first node of
// the document is taken as the root, and comments, declarations and
// processing instructions are nodes like any other, so a table must not hold
// any before its root or between entries.
//
// Usage (a tutorial reading its messages):
//     auto table = localization::TextTable::LoadGame(PlayerPrefs::GetString("jezik", "Engleski"));
//     if (table) poruka[0] = table->Entry(17);
// A name that is not a plain table name, a missing table and a table that is
// not XML all give nullopt after one log line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace localization {

/// True when `name` can only name a file directly inside a tables folder:
/// not empty, no '/', '\\', ".." or NUL.
bool IsPlainTableName(std::string_view name);

class TextTable {
public:
    /// Reads table text; `what` names it in the log line when it is not XML.
    static std::optional<TextTable> Parse(const std::string& xml, const std::string& what);
    /// Loads `folder`/`name` from the resources.
    static std::optional<TextTable> Load(const std::string& folder, const std::string& name);
    /// The game-text table of a language ("Lokalizacija/" + name).
    static std::optional<TextTable> LoadGame(const std::string& languageName);
    /// True when the resource `folder`/`name` exists (nothing is logged).
    static bool Exists(const std::string& folder, const std::string& name);

    int Count() const { return static_cast<int>(entries.size()); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    /// Inner text of entry `index`; empty when there is no such entry.
    const std::string& Entry(int index) const;
    /// The table text as loaded.
    const std::string& Source() const { return source; }

private:
    std::vector<std::string> entries;
    std::string source;
};

}  // namespace localization
