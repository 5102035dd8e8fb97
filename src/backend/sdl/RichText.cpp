// Rich text tags and UTF-8.
#include "backend/sdl/RichText.h"

#include <cctype>
#include <cstdlib>

namespace backend {

// After a bad sequence it moves on by a single byte, so a valid character right behind the damage
// is still decoded.
std::u32string DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits tell how many bytes follow: 110 one, 1110 two, 11110 three. A
        // stray continuation byte gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // The last byte needed is at i + extra, so a sequence cut off by the end of the text is
        // caught before it is read.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload bits. For C3 A9, C3 & 1F is 3, and the loop makes
        // (3 << 6) | 29 = E9 (all hex).
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto n = static_cast<unsigned char>(s[i + k]);
            if ((n & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (n & 0x3F);
        }
        // Four bytes can carry values up to 0x1FFFFF, beyond the last Unicode code point.
        if (!ok || cp > 0x10FFFF) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The inverse of DecodeUtf8, with one to four bytes by size: E9 becomes C0 | 3 = C3 and 80 | 29 =
// A9 (hex). ParseRichText uses it to hand tags over as bytes, FormatFontRecord to store samples.
std::string EncodeUtf8(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

namespace {

// One level of tag nesting. Each level holds the complete style, so popping it brings back the one
// before.
struct Style {
    bool bold = false, italic = false;
    std::optional<engine::Color> color;
    float sizeScale = 1;
};

// The # is optional, and eight digits end in alpha: #ff000080 gives colour ff0000 and alpha 128 /
// 255, about 0.5. Digits are checked first because strtoul would also take a sign, spaces or a 0x
// prefix.
std::optional<engine::Color> ParseHexColor(const std::string& v) {
    std::string hex = v.size() > 0 && v[0] == '#' ? v.substr(1) : v;
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
    unsigned long value = std::strtoul(hex.c_str(), nullptr, 16);
    if (hex.size() == 8)
        return engine::Color::Hex(static_cast<unsigned>(value >> 8),
                                  static_cast<float>(value & 0xff) / 255.0f);
    return engine::Color::Hex(static_cast<unsigned>(value));
}

// Both forms become a factor of the label's size: "150%" gives 1.5, and "30" in a label of size 20
// gives 1.5 too. Zero, negative sizes and "30px" are refused, which leaves the tag as plain text.
std::optional<float> ParseSize(const std::string& v, float fontSize) {
    if (v.empty())
        return std::nullopt;
    char* end = nullptr;
    float n = std::strtof(v.c_str(), &end);
    if (end == v.c_str() || n <= 0)
        return std::nullopt;
    if (*end == '%')
        return n / 100.0f;
    if (*end != '\0' || fontSize <= 0)
        return std::nullopt;
    return n / fontSize;
}

/// Applies one tag (the text between < and >); false when it is not a tag we know.
bool ApplyTag(const std::string& tag, std::vector<Style>& stack, float fontSize) {
    // Starts from a copy of the current style, so a tag changes one property and inherits the
    // rest.
    Style top = stack.back();
    if (tag == "b" || tag == "i") {
        (tag == "b" ? top.bold : top.italic) = true;
        stack.push_back(top);
        return true;
    }
    if (tag.rfind("color=", 0) == 0) {
        auto c = ParseHexColor(tag.substr(6));
        if (!c)
            return false;
        top.color = c;
        stack.push_back(top);
        return true;
    }
    if (tag.rfind("size=", 0) == 0) {
        auto s = ParseSize(tag.substr(5), fontSize);
        if (!s)
            return false;
        top.sizeScale = *s;
        stack.push_back(top);
        return true;
    }
    if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
        // The bottom entry is the label's own style and must stay, since stack.back() is read
        // throughout. A closing tag with nothing open is still consumed and not drawn.
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }
    return false;
}

}  // namespace

std::vector<TextSpan> ParseRichText(const std::string& utf8, bool rich, bool bold, float fontSize) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<TextSpan> spans;
    std::vector<Style> stack{Style{bold, false, std::nullopt, 1}};
    std::u32string current;
    // Ends the current run in the style on top of the stack, so it has to run before ApplyTag
    // changes that. Empty runs give no span.
    auto flush = [&] {
        if (current.empty())
            return;
        const Style& s = stack.back();
        spans.push_back({current, s.bold, s.italic, s.color, s.sizeScale});
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (rich && text[i] == U'<') {
            std::size_t close = text.find(U'>', i);
            // Allows at most 38 characters between the brackets, so a lone < is not paired with a
            // > far behind it.
            if (close != std::u32string::npos && close - i < 40) {
                // Text before the tag keeps the style it was written in.
                flush();
                // When the tag is refused, its < is added as an ordinary character below. "a<x>b"
                // thus gives two spans of the same style, "a" and "<x>b".
                if (ApplyTag(EncodeUtf8(text.substr(i + 1, close - i - 1)), stack, fontSize)) {
                    // The loop's own step then moves past the >.
                    i = close;
                    continue;
                }
            }
        }
        current.push_back(text[i]);
    }
    flush();
    return spans;
}

}  // namespace backend
