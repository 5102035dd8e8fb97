// Every shipped table against the catalogue in docs/texts.md: it parses, has
// nothing but its root at the top and nothing but elements between entries,
// and holds every catalogued entry, in catalogue order, with some text; and
// no language leaves an entry in English.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "localization/GameLanguages.h"
#include "localization/LaguageEnums.h"

namespace {

namespace fs = std::filesystem;

// Holds the shipped text tables against the numbered rows of docs/texts.md, and against the
// English table in their own folder. CatalogueKeys turns one section of the document into a list
// of names whose index is the entry number, and CheckTable walks a table beside that list. Entries
// gives the bare texts by position for the comparison with English. Everything is read from the
// source tree under FACEOFF_SOURCE_DIR, and the tests share no state, so their order does not
// matter.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

/// Element names of the catalogue's table that follows `heading`, in entry order.
std::vector<std::string> CatalogueKeys(const std::string& heading) {
    std::string doc = ReadFile(fs::path(FACEOFF_SOURCE_DIR) / "docs" / "texts.md");
    std::size_t start = doc.find(heading);
    EXPECT_NE(start, std::string::npos) << heading;
    std::size_t end = doc.find("\n## ", start + 1);
    std::string section = doc.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Catalogue rows read "| 12 | `name` | ...".
    std::vector<std::string> keys;
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);) {
        // Starts past the "| " prefix and ends one past the row number. For "| 12 | `name` |" it
        // stops at 4, the name begins at 4 + 4 = 8 and nameEnd is 12, which leaves 12 - 4 - 4 = 4
        // characters.
        std::size_t digits = 2;
        while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])))
            ++digits;
        // The checks run left to right, so compare, which throws for a position beyond the end, is
        // reached only when the prefix and at least one digit are there.
        if (line.rfind("| ", 0) != 0 || digits == 2 || line.compare(digits, 4, " | `") != 0)
            continue;
        std::size_t nameEnd = line.find('`', digits + 4);
        if (nameEnd == std::string::npos || line.compare(nameEnd, 3, "` |") != 0)
            continue;
        // The row number must equal the count of names gathered so far, so numbering starts at 0
        // and a gap, a repeat or a swapped row is reported. EXPECT lets the parse go on.
        EXPECT_EQ(std::stoi(line.substr(2, digits - 2)), static_cast<int>(keys.size()))
            << "catalogue rows in order";
        keys.push_back(line.substr(digits + 4, nameEnd - digits - 4));
    }
    return keys;
}

// The ASSERTs leave only this function, so one broken table does not keep the callers from
// checking the next.
void CheckTable(const fs::path& path, const std::vector<std::string>& keys) {
    SCOPED_TRACE(path.string());
    std::string text = ReadFile(path);
    pugi::xml_document doc;
    // pugixml drops comments, declarations, processing instructions and doctypes by default.
    // Keeping them as nodes lets the checks below find and refuse them.
    auto options = pugi::parse_default | pugi::parse_comments | pugi::parse_declaration | pugi::parse_pi |
                   pugi::parse_doctype;
    ASSERT_TRUE(doc.load_string(text.c_str(), options));
    pugi::xml_node root = doc.first_child();
    ASSERT_EQ(root.type(), pugi::node_element) << "the root comes first";
    EXPECT_FALSE(root.next_sibling()) << "nothing after the root";
    std::size_t i = 0;
    for (pugi::xml_node entry = root.first_child(); entry; entry = entry.next_sibling(), ++i) {
        ASSERT_EQ(entry.type(), pugi::node_element) << "entry " << i << " is not an element";
        // Must stop the walk, because the next line indexes keys with i.
        ASSERT_LT(i, keys.size()) << "more entries than the catalogue";
        EXPECT_EQ(entry.name(), keys[i]) << "entry " << i;
        EXPECT_FALSE(std::string(entry.text().get()).empty()) << "entry " << i << " has text";
    }
    // Catches a table that ends early; a surplus entry has already ended the walk above.
    EXPECT_EQ(i, keys.size());
}

}  // namespace

