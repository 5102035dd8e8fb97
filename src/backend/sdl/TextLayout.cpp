// Line breaking and placement of a label's text (TextLayout.h).
#include "backend/sdl/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string_view>

#include "backend/sdl/FontLibrary.h"

namespace backend {

namespace {

// The smallest unit the line filler moves: a word, one single space or a paragraph break. A Break
// has no pieces and no width; a word holds several pieces where its face or style changes midway.
struct Atom {
    enum class Kind { Word, Space, Break };
    Kind kind = Kind::Word;
    std::vector<TextRun> pieces;
    int width = 0;
};

/// Scripts written without spaces between words may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    // The ranges also take in kana and full-width punctuation, some of which NoBreakBefore and
    // NoBreakAfter then exempt. Hangul syllables (U+AC00 and up) lie outside, so Korean wraps at
    // its spaces.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

/// Closing marks, small kana and the prolonged-sound mark never start a line in Japanese or
/// Chinese text: a wrap takes the character before them along instead.
bool NoBreakBefore(char32_t c) {
    static constexpr std::u32string_view marks =
        U"\u3001\u3002\uFF0C\uFF0E\uFF1A\uFF1B\uFF01\uFF1F\u30FB\u30FC\u300D\u300F\u3011\u3009"
        U"\u300B\u3015\uFF09\uFF3D\uFF5D\u3041\u3043\u3045\u3047\u3049\u3063\u3083\u3085\u3087"
        U"\u308E\u30A1\u30A3\u30A5\u30A7\u30A9\u30C3\u30E3\u30E5\u30E7\u30EE\u30F5\u30F6\u309D"
        U"\u309E\u30FD\u30FE\u3005";
    return marks.find(c) != std::u32string_view::npos;
}

/// Opening brackets never end a line: they stay with the character after them.
bool NoBreakAfter(char32_t c) {
    static constexpr std::u32string_view marks = U"\u300C\u300E\u3010\u3008\u300A\u3014\uFF08\uFF3B\uFF5B";
    return marks.find(c) != std::u32string_view::npos;
}

/// Marks that attach to the character before them and must stay in its run.
bool IsCombining(char32_t c) {
    // The zero-width joiner and non-joiner count as marks too, since cutting a run there could
    // change how its neighbours are shaped.
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || c == 0x0E31 ||
           (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x064B && c <= 0x065F) ||
           c == 0x200D || c == 0x200C;
}

// The point size is not compared: within one layout it follows from the scale, so equal scales
// give equal sizes.
bool SameStyle(const TextRun& a, const TextRun& b) {
    return a.face == b.face && a.bold == b.bold && a.italic == b.italic && a.color == b.color &&
           a.scale == b.scale;
}

// Pieces are measured one by one because each may need its own font; the widths stay in the runs,
// where the renderer later uses them to advance along the line.
void MeasureAtom(Atom& a, TextMeasurer& measurer) {
    a.width = 0;
    for (TextRun& p : a.pieces) {
        p.width = measurer.Width(p);
        a.width += p.width;
    }
}

/// Cuts a word wider than the line into parts that fit, never before a combining mark.
std::vector<Atom> SplitAtom(const Atom& atom, int maxWidth, TextMeasurer& measurer) {
    // The word is rebuilt character by character and the current part measured again after each,
    // as shaping can make a run's width differ from the sum of its characters. With 10-pixel
    // characters and maxWidth 30, ABCDE gives ABC (30 still fits); D makes 40 and starts the
    // second part, DE.
    std::vector<Atom> parts(1);
    for (const TextRun& p : atom.pieces) {
        for (std::size_t i = 0; i < p.text.size(); ++i) {
            Atom& cur = parts.back();
            if (cur.pieces.empty() || !SameStyle(cur.pieces.back(), p)) {
                TextRun np = p;
                np.text.clear();
                cur.pieces.push_back(np);
            }
            cur.pieces.back().text.push_back(p.text[i]);
            MeasureAtom(cur, measurer);
            // The break goes before this character, which moves to the next part.
            bool canBreak = !IsCombining(p.text[i]);
            // A part keeps at least one character even when that alone is too wide: moving it on
            // would leave an empty part behind.
            if (cur.width > maxWidth && canBreak &&
                (cur.pieces.size() > 1 || cur.pieces[0].text.size() > 1)) {
                // Move the character that overflowed to a new part.
                TextRun last = cur.pieces.back();
                last.text = last.text.substr(last.text.size() - 1);
                cur.pieces.back().text.pop_back();
                if (cur.pieces.back().text.empty())
                    cur.pieces.pop_back();
                MeasureAtom(cur, measurer);
                Atom next;
                next.pieces.push_back(last);
                MeasureAtom(next, measurer);
                parts.push_back(next);
            }
        }
    }
    return parts;
}

// The atoms belong to the caller's vector or to the storage of split words; both must stay alive
// and in place while the lines are used.
struct Line {
    std::vector<const Atom*> atoms;
    int width = 0;
    float scale = 1;
};

/// Drops the spaces a wrap leaves at the ends of a line; `keepLeading` keeps the
/// ones a paragraph was written to start with (room left in front of a text).
void TrimSpaces(Line& line, bool keepLeading) {
    // Trailing spaces go first, so a line of nothing but spaces ends up empty even with
    // `keepLeading`.
    while (!line.atoms.empty() && line.atoms.back()->kind == Atom::Kind::Space)
        line.atoms.pop_back();
    while (!keepLeading && !line.atoms.empty() && line.atoms.front()->kind == Atom::Kind::Space)
        line.atoms.erase(line.atoms.begin());
    line.width = 0;
    line.scale = 0;
    for (const Atom* a : line.atoms) {
        line.width += a->width;
        for (const TextRun& p : a->pieces)
            line.scale = std::max(line.scale, p.scale);
    }
    // A line without runs still takes the height of one ordinary line, so blank lines show.
    if (line.scale <= 0)
        line.scale = 1;
}

/// Greedy line filling; right-to-left paragraphs fill from their visual end.
std::vector<Line> BreakLines(std::vector<Atom>& atoms, std::deque<Atom>& storage, int maxWidth, bool rtl,
                             TextMeasurer& measurer) {
    std::vector<Line> lines;
    std::vector<const Atom*> paragraph;
    auto flushParagraph = [&] {
        // Right-to-left atoms are walked backwards so that the first line takes the rightmost
        // words; `finish` turns each line round again, because runs are drawn left to right.
        if (rtl)
            std::reverse(paragraph.begin(), paragraph.end());
        Line cur;
        int curWidth = 0;
        bool firstLine = !rtl;
        auto finish = [&] {
            if (rtl)
                std::reverse(cur.atoms.begin(), cur.atoms.end());
            TrimSpaces(cur, firstLine);
            firstLine = false;
            lines.push_back(cur);
            cur = Line{};
            curWidth = 0;
        };
        for (const Atom* a : paragraph) {
            if (a->kind == Atom::Kind::Space) {
                // A space never forces a wrap, but its width counts for the word after it. With
                // maxWidth 100, a word of 60, a space of 10 and a word of 40 make 110: the second
                // word wraps, the space is trimmed and the line is 60 wide.
                if (!cur.atoms.empty() || firstLine) {
                    cur.atoms.push_back(a);
                    curWidth += a->width;
                }
                continue;
            }
            std::vector<const Atom*> parts{a};
            if (a->width > maxWidth) {
                parts.clear();
                for (Atom& part : SplitAtom(*a, maxWidth, measurer)) {
                    // A deque leaves its elements in place when it grows at the end, so pointers
                    // held by earlier lines stay valid; a growing vector would move them.
                    storage.push_back(std::move(part));
                    parts.push_back(&storage.back());
                }
                if (rtl)
                    std::reverse(parts.begin(), parts.end());
            }
            for (const Atom* p : parts) {
                if (!cur.atoms.empty() && curWidth + p->width > maxWidth)
                    finish();
                cur.atoms.push_back(p);
                curWidth += p->width;
            }
        }
        // Runs for an empty paragraph too, so two breaks in a row leave a blank line and a text
        // without characters still gets one line.
        finish();
        paragraph.clear();
    };
    for (Atom& a : atoms) {
        if (a.kind == Atom::Kind::Break)
            flushParagraph();
        else
            paragraph.push_back(&a);
    }
    flushParagraph();
    return lines;
}

}  // namespace

TextBlock LayOutText(const std::vector<TextSpan>& spans, const TextLayoutOptions& options,
                     TextMeasurer& measurer) {
    const int linePixels = options.linePixels;
    const float perPoint = options.lineHeightPerPoint;
    // Spans to atoms (words, spaces, line breaks), each made of runs in one font and style.
    std::vector<Atom> atoms;
    for (const TextSpan& span : spans) {
        engine::Color c = span.color ? *span.color : options.color;
        // The alpha of `options.color` is dropped and such text laid out opaque. TextRenderer's
        // cache key leaves that alpha out as well, so labels that differ only in it share one
        // image.
        c.a = span.color ? span.color->a : 1.0f;
        // With linePixels 40 and perPoint 1.25 a span of scale 1 gets 32 points, one of scale 0.5
        // gets 16.
        int point = std::max(1, static_cast<int>(std::lround(linePixels * span.sizeScale / perPoint)));
        for (char32_t cp : span.text) {
            if (cp == U'\r')
                continue;
            bool space = cp == U' ' || cp == U'\t' || cp == 0x3000;
            if (cp == U'\n') {
                atoms.push_back({Atom::Kind::Break, {}, 0});
                continue;
            }
            if (cp == U'\t')
                cp = U' ';
            // 0 at the start of the text and after a Break, a value none of the break tests match.
            char32_t before =
                atoms.empty() || atoms.back().pieces.empty() ? 0 : atoms.back().pieces.back().text.back();
            // In AB「日。 the bracket starts a new atom, 日 stays with the bracket before it and 。
            // stays with 日, which leaves the atoms AB and 「日。 to wrap between.
            bool breakHere = ((BreaksAnywhere(cp) && !IsCombining(cp)) || BreaksAnywhere(before)) &&
                             !NoBreakBefore(cp) && !NoBreakAfter(before);
            // Each space gets an atom of its own, and the character after a space starts a new one
            // whatever the break rules say.
            bool newAtom = atoms.empty() || atoms.back().kind != Atom::Kind::Word || space || breakHere;
            if (newAtom)
                atoms.push_back({space ? Atom::Kind::Space : Atom::Kind::Word, {}, 0});
            Atom& a = atoms.back();
            // A mark takes the face of the character it sits on, even if another face would be
            // picked for it alone, so that the two can be shaped in one run.
            const FontFace* face =
                IsCombining(cp) && !a.pieces.empty() ? a.pieces.back().face : measurer.FaceFor(cp, span.bold);
            TextRun p;
            p.face = face;
            p.bold = span.bold && face && !face->bold;
            p.italic = span.italic;
            p.color = c;
            p.scale = span.sizeScale;
            p.point = point;
            if (a.pieces.empty() || !SameStyle(a.pieces.back(), p))
                a.pieces.push_back(p);
            a.pieces.back().text.push_back(cp);
        }
    }
    for (Atom& a : atoms)
        MeasureAtom(a, measurer);

    // `fontSize` must not be 0. A 40-pixel line for a label of size 20 gives 2 pixels a unit, so a
    // maxWidth of 150 units becomes 300 pixels.
    float pixelsPerUnit = static_cast<float>(linePixels) / options.fontSize;
    int maxWidth = options.maxWidth > 0 ? std::max(1, static_cast<int>(options.maxWidth * pixelsPerUnit))
                                        : std::numeric_limits<int>::max();
    std::deque<Atom> storage;
    std::vector<Line> lines = BreakLines(atoms, storage, maxWidth, options.rightToLeft, measurer);

    int blockWidth = 0;
    float blockHeight = 0;
    std::vector<float> tops;
    // Line spacing stretches the distance to the next line but adds nothing below the last: two
    // 40-pixel lines at spacing 1.5 start at 0 and 60, and the block is 100 high.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        blockWidth = std::max(blockWidth, lines[i].width);
        tops.push_back(blockHeight);
        float h = static_cast<float>(linePixels) * lines[i].scale;
        blockHeight += i + 1 < lines.size() ? h * options.lineSpacing : h;
    }
    TextBlock block;
    block.width = blockWidth;
    block.height = blockHeight;
    block.pixelsPerUnit = pixelsPerUnit;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        TextLine line;
        for (const Atom* a : lines[i].atoms)
            line.runs.insert(line.runs.end(), a->pieces.begin(), a->pieces.end());
        line.width = lines[i].width;
        line.scale = lines[i].scale;
        line.top = tops[i];
        if (options.align == engine::TextAlign::Center)
            line.x = (blockWidth - line.width) / 2;
        else if (options.align == engine::TextAlign::Right)
            line.x = blockWidth - line.width;
        block.lines.push_back(std::move(line));
    }
    return block;
}

}  // namespace backend
