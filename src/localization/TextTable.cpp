/*
 * Reads an XML text table into a list of strings, one for each child of the document's first node,
 * to be looked up by position. Loading checks the name, then that the table exists, then reads the
 * file and hands its text to the parser. A failure on the way yields no table rather than a partly
 * filled one. The markup is walked without recursion, both to measure its depth and to gather an
 * entry's text.
 */
#include "localization/TextTable.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/platform/Log.h"
#include "engine/storage/BoundedInput.h"
#include "engine/storage/Resources.h"
#include "localization/LocalizationKeys.h"

namespace localization {
namespace {

// Control characters are shown as '?' so a hostile stored name cannot break a log line.
std::string Printable(std::string_view text) {
    std::string out;
    // The unsigned type matters: as signed values, UTF-8 bytes from 0x80 up would be negative,
    // count as below 0x20 and turn into '?'.
    for (unsigned char c : text.substr(0, 80))
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    return out;
}

// The next node after `node` in document order below `top`, or null when the
// walk is over. Walking by sibling and parent links needs no stack, however
// deep the markup goes.
pugi::xml_node NextBelow(pugi::xml_node node, const pugi::xml_node& top, int& depth) {
    if (node.first_child()) {
        ++depth;
        return node.first_child();
    }
    // Testing for `top` before looking at siblings keeps the walk inside its subtree. In
    // <a>x<b>y</b></a> it visits a, x, b, y, then climbs back to a and ends with depth at 0 again.
    while (node != top) {
        if (node.next_sibling())
            return node.next_sibling();
        node = node.parent();
        --depth;
    }
    return {};
}

// The walk starts at the entry itself, so a bare text or CDATA entry counts too; <e>One
// <b>two</b></e> gives "One two".
void AppendInnerText(const pugi::xml_node& entry, std::string& out) {
    int depth = 0;
    for (pugi::xml_node n = entry; n; n = NextBelow(n, entry, depth))
        if (n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata)
            out += n.value();
}

// Counted from the document at 0, the root element is 1 and its entries 2. The walk stops once the
// limit is passed, so a larger result only means "too deep", not the true depth.
int Nesting(const pugi::xml_node& top, int limit) {
    int depth = 0, deepest = 0;
    for (pugi::xml_node n = top; n && deepest <= limit; n = NextBelow(n, top, depth))
        if (n.type() == pugi::node_element)
            deepest = std::max(deepest, depth);
    return deepest;
}

const std::string& EmptyText() {
    // Static, so that the reference Entry hands out stays valid after the call.
    static const std::string empty;
    return empty;
}

std::string PathOf(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

}  // namespace

bool IsPlainTableName(std::string_view name) {
    if (name.empty())
        return false;
    // The explicit length 3 keeps the zero character in the set; without it the literal would end
    // before it.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos)
        return false;
    return name.find("..") == std::string_view::npos;
}

std::optional<TextTable> TextTable::Parse(const std::string& xml, const std::string& what) {
    // Comments, declarations and instructions are kept as nodes: they count as
    // entries, exactly as the table files are written against.
    constexpr unsigned options = pugi::parse_default | pugi::parse_comments | pugi::parse_declaration |
                                 pugi::parse_pi | pugi::parse_doctype;
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8);
    if (!result || !doc.first_child()) {
        engine::Log::Error("Text table '" + Printable(what) + "' is not readable XML (" +
                           result.description() + "); texts stay as they are");
        return std::nullopt;
    }
    if (Nesting(doc, engine::kMaxNesting) > engine::kMaxNesting) {
        engine::Log::Error("Text table '" + Printable(what) + "' is nested deeper than " +
                           std::to_string(engine::kMaxNesting) + " levels; texts stay as they are");
        return std::nullopt;
    }
    TextTable table;
    table.source = xml;
    // A comment between entries takes up a position with an empty text:
    // <t><a>x</a><!--n--><b>y</b></t> gives "x", "", "y".
    for (pugi::xml_node entry = doc.first_child().first_child(); entry; entry = entry.next_sibling()) {
        std::string text;
        AppendInnerText(entry, text);
        table.entries.push_back(std::move(text));
    }
    return table;
}

bool TextTable::Exists(const std::string& folder, const std::string& name) {
    // The name is checked first, so one with a separator or ".." is never resolved as a path.
    return IsPlainTableName(name) &&
           !engine::Resources::Resolve(PathOf(folder, name), {"", ".xml", ".txt", ".json"}).empty();
}

std::optional<TextTable> TextTable::Load(const std::string& folder, const std::string& name) {
    // Handled before the name check, which would also refuse an empty name but report it as an
    // error.
    if (name.empty()) {
        engine::Log::Warning("No language name is stored for the '" + folder +
                             "' texts; they stay as they are");
        return std::nullopt;
    }
    if (!IsPlainTableName(name)) {
        engine::Log::Error("Language name '" + Printable(name) +
                           "' is not a table name; texts stay as they are");
        return std::nullopt;
    }
    std::string path = PathOf(folder, name);
    if (!Exists(folder, name)) {
        engine::Log::Warning("Text table '" + Printable(path) + "' not found; texts stay as they are");
        return std::nullopt;
    }
    auto text = engine::Resources::LoadText(path);
    if (!text)
        return std::nullopt;
    return Parse(*text, path);
}

std::optional<TextTable> TextTable::LoadGame(const std::string& languageName) {
    return Load(kGameTablesFolder, languageName);
}

const std::string& TextTable::Entry(int index) const {
    return Has(index) ? entries[index] : EmptyText();
}

}  // namespace localization