TEST(TextTableFiles, GameTablesMatchTheCatalogue) {
    auto keys = CatalogueKeys("## Game-text entries");
    // A floor on the catalogue itself: a changed row format would otherwise leave a short list to
    // check against.
    ASSERT_GE(keys.size(), 36u);
    auto languages = localization::GameLanguages();
    fs::path folder = fs::path(FACEOFF_SOURCE_DIR) / "assets" / "Lokalizacija";
    for (const auto& language : languages)
        CheckTable(folder / language.table, keys);
    int files = 0;
    for (const auto& file : fs::directory_iterator(folder)) {
        CheckTable(file.path(), keys);
        ++files;
    }
    // The loop over the languages has already checked each named table, so a higher file count
    // points to a file that no language names.
    EXPECT_EQ(files, static_cast<int>(languages.size())) << "a table no language of the game reads";
}

TEST(TextTableFiles, ServiceTablesExistForEveryLanguageCode) {
    auto keys = CatalogueKeys("## Service-text entries");
    ASSERT_GE(keys.size(), 10u);
    fs::path folder = fs::path(FACEOFF_SOURCE_DIR) / "assets" / "GdprLocalizations";
    // Starts at 1, so the name at index 0 is not looked up as a file.
    for (int i = 1; i < localization::kLaguageCount; ++i)
        CheckTable(folder / localization::kLaguageNames[i], keys);
}

namespace {

/// The entries' texts of a table file, in order.
std::vector<std::string> Entries(const fs::path& path) {
    pugi::xml_document doc;
    std::vector<std::string> out;
    // A file that does not load gives an empty list, which the test below turns into a failure for
    // the English table.
    if (!doc.load_file(path.c_str()))
        return out;
    for (pugi::xml_node entry = doc.first_child().first_child(); entry; entry = entry.next_sibling())
        out.push_back(entry.child_value());
    return out;
}

}  // namespace

TEST(TextTableFiles, NoLanguageLeavesAnEntryInEnglish) {
    // Words a language spells as English does ("Menu" in French), one list per table.
    const std::map<std::string, std::set<std::string>> sameWord = {
        {"Francuski", {"Menu", "Expert", "Addition", "Multiplication", "Division"}},
        {"Italijanski", {"Menu", "Tutorial", "Computer"}},
        {"Nemacki", {"Computer"}},
        {"Holandski", {"Computer"}},
        {"Danski", {"Computer"}},
        {"Portugalski", {"Menu", "Tutorial"}},
        {"Spanski", {"Tutorial"}},
        {"de", {"Interstitial"}},
        {"it", {"Interstitial"}},
        {"tr", {"{0} banner ({1})"}}};
    fs::path assets = fs::path(FACEOFF_SOURCE_DIR) / "assets";
    for (const auto& [folder, english] : {std::pair<std::string, std::string>{"Lokalizacija", "Engleski"},
                                          std::pair<std::string, std::string>{"GdprLocalizations", "en"}}) {
        auto englishEntries = Entries(assets / folder / english);
        ASSERT_FALSE(englishEntries.empty());
        for (const auto& file : fs::directory_iterator(assets / folder)) {
            std::string name = file.path().filename().string();
            if (name == english)
                continue;
            auto entries = Entries(file.path());
            auto allowed = sameWord.contains(name) ? sameWord.at(name) : std::set<std::string>{};
            // Goes only as far as the shorter list, since the entry count is checked by the tests
            // above.
            for (std::size_t i = 0; i < entries.size() && i < englishEntries.size(); ++i)
                if (entries[i] == englishEntries[i]) {
                    // The allowance goes by table and text, not by entry number: "Computer" passes
                    // anywhere in Nemacki but fails in Francuski, and a table without a list may
                    // share nothing with English.
                    EXPECT_TRUE(allowed.contains(entries[i]))
                        << name << " entry " << i << " is English: " << entries[i];
                }
        }
    }
}
