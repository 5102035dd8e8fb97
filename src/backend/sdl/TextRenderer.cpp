// Text layout and rendering with SDL2_ttf.
#include "backend/sdl/TextRenderer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <string_view>
#include <vector>

#include "backend/sdl/RichText.h"
#include "backend/sdl/SdlColor.h"

namespace backend {

namespace {

constexpr long kKeepFrames = 300;
constexpr int kMaxTexture = 4096;

struct Piece {
    std::u32string text;
    const FontFace* face = nullptr;
    int style = TTF_STYLE_NORMAL;
    engine::Color color;
    float scale = 1;
    OpenedFont* font = nullptr;
    int width = 0;
};

struct Atom {
    enum class Kind { Word, Space, Break };
    Kind kind = Kind::Word;
    std::vector<Piece> pieces;
    int width = 0;
};

/// Scripts written without spaces between words may break between any two characters.
bool BreaksAnywhere(char32_t c) {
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
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || (c >= 0x0962 && c <= 0x0963) || c == 0x0E31 ||
           (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x064B && c <= 0x065F) ||
           c == 0x200D || c == 0x200C;
}

int Measure(OpenedFont* font, const std::u32string& text) {
    return font ? font->Width(text) : 0;
}

void MeasureAtom(Atom& a) {
    a.width = 0;
    for (Piece& p : a.pieces) {
        p.width = Measure(p.font, p.text);
        a.width += p.width;
    }
}

/// Cuts a word wider than the line into parts that fit, never before a combining mark.
std::vector<Atom> SplitAtom(const Atom& atom, int maxWidth) {
    std::vector<Atom> parts(1);
    for (const Piece& p : atom.pieces) {
        for (std::size_t i = 0; i < p.text.size(); ++i) {
            Atom& cur = parts.back();
            if (cur.pieces.empty() || cur.pieces.back().face != p.face ||
                cur.pieces.back().style != p.style || !(cur.pieces.back().color == p.color) ||
                cur.pieces.back().scale != p.scale) {
                Piece np = p;
                np.text.clear();
                cur.pieces.push_back(np);
            }
            cur.pieces.back().text.push_back(p.text[i]);
            MeasureAtom(cur);
            bool canBreak = i + 1 >= p.text.size() || !IsCombining(p.text[i + 1]);
            if (cur.width > maxWidth && canBreak &&
                (cur.pieces.size() > 1 || cur.pieces[0].text.size() > 1)) {
                // Move the character that overflowed to a new part.
                Piece last = cur.pieces.back();
                last.text = last.text.substr(last.text.size() - 1);
                cur.pieces.back().text.pop_back();
                if (cur.pieces.back().text.empty())
                    cur.pieces.pop_back();
                MeasureAtom(cur);
                Atom next;
                next.pieces.push_back(last);
                MeasureAtom(next);
                parts.push_back(next);
            }
        }
    }
    return parts;
}

struct Line {
    std::vector<const Atom*> atoms;
    int width = 0;
    float scale = 1;
};

/// Drops the spaces a wrap leaves at the ends of a line; `keepLeading` keeps the
/// ones a paragraph was written to start with (room left in front of a text).
void TrimSpaces(Line& line, bool keepLeading) {
    while (!line.atoms.empty() && line.atoms.back()->kind == Atom::Kind::Space)
        line.atoms.pop_back();
    while (!keepLeading && !line.atoms.empty() && line.atoms.front()->kind == Atom::Kind::Space)
        line.atoms.erase(line.atoms.begin());
    line.width = 0;
    line.scale = 0;
    for (const Atom* a : line.atoms) {
        line.width += a->width;
        for (const Piece& p : a->pieces)
            line.scale = std::max(line.scale, p.scale);
    }
    if (line.scale <= 0)
        line.scale = 1;
}

/// Greedy line filling; right-to-left paragraphs fill from their visual end.
std::vector<Line> BreakLines(std::vector<Atom>& atoms, std::deque<Atom>& storage, int maxWidth, bool rtl) {
    std::vector<Line> lines;
    std::vector<const Atom*> paragraph;
    auto flushParagraph = [&] {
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
                if (!cur.atoms.empty() || firstLine) {
                    cur.atoms.push_back(a);
                    curWidth += a->width;
                }
                continue;
            }
            std::vector<const Atom*> parts{a};
            if (a->width > maxWidth) {
                parts.clear();
                for (Atom& part : SplitAtom(*a, maxWidth)) {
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

/// Premultiplied float canvas the glyph images are blended into.
/// A label's pixels while its glyphs are drawn: premultiplied RGBA, 8 bits a channel, the same
/// bytes that later become the texture (4 bytes a pixel, where float channels took 16 and a copy).
struct Buffer {
    int w, h;
    std::vector<Uint8> px;
    Buffer(int w, int h) : w(w), h(h), px(std::size_t(w) * h * 4, 0) {}
    void Blend(SDL_Surface* s, int x0, int y0, engine::Color c) {
        if (!s)
            return;
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888
                                ? s
                                : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb)
            return;
        const int cr = ColorByte(c.r), cg = ColorByte(c.g), cb = ColorByte(c.b), ca = ColorByte(c.a);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            int ty = y0 + y;
            if (ty < 0 || ty >= h)
                continue;
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                int tx = x0 + x;
                if (tx < 0 || tx >= w)
                    continue;
                int a = (static_cast<int>(row[x] >> 24) * ca + 127) / 255;
                if (a <= 0)
                    continue;
                Uint8* d = &px[(std::size_t(ty) * w + tx) * 4];
                int keep = 255 - a;
                d[0] = static_cast<Uint8>((cr * a + d[0] * keep + 127) / 255);
                d[1] = static_cast<Uint8>((cg * a + d[1] * keep + 127) / 255);
                d[2] = static_cast<Uint8>((cb * a + d[2] * keep + 127) / 255);
                d[3] = static_cast<Uint8>(a + (d[3] * keep + 127) / 255);
            }
        }
        SDL_UnlockSurface(argb);
        if (argb != s)
            SDL_FreeSurface(argb);
    }
};

}  // namespace

int SizeStep(float value) {
    value = std::clamp(value, 4.0f, 1024.0f);
    float k = std::ceil(std::log2(value) * 8.0f - 1e-4f);
    return static_cast<int>(std::ceil(std::exp2(k / 8.0f) - 1e-3f));
}

TextRenderer::~TextRenderer() {
    for (auto& [key, e] : cache)
        if (e.image.texture)
            SDL_DestroyTexture(e.image.texture);
}

void TextRenderer::EndFrame() {
    ++frame;
    if (frame % 60 != 0)
        return;
    for (auto it = cache.begin(); it != cache.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            if (it->second.image.texture)
                SDL_DestroyTexture(it->second.image.texture);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

namespace {

bool Drawable(const engine::TextLabel& label, float linePixels) {
    return !label.text.empty() && label.fontSize > 0 && linePixels >= 1;
}

}  // namespace

std::string TextRenderer::KeyOf(const engine::TextLabel& label, engine::Color color, int step) {
    std::string key = label.text;
    key += '\x1f' + label.font + '\x1f' + std::to_string(step) + '\x1f' +
           std::to_string(std::lround(label.maxWidth / label.fontSize * 1000)) + '\x1f' +
           std::to_string(std::lround(label.lineSpacing * 100)) + '\x1f';
    key += static_cast<char>('0' + label.rightToLeft + 2 * label.richText + 4 * label.bold);
    key += static_cast<char>('0' + static_cast<int>(label.align));
    for (float v : {color.r, color.g, color.b, label.outlineColor.r, label.outlineColor.g,
                    label.outlineColor.b, label.outlineColor.a})
        key += static_cast<char>(ColorByte(v));
    return key;
}

const TextImage* TextRenderer::Render(const engine::TextLabel& label, engine::Color color, float linePixels) {
    if (!Drawable(label, linePixels))
        return nullptr;
    int step = SizeStep(linePixels);
    std::string key = KeyOf(label, color, step);
    auto it = cache.find(key);
    Entry& e = it != cache.end() ? it->second : Add(key, Layout(label, color, step));
    e.lastUsed = frame;
    // Labels of different units share a texture when text and pixel size agree
    // (the loader's title in world units, the menu's in canvas pixels): the
    // scale belongs to the label asking, not to the one first drawn.
    e.image.pixelsPerUnit = static_cast<float>(step) / label.fontSize;
    return e.image.texture ? &e.image : nullptr;
}

void TextRenderer::Queue(const engine::TextLabel& label, engine::Color color, float linePixels) {
    if (!Drawable(label, linePixels))
        return;
    int step = SizeStep(linePixels);
    std::string key = KeyOf(label, color, step);
    if (cache.count(key))
        return;
    for (const Pending& p : pending)
        if (p.key == key)
            return;
    pending.push_back({key, &label, color, step, {}});
}

void TextRenderer::AddJobs(std::vector<std::function<void(int slot)>>& jobs) {
    for (Pending& p : pending)
        jobs.push_back([this, &p](int) { p.pixels = Layout(*p.label, p.color, p.step); });
}

void TextRenderer::Upload() {
    for (const Pending& p : pending)
        Add(p.key, p.pixels);
    pending.clear();
}

TextRenderer::Entry& TextRenderer::Add(const std::string& key, const Pixels& pixels) {
    ++renders;
    Entry& e = cache[key];
    e.lastUsed = frame;
    if (pixels.rgba.empty())
        return e;
    SDL_Texture* tex =
        textures.Create(SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!tex)
        return e;
    textures.Update(tex, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    e.image = {tex, pixels.width, pixels.height, pixels.pixelsPerUnit, pixels.pad};
    return e;
}

TextRenderer::Pixels TextRenderer::Layout(const engine::TextLabel& label, engine::Color color,
                                          int linePixels) {
    float perPoint = fonts->LineHeightPerPoint();
    bool outlined = label.outlineColor.a > 0;
    int outline = outlined ? std::max(1, static_cast<int>(std::lround(linePixels * 0.06f))) : 0;

    // Spans to atoms (words, spaces, line breaks), each made of runs in one font and style.
    std::vector<Atom> atoms;
    for (const TextSpan& span : ParseRichText(label.text, label.richText, label.bold, label.fontSize)) {
        engine::Color c = span.color ? *span.color : color;
        c.a = span.color ? span.color->a : 1.0f;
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
            char32_t before =
                atoms.empty() || atoms.back().pieces.empty() ? 0 : atoms.back().pieces.back().text.back();
            bool breakHere = ((BreaksAnywhere(cp) && !IsCombining(cp)) || BreaksAnywhere(before)) &&
                             !NoBreakBefore(cp) && !NoBreakAfter(before);
            bool newAtom = atoms.empty() || atoms.back().kind != Atom::Kind::Word || space || breakHere;
            if (newAtom)
                atoms.push_back({space ? Atom::Kind::Space : Atom::Kind::Word, {}, 0});
            Atom& a = atoms.back();
            const FontFace* face = IsCombining(cp) && !a.pieces.empty()
                                       ? a.pieces.back().face
                                       : fonts->FaceFor(cp, span.bold, label.font);
            int style = (span.bold && face && !face->bold ? TTF_STYLE_BOLD : 0) |
                        (span.italic ? TTF_STYLE_ITALIC : 0);
            if (a.pieces.empty() || a.pieces.back().face != face || a.pieces.back().style != style ||
                !(a.pieces.back().color == c) || a.pieces.back().scale != span.sizeScale) {
                Piece p;
                p.face = face;
                p.style = style;
                p.color = c;
                p.scale = span.sizeScale;
                p.font = fonts->Open(face, point, style, 0);
                a.pieces.push_back(p);
            }
            a.pieces.back().text.push_back(cp);
        }
    }
    for (Atom& a : atoms)
        MeasureAtom(a);

    float pixelsPerUnit = static_cast<float>(linePixels) / label.fontSize;
    int maxWidth = label.maxWidth > 0 ? std::max(1, static_cast<int>(label.maxWidth * pixelsPerUnit))
                                      : std::numeric_limits<int>::max();
    std::deque<Atom> storage;
    std::vector<Line> lines = BreakLines(atoms, storage, maxWidth, label.rightToLeft);

    int blockWidth = 0;
    float blockHeight = 0;
    std::vector<float> tops;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        blockWidth = std::max(blockWidth, lines[i].width);
        tops.push_back(blockHeight);
        float h = static_cast<float>(linePixels) * lines[i].scale;
        blockHeight += i + 1 < lines.size() ? h * label.lineSpacing : h;
    }
    int pad = outline + 2;
    int w = blockWidth + 2 * pad, h = static_cast<int>(std::ceil(blockHeight)) + 2 * pad;
    if (blockWidth <= 0 || w > kMaxTexture || h > kMaxTexture)
        return {};

    Buffer buffer(w, h);
    const FontFace* mainFace = fonts->FaceFor(U'A', false, label.font);
    for (int pass = outlined ? 0 : 1; pass < 2; ++pass) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            float lineHeight = static_cast<float>(linePixels) * line.scale;
            int linePoint = std::max(1, static_cast<int>(std::lround(lineHeight / perPoint)));
            OpenedFont* metrics = fonts->Open(mainFace, linePoint, 0, 0);
            int ascent = metrics ? metrics->Ascent() : linePoint;
            int descent = metrics ? metrics->Descent() : 0;
            float baseline = static_cast<float>(pad) + tops[i] +
                             (lineHeight - static_cast<float>(ascent - descent)) * 0.5f +
                             static_cast<float>(ascent);
            int x = pad;
            if (label.align == engine::TextAlign::Center)
                x += (blockWidth - line.width) / 2;
            else if (label.align == engine::TextAlign::Right)
                x += blockWidth - line.width;
            for (const Atom* a : line.atoms) {
                for (const Piece& p : a->pieces) {
                    if (!p.font || p.text.empty())
                        continue;
                    int y = static_cast<int>(std::lround(baseline)) - p.font->Ascent();
                    if (pass == 0) {
                        int point =
                            std::max(1, static_cast<int>(std::lround(linePixels * p.scale / perPoint)));
                        OpenedFont* of = fonts->Open(p.face, point, p.style, outline);
                        SDL_Surface* s = of ? of->Render(p.text) : nullptr;
                        buffer.Blend(s, x - outline, y - outline, label.outlineColor);
                        SDL_FreeSurface(s);
                    } else {
                        SDL_Surface* s = p.font->Render(p.text);
                        buffer.Blend(s, x, y, p.color);
                        SDL_FreeSurface(s);
                    }
                    x += p.width;
                }
            }
        }
    }

    // Straight alpha for the texture; clear pixels keep the text colour so filtering adds no dark fringe.
    const Uint8 clear[3] = {ColorByte(color.r), ColorByte(color.g), ColorByte(color.b)};
    std::vector<Uint8>& pixels = buffer.px;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        int a = pixels[i + 3];
        for (int k = 0; k < 3; ++k)
            pixels[i + k] =
                a > 0 ? static_cast<Uint8>(std::min(255, (pixels[i + k] * 255 + a / 2) / a)) : clear[k];
    }
    Pixels out{std::move(pixels), w, h, pixelsPerUnit, pad};
    return out;
}

}  // namespace backend
