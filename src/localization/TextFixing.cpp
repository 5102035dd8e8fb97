#include "localization/TextFixing.h"

#include <unicode/ubidi.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ushape.h>
#include <unicode/utf16.h>

#include "engine/platform/Log.h"

namespace localization {
namespace {

constexpr int kSpaceWrapLimit = 15;
constexpr int kFixedWrapLimit = 10;

std::u16string ToUtf16(std::string_view text) {
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    return std::u16string(s.getBuffer(), static_cast<std::size_t>(s.length()));
}

std::string ToUtf8(const std::u16string& text) {
    std::string out;
    icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())).toUTF8String(out);
    return out;
}

// A vowel or other mark written above or below an Arabic letter.
bool IsArabicMark(char16_t c) {
    bool arabicBlock =
        (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF);
    return arabicBlock && u_charType(c) == U_NON_SPACING_MARK;
}

// Stands for a rich-text tag while a line is shaped and reordered: a neutral
// character that the shaper leaves alone and the reordering moves like a space.
constexpr char16_t kTagMark = u'\uFFFC';

struct Tag {
    std::u16string text;
    std::u16string name;  // "b", "i", "color" or "size"
    bool closing;
};

bool IsTagName(const std::u16string& name) {
    return name == u"b" || name == u"i" || name == u"color" || name == u"size";
}

// Takes the label's rich-text tags out of `line`, leaving a mark in each place.
std::vector<Tag> TakeTags(std::u16string& line) {
    std::vector<Tag> tags;
    std::u16string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        std::size_t end = line[i] == u'<' ? line.find(u'>', i) : std::u16string::npos;
        if (end != std::u16string::npos) {
            bool closing = i + 1 < end && line[i + 1] == u'/';
            std::size_t nameStart = i + (closing ? 2 : 1);
            std::size_t nameEnd = line.find_first_of(u"=>", nameStart);
            std::u16string name = line.substr(nameStart, nameEnd - nameStart);
            if (IsTagName(name)) {
                tags.push_back({line.substr(i, end - i + 1), name, closing});
                out += kTagMark;
                i = end;
                continue;
            }
        }
        out += line[i];
    }
    line = std::move(out);
    return tags;
}

// Puts the tags back in visual order. `order` holds, for each mark from the
// left, the tag it stands for; a span read right to left comes out with its
// closing tag first, so each such pair trades places to open before it closes.
std::u16string PutTagsBack(const std::u16string& visual, const std::vector<Tag>& tags,
                           std::vector<int> order) {
    for (std::size_t a = 0; a < order.size(); ++a) {
        const Tag& t = tags[static_cast<std::size_t>(order[a])];
        if (!t.closing)
            continue;
        // The opening tag of the same kind that this closing one was reordered before.
        int depth = 0;
        for (std::size_t b = a + 1; b < order.size(); ++b) {
            const Tag& u = tags[static_cast<std::size_t>(order[b])];
            if (u.name != t.name)
                continue;
            if (u.closing) {
                ++depth;
            } else if (depth-- == 0) {
                std::swap(order[a], order[b]);
                break;
            }
        }
    }
    std::u16string out;
    std::size_t k = 0;
    for (char16_t c : visual) {
        if (c == kTagMark && k < order.size())
            out += tags[static_cast<std::size_t>(order[k++])].text;
        else
            out += c;
    }
    return out;
}

bool HasRightToLeftLetter(const std::u16string& line) {
    for (char16_t c : line) {
        auto d = u_charDirection(c);
        if (d == U_RIGHT_TO_LEFT || d == U_RIGHT_TO_LEFT_ARABIC)
            return true;
    }
    return false;
}

