#!/usr/bin/python3
"""Subsets the fonts the game draws with to the characters it can show.

The browser has no fontconfig, so the browser build carries its fonts in its
data file. This finds, with the build machine's fontconfig, the same faces the
desktop picks (the families below, in the same order, regular and bold), keeps
of each only the characters that the text tables under assets/ and the game's
own string literals use (plus printable ASCII and the Arabic presentation forms
that shaping gives those texts' letters), and writes them with a manifest:

  OUT/fonts.json  [{"family": ..., "file": ..., "bold": ..., "index": 0}, ...]

in the order the game tries them. A family whose bold face fontconfig does not
have gets no bold entry: the game then uses the regular face, as on the desktop.
Characters that none of the families has get the face fontconfig falls back to.

Usage: web-fonts.py ASSETS_DIR SOURCE_DIR OUT_DIR
"""
import json
import os
import subprocess
import sys
import unicodedata

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# The desktop's preferred families, in its order (src/backend/sdl/FontLibraryDesktop.cpp).
FAMILIES = [
    "Noto Sans", "DejaVu Sans", "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans Devanagari",
    "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans Symbols", "Noto Sans Symbols2",
]
BOLD_WEIGHT = 200  # fontconfig's FC_WEIGHT_BOLD

# The Korean and Chinese faces come after the Japanese one, so they draw only
# the labels of their own language's tables, which name them: they keep those
# tables' characters (and every Hangul syllable the game has, for the Korean
# face); the Japanese face keeps all the CJK characters, for everything else.
OWN_TABLES = {
    "Noto Sans CJK KR": ["Lokalizacija/Koreanski", "GdprLocalizations/ko"],
    "Noto Sans CJK SC": ["Lokalizacija/Kineski", "GdprLocalizations/zh"],
}
HANGUL = [(0x1100, 0x1200), (0x3130, 0x3190), (0xAC00, 0xD7B0)]


def used_characters(assets_dir, source_dir):
    chars = set(chr(c) for c in range(0x20, 0x7F))
    # Ellipsis, dashes, quotes and the like that text fitting or code may add.
    chars |= set("\u2026\u2013\u2014\u2018\u2019\u201c\u201d\u00a0\u00d7\u00f7\u2212\u2022\u00b7")
    roots = [(assets_dir, None), (os.path.join(source_dir, "src"), (".cpp", ".h"))]
    for root, exts in roots:
        for folder, _, files in os.walk(root):
            for name in files:
                if exts and not name.endswith(exts):
                    continue
                with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                    chars |= set(f.read())
    # Arabic letters are drawn as the presentation forms that shaping gives
    # them: the forms (and lam-alef ligatures) of the letters the texts have.
    for cp in list(range(0xFB50, 0xFE00)) + list(range(0xFE70, 0xFF00)):
        parts = unicodedata.decomposition(chr(cp)).split()
        if len(parts) >= 2 and parts[0] in ("<initial>", "<medial>", "<final>", "<isolated>") and all(
                chr(int(p, 16)) in chars for p in parts[1:]):
            chars.add(chr(cp))
    return {ord(c) for c in chars if c.isprintable() or c == "\u00a0"}


def read_chars(path):
    with open(path, encoding="utf-8", errors="ignore") as f:
        return {ord(c) for c in f.read()}


def own_characters(family, assets_dir, wanted):
    """The characters a face that draws only its own tables' labels needs; None: all of them."""
    tables = OWN_TABLES.get(family)
    if not tables:
        return None
    keep = set(range(0x20, 0x7F))
    for t in tables:
        keep |= read_chars(os.path.join(assets_dir, t))
    if family.endswith("KR"):
        keep |= {cp for cp in wanted if any(lo <= cp < hi for lo, hi in HANGUL)}
    return keep & wanted


def match(family, bold):
    """The face fontconfig gives for the family, or None when it has another family."""
    pattern = f"{family}:weight={BOLD_WEIGHT if bold else 80}:slant=0"
    out = subprocess.run(["fc-match", "-f", "%{family[0]}\t%{file}\t%{index}\t%{weight}", pattern],
                         capture_output=True, text=True, check=True).stdout
    got, path, index, weight = out.split("\t")
    if got != family:
        return None
    return path, int(index), int(weight) >= BOLD_WEIGHT


def fallback(cp):
    out = subprocess.run(["fc-match", "-f", "%{family[0]}\t%{file}\t%{index}", f"sans-serif:charset={cp:x}"],
                         capture_output=True, text=True, check=True).stdout
    family, path, index = out.split("\t")
    return family, path, int(index)


def load(path, index):
    if path.lower().endswith((".ttc", ".otc")):
        return TTCollection(path, lazy=True).fonts[index]
    return TTFont(path, lazy=True)


def cmap_of(path, index):
    return set(load(path, index).getBestCmap() or {})


def write_subset(path, index, codepoints, out_path):
    options = subset.Options()
    options.font_number = index
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.hinting = True
    font = subset.load_font(path, options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=sorted(codepoints))
    subsetter.subset(font)
    subset.save_font(font, out_path, options)


def out_name(family, path, bold):
    ext = ".otf" if path.lower().endswith((".otf", ".ttc", ".otc")) else ".ttf"
    return family.replace(" ", "") + ("-Bold" if bold else "-Regular") + ext


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    assets_dir, source_dir, out_dir = sys.argv[1:]
    os.makedirs(out_dir, exist_ok=True)
    wanted = used_characters(assets_dir, source_dir)
    faces = []  # (family, path, index, bold)
    seen = set()
    for family in FAMILIES:
        for bold in (False, True):
            m = match(family, bold)
            if not m:
                print(f"web-fonts: {family} is not installed; skipped", file=sys.stderr)
                continue
            path, index, is_bold = m
            if bold and not is_bold:
                continue  # no bold face: the game uses the regular one
            if (path, index) not in seen:
                seen.add((path, index))
                faces.append((family, path, index, is_bold))
    covered = set()
    cmaps = {}
    for family, path, index, _ in faces:
        cmaps[(path, index)] = cmap_of(path, index)
        covered |= cmaps[(path, index)]
    missing = sorted(cp for cp in wanted - covered if cp >= 0x80)
    for cp in missing:
        family, path, index = fallback(cp)
        if (path, index) not in seen:
            seen.add((path, index))
            faces.append((family, path, index, False))
            cmaps[(path, index)] = cmap_of(path, index)
    manifest = []
    total = 0
    for family, path, index, bold in faces:
        own = own_characters(family, assets_dir, wanted)
        keep = (own if own is not None else wanted) & cmaps[(path, index)]
        if not keep:
            continue
        name = out_name(family, path, bold)
        out_path = os.path.join(out_dir, name)
        write_subset(path, index, keep, out_path)
        size = os.path.getsize(out_path)
        total += size
        print(f"web-fonts: {name}: {len(keep)} characters, {size // 1024} KB", file=sys.stderr)
        manifest.append({"family": family, "file": name, "bold": bold, "index": 0})
    with open(os.path.join(out_dir, "fonts.json"), "w") as f:
        json.dump(manifest, f, indent=1)
        f.write("\n")
    print(f"web-fonts: {len(manifest)} faces, {total // 1024} KB", file=sys.stderr)


if __name__ == "__main__":
    main()
