#!/usr/bin/env bash
# Builds the libraries of the browser build (SDL2, SDL2_ttf with FreeType and
# HarfBuzz, SDL2_mixer, libpng, zlib, pugixml, ICU's common part) for
# WebAssembly from Debian's own sources, into a prefix under
# ~/.cache/faceoff/web-<key>/, and prints that prefix as its last line.
# The key follows the source versions and the build recipe, so a changed recipe or
# a new version builds a fresh prefix; an existing one is reused as it is. The
# prefix's stamp is written last, so an interrupted build is redone.
# It also installs what the browser build and its test need (emscripten,
# chromium, fontTools), and adds a deb-src entry for the Debian mirror the
# machine already uses when there is none, so `apt-get source` works.
# WEB_DEPS_JOBS (default 8) sets the parallel jobs of the library builds.
set -euo pipefail

jobs=${WEB_DEPS_JOBS:-8}
cache_root=${FACEOFF_CACHE:-$HOME/.cache/faceoff}
script_path=$(readlink -f "$0")

say() { echo "build-web-deps: $*" >&2; }
fail() {
  say "ERROR: $*"
  exit 1
}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo "$@"
  else
    fail "needs root for: $* (run it by hand, then again)"
  fi
}

# --- Debian packages --------------------------------------------------------
packages=(emscripten chromium fonttools python3-fonttools python3-pil pngquant dpkg-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-noto-core fonts-noto-cjk python3 python3-brotli vorbis-tools)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
updated=no
if [ ${#missing[@]} -gt 0 ]; then
  say "installing ${missing[*]}"
  as_root apt-get update -qq >&2 || fail "apt-get update failed: is the Debian mirror reachable?"
  updated=yes
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2 ||
    fail "apt-get install ${missing[*]} failed"
fi

# --- The library sources: Debian's release versions --------------------------
# Release versions rather than the security suite's, whose sources the mirror
# may not serve.
sources=(
  "zlib=1:1.2.13.dfsg-1"
  "libpng1.6=1.6.39-2+deb12u5"
  "freetype=2.12.1+dfsg-5+deb12u4"
  "harfbuzz=6.0.0+dfsg-3"
  "libsdl2=2.26.5+dfsg-1"
  "libsdl2-ttf=2.20.1+dfsg-2"
  "libsdl2-mixer=2.6.2+dfsg-2"
  "pugixml=1.13-0.2"
  "icu=72.1-3+deb12u1"
)
emcc_version=$(emcc --version 2>/dev/null | head -1)
# The key: the versions, the compiler and the build recipe (from "# --- Build" on).
key=$( (printf '%s\n' "${sources[@]}" "$emcc_version"; sed -n '/^# --- Build/,$p' "$script_path") |
  sha256sum | cut -c1-12)
prefix=$cache_root/web-$key
stamp=$prefix/.complete

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

# --- deb-src entry -------------------------------------------------------------
add_deb_src() {
  python3 - <<'EOF'
import glob, re
stanzas, lines = [], []
for path in sorted(glob.glob('/etc/apt/sources.list.d/*.sources')):
    if 'faceoff-deb-src' in path:
        continue
    for stanza in re.split(r'\n\s*\n', open(path).read()):
        body = [l for l in stanza.splitlines() if l.strip() and not l.lstrip().startswith('#')]
        fields = {}
        for l in body:
            if ':' in l and not l[0].isspace():
                k, v = l.split(':', 1)
                fields[k.strip().lower()] = v.strip()
        if 'deb' not in fields.get('types', '').split() or '/debian' not in fields.get('uris', ''):
            continue
        if fields.get('enabled', 'yes').lower() == 'no':
            continue
        stanzas.append('\n'.join('Types: deb-src' if l.lower().startswith('types:') else l for l in body))
for path in ['/etc/apt/sources.list'] + sorted(glob.glob('/etc/apt/sources.list.d/*.list')):
    if 'faceoff-deb-src' in path:
        continue
    try:
        for l in open(path):
            m = re.match(r'\s*deb\s+(.*/debian.*)$', l)
            if m:
                lines.append('deb-src ' + m.group(1).strip())
    except OSError:
        pass
header = '# Source entries for the Debian mirror above, added by build-web-deps.sh\n'
if stanzas:
    open('/etc/apt/sources.list.d/faceoff-deb-src.sources', 'w').write(header + '\n\n'.join(stanzas) + '\n')
if lines:
    open('/etc/apt/sources.list.d/faceoff-deb-src.list', 'w').write(header + '\n'.join(lines) + '\n')
if not stanzas and not lines:
    raise SystemExit('no Debian mirror found in /etc/apt/sources.list*')
EOF
}

if ! grep -rqsE '^\s*(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  say "adding a deb-src entry for the Debian mirror in use"
  as_root bash -c "$(declare -f add_deb_src); add_deb_src" || fail "could not add a deb-src entry"
  as_root apt-get update -qq >&2 || fail "apt-get update failed: is the Debian mirror reachable?"
  updated=yes
fi

src_root=$cache_root/web-src
mkdir -p "$src_root"
fetch() {
  local spec=$1 name=${1%%=*} version=${1#*=}
  version=${version//:/_}
  local dir=$src_root/$name-$version
  fetched=$dir/tree
  [ -f "$dir/.fetched" ] && return
  rm -rf "$dir"
  mkdir -p "$dir"
  say "fetching the Debian source of $spec"
  if [ $updated = no ] && [ -z "$(apt-cache showsrc "$name" 2>/dev/null | head -1)" ]; then
    as_root apt-get update -qq >&2 || fail "apt-get update failed: is the Debian mirror reachable?"
    updated=yes
  fi
  (cd "$dir" && apt-get source -qq --download-only "$spec" >&2) ||
    fail "apt-get source $spec failed: check the deb-src entry (/etc/apt/sources.list.d/faceoff-deb-src.*) and that the mirror is reachable"
  (cd "$dir" && dpkg-source --no-check -x ./*.dsc tree >/dev/null 2>&1) || fail "could not unpack $spec"
  touch "$dir/.fetched"
}

# --- Build ---------------------------------------------------------------------
export NODE_PATH=/usr/share/nodejs
work=$prefix.build
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"
logs=$work/logs
mkdir -p "$logs"
say "building into $prefix (logs in $logs)"

# Runs a build step with its output in a log, showing the log's end on failure.
step() {
  local name=$1
  shift
  if ! "$@" >>"$logs/$name.log" 2>&1; then
    tail -40 "$logs/$name.log" >&2
    fail "building $name failed (whole log: $logs/$name.log)"
  fi
}

cmake_lib() {
  local name=$1 src=$2
  shift 2
  step "$name" emcmake cmake -S "$src" -B "$work/$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POLICY_DEFAULT_CMP0074=NEW "$@"
  step "$name" cmake --build "$work/$name" -j "$jobs"
  step "$name" cmake --install "$work/$name"
}

fetch "${sources[0]}"; zlib_src=$fetched
fetch "${sources[1]}"; png_src=$fetched
fetch "${sources[2]}"; freetype_src=$fetched
fetch "${sources[3]}"; harfbuzz_src=$fetched
fetch "${sources[4]}"; sdl_src=$fetched
fetch "${sources[5]}"; ttf_src=$fetched
fetch "${sources[6]}"; mixer_src=$fetched
fetch "${sources[7]}"; pugixml_src=$fetched
fetch "${sources[8]}"; icu_src=$fetched

# zlib: its configure (the Debian tarball lacks a file its CMake set-up wants).
say "zlib"
rm -rf "$work/zlib" && cp -r "$zlib_src" "$work/zlib"
(cd "$work/zlib" && step zlib emconfigure ./configure --static --prefix="$prefix" &&
  step zlib emmake make -j "$jobs" libz.a && step zlib emmake make install)

say "libpng"
cmake_lib libpng "$png_src" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  -DZLIB_ROOT="$prefix" -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

say "FreeType"
cmake_lib freetype "$freetype_src" -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"

say "HarfBuzz"
cmake_lib harfbuzz "$harfbuzz_src" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_TESTS=OFF \
  -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"

say "SDL2"
cmake_lib sdl2 "$sdl_src" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON

say "SDL2_ttf"
cmake_lib sdl2_ttf "$ttf_src" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
  -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
  -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -Dharfbuzz_DIR="$prefix/lib/cmake/harfbuzz"

# The page's sounds are Ogg Vorbis (a tenth of the WAV's bytes), which
# SDL2_mixer decodes with the stb_vorbis it carries: no codec libraries.
say "SDL2_mixer"
cmake_lib sdl2_mixer "$mixer_src" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON -DSDL2_DIR="$prefix/lib/cmake/SDL2"

say "pugixml"
cmake_lib pugixml "$pugixml_src" -DPUGIXML_BUILD_TESTS=OFF

# ICU: only its common library (bidi, Arabic shaping, character properties,
# UnicodeString), whose property tables are compiled in, and the stub data
# library: the game needs none of the 31 MB data file.
say "ICU (common)"
icu_build=$work/icu
mkdir -p "$icu_build/obj"
icu_flags=(-O2 -std=c++17 -DU_COMMON_IMPLEMENTATION -DU_STATIC_IMPLEMENTATION -DU_ENABLE_DYLOAD=0
  -DU_HAVE_MMAP=0 -DUCONFIG_NO_FILE_IO=0 -DU_CHARSET_IS_UTF8=1 -DU_USING_ICU_NAMESPACE=0
  -I"$icu_src/source/common")
printf '%s\n' "$icu_src"/source/common/*.cpp "$icu_src"/source/stubdata/stubdata.cpp >"$icu_build/files.txt"
step icu xargs -P "$jobs" -I{} sh -c 'em++ "$@" -c "{}" -o "'"$icu_build/obj"'/$(basename "{}" .cpp).o"' _ \
  "${icu_flags[@]}" <"$icu_build/files.txt"
step icu emar rcs "$prefix/lib/libicuuc.a" "$icu_build"/obj/*.o
mkdir -p "$prefix/include/unicode"
cp "$icu_src"/source/common/unicode/*.h "$prefix/include/unicode/"

# Header-only: nlohmann-json from Debian's package.
mkdir -p "$prefix/include/nlohmann"
cp -r /usr/include/nlohmann/. "$prefix/include/nlohmann/"

printf '%s\n' "${sources[@]}" >"$prefix/versions.txt"
rm -rf "$work"
touch "$stamp"
say "ready: $prefix"
echo "$prefix"