std::u16string ShapeLine(std::u16string line, ShapeOptions options) {
    const std::u16string written = line;
    std::vector<Tag> tags = TakeTags(line);
    std::vector<int> writtenOrder;
    for (std::size_t i = 0; i < tags.size(); ++i)
        writtenOrder.push_back(static_cast<int>(i));
    // The marks go before shaping: the shaper's own removal keeps a shadda as a
    // visible medial form, which a child would read as a stray stroke.
    if (!options.showTashkeel)
        std::erase_if(line, IsArabicMark);
    if (line.empty())
        return line;
    uint32_t flags = U_SHAPE_LETTERS_SHAPE | U_SHAPE_TEXT_DIRECTION_LOGICAL | U_SHAPE_LENGTH_GROW_SHRINK;
    if (options.hinduDigits)
        flags |= U_SHAPE_DIGITS_EN2AN | U_SHAPE_DIGIT_TYPE_AN;
    const auto length = static_cast<int32_t>(line.size());
    // Shaping never grows a text by more than its lam-alef splits, so twice the length is ample.
    std::u16string shaped(line.size() * 2 + 4, u'\0');
    UErrorCode status = U_ZERO_ERROR;
    int32_t n = u_shapeArabic(line.data(), length, shaped.data(), static_cast<int32_t>(shaped.size()), flags,
                              &status);
    if (U_FAILURE(status)) {
        engine::Log::Warning(std::string("Arabic shaping failed: ") + u_errorName(status));
        return written;
    }
    shaped.resize(static_cast<std::size_t>(n));

    // A line with Arabic in it reads right to left as a whole, even when it
    // starts with a Latin word; a line without keeps the direction it starts with.
    UBiDiLevel level = HasRightToLeftLetter(shaped) ? UBIDI_RTL : UBIDI_DEFAULT_RTL;
    UBiDi* bidi = ubidi_openSized(n, 0, &status);
    ubidi_setPara(bidi, shaped.data(), n, level, nullptr, &status);
    std::u16string visual(shaped.size() + 4, u'\0');
    int32_t m = ubidi_writeReordered(bidi, visual.data(), static_cast<int32_t>(visual.size()),
                                     UBIDI_DO_MIRRORING | UBIDI_REMOVE_BIDI_CONTROLS, &status);
    // Which tag each mark stands for, from the left of the reordered line.
    std::vector<int> order;
    if (!tags.empty() && U_SUCCESS(status) && m == n) {
        std::vector<int32_t> map(static_cast<std::size_t>(n));
        ubidi_getVisualMap(bidi, map.data(), &status);
        std::vector<int> tagAt(static_cast<std::size_t>(n), -1);
        int next = 0;
        for (int32_t i = 0; i < n; ++i)
            if (shaped[static_cast<std::size_t>(i)] == kTagMark)
                tagAt[static_cast<std::size_t>(i)] = next++;
        for (int32_t v = 0; v < n; ++v)
            if (int t = tagAt[static_cast<std::size_t>(map[static_cast<std::size_t>(v)])]; t >= 0)
                order.push_back(t);
    }
    ubidi_close(bidi);
    if (U_FAILURE(status)) {
        engine::Log::Warning(std::string("Arabic reordering failed: ") + u_errorName(status));
        return PutTagsBack(shaped, tags, writtenOrder);
    }
    visual.resize(static_cast<std::size_t>(m));
    if (tags.empty())
        return visual;
    // Marks that could not be followed keep the tags in their written order.
    if (order.size() != tags.size())
        order = writtenOrder;
    return PutTagsBack(visual, tags, std::move(order));
}

void Rewrite(const std::vector<std::string*>& targets, std::string (*fix)(std::string_view)) {
    for (std::string* target : targets)
        if (target)
            *target = fix(*target);
}

std::string ShapeWithDefaults(std::string_view text) {
    return ShapeArabic(text);
}

// Pointers to the texts of labels first..last that the scene has wired.
std::vector<std::string*> LabelTexts(std::span<engine::TextLabel* const> labels, int first, int last) {
    std::vector<std::string*> out;
    for (int i = first; i <= last && i < static_cast<int>(labels.size()); ++i)
        if (labels[i])
            out.push_back(&labels[i]->text);
    return out;
}

std::vector<std::string*> MessageTexts(std::span<std::string> poruka, int last) {
    std::vector<std::string*> out;
    for (int i = 0; i <= last && i < static_cast<int>(poruka.size()); ++i)
        out.push_back(&poruka[i]);
    return out;
}

}  // namespace

std::string SpaceWrap(std::string_view text) {
    std::u16string source = ToUtf16(text);
    std::u16string out;
    out.reserve(source.size());
    std::size_t limit = kSpaceWrapLimit;
    for (std::size_t i = 0; i < source.size(); ++i) {
        if (i > limit && source[i] == u' ') {
            out += u'\n';
            limit = i + kSpaceWrapLimit;
        } else {
            out += source[i];
        }
    }
    return ToUtf8(out);
}

std::string FixedWrap(std::string_view text) {
    std::u16string source = ToUtf16(text);
    std::u16string out;
    std::size_t limit = kFixedWrapLimit;
    for (std::size_t i = 0; i < source.size(); ++i) {
        out += source[i];
        // A break never goes between the two halves of a surrogate pair.
        bool pairFollows = U16_IS_LEAD(source[i]) && i + 1 < source.size() && U16_IS_TRAIL(source[i + 1]);
        if (i > limit && !pairFollows) {
            out += u'\n';
            limit = i + kFixedWrapLimit;
        }
    }
    return ToUtf8(out);
}

bool HasArabic(std::string_view text) {
    // Those letters are two-byte sequences starting with 0xd8 to 0xdb.
    for (unsigned char c : text)
        if (c >= 0xd8 && c <= 0xdb)
            return true;
    return false;
}

std::string ReverseText(std::string_view text) {
    icu::UnicodeString s =
        icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    s.reverse();  // keeps surrogate pairs in order
    std::string out;
    s.toUTF8String(out);
    return out;
}

std::string ShapeArabic(std::string_view text, ShapeOptions options) {
    std::u16string source = ToUtf16(text);
    std::u16string out;
    std::size_t start = 0;
    // Each line is its own paragraph: the breaks a wrap has placed stay where they are.
    while (true) {
        std::size_t end = source.find(u'\n', start);
        out += ShapeLine(source.substr(start, end - start), options);
        if (end == std::u16string::npos)
            break;
        out += u'\n';
        start = end + 1;
    }
    return ToUtf8(out);
}

std::string ShapedIfArabic(std::string_view text) {
    return HasArabic(text) ? ShapeArabic(text) : std::string(text);
}

TextFixer::TextFixer(std::vector<std::string*> spaceWrapTargets, std::vector<std::string*> fixedWrapTargets,
                     std::vector<std::string*> arabicTargets)
    : spaceWrapTargets(std::move(spaceWrapTargets)),
      fixedWrapTargets(std::move(fixedWrapTargets)),
      arabicTargets(std::move(arabicTargets)) {}

void TextFixer::SrediSveSemKine() const {
    Rewrite(spaceWrapTargets, SpaceWrap);
}

void TextFixer::SrediKineski() const {
    Rewrite(fixedWrapTargets, FixedWrap);
}

void TextFixer::SrediArapski() const {
    Rewrite(arabicTargets, ShapeWithDefaults);
}

// Every label of the older menus is shaped, not only 0 to 15: the start menu's
// Play and More games (labels 19 and 20) and the overlays' words draw on the
// same left-to-right labels and would otherwise show loose letters.
TextFixer TextFixer::ForXMLParser(std::span<engine::TextLabel* const> labels) {
    return TextFixer(LabelTexts(labels, 5, 5), LabelTexts(labels, 5, 5),
                     LabelTexts(labels, 0, static_cast<int>(labels.size()) - 1));
}

TextFixer TextFixer::ForXMLGlavna2(std::span<engine::TextLabel* const> labels) {
    return TextFixer({}, {}, LabelTexts(labels, 0, 11));
}

// The race and the matching tutorial were written for labels that draw letters
// as given, where reversing the characters was the cheap way to read right to
// left. Our labels draw left to right without joining, so a bare reversal shows
// loose letters; they get the same joining and per-line visual order as the
// other owners (the tutorial wraps before it does so, see TutorialMatching).
TextFixer TextFixer::ForXML4Players4(std::span<engine::TextLabel* const> labels) {
    return TextFixer({}, {}, LabelTexts(labels, 0, 13));
}

TextFixer TextFixer::ForTutorial(std::span<std::string> poruka, engine::TextLabel* skipTekst) {
    auto arabic = MessageTexts(poruka, 5);
    if (skipTekst)
        arabic.push_back(&skipTekst->text);
    return TextFixer(MessageTexts(poruka, 5), MessageTexts(poruka, 5), std::move(arabic));
}

TextFixer TextFixer::ForTutorialMath(std::span<std::string> poruka, engine::TextLabel* skipTekst) {
    auto arabic = MessageTexts(poruka, 4);
    if (skipTekst)
        arabic.push_back(&skipTekst->text);
    return TextFixer(MessageTexts(poruka, 4), {}, std::move(arabic));
}

}  // namespace localization
