#!/usr/bin/python3
"""Makes the browser build's site: what a host serves, ready for a phone network.

  web-site.py BUILD_DIR ICON_PNG

From BUILD_DIR's faceoff.html, .js, .wasm and .data, and the picture groups
some builds add (faceoff-GROUP.js and .data), it writes BUILD_DIR/site/:

- the scripts, the WebAssembly and the data files under names that carry their
  content's hash (faceoff.0123456789.wasm), so a host can cache them for a
  year; the page (faceoff.html) names them and is the one file revalidated;
- the web app manifests (faceoff.webmanifest, and faceoff-GAME.webmanifest
  for each other game of the index page) and their icons, so each game
  installs to a phone's home screen as an app of its own;
- the service worker (faceoff-sw.js), which keeps this build's files for
  offline play, its list of files and their hashes written in;
- the index page of the games (index.html and its icons/), when the build has it;
- next to every file that compresses, a Brotli (.br) and a gzip (.gz) copy,
  which `make serve-web` (and a host set up as docs/web.md says) sends with
  the matching Content-Encoding.
"""
import glob
import gzip
import hashlib
import json
import os
import re
import shutil
import sys

import brotli
from PIL import Image

CORE = ("faceoff.js", "faceoff.wasm", "faceoff.data")
COMPRESSED = (".html", ".js", ".wasm", ".data", ".webmanifest", ".json")
ICON_SIZES = (192, 512)
THEME = "#1b2340"


def content_hash(data):
    return hashlib.sha256(data).hexdigest()[:10]


def write(path, data):
    with open(path + ".tmp", "wb") as f:
        f.write(data)
    os.replace(path + ".tmp", path)


def main():
    build, icon = sys.argv[1], sys.argv[2]
    site = os.path.join(build, "site")
    if os.path.isdir(site):
        shutil.rmtree(site)
    os.makedirs(site)

    groups = sorted(os.path.basename(p) for p in glob.glob(os.path.join(build, "faceoff-*.js")) +
                    glob.glob(os.path.join(build, "faceoff-*.data")))
    names = {}
    for name in CORE + tuple(groups):
        data = open(os.path.join(build, name), "rb").read()
        stem, ext = os.path.splitext(name)
        names[name] = f"{stem}.{content_hash(data)}{ext}"
        write(os.path.join(site, names[name]), data)

    icons = []
    picture = Image.open(icon).convert("RGBA")
    for size in ICON_SIZES:
        data_path = os.path.join(site, f"icon-{size}.png")
        # A palette keeps the flat icon as it is at a third of the bytes.
        picture.resize((size, size), Image.LANCZOS).quantize(256, method=Image.Quantize.FASTOCTREE).save(
            data_path, optimize=True)
        icons.append({"src": f"icon-{size}.png", "sizes": f"{size}x{size}", "type": "image/png",
                      "purpose": "any"})
    shutil.copyfile(os.path.join(build, "favicon.png"), os.path.join(site, "favicon.png"))
    if os.path.isfile(os.path.join(build, "index.html")):
        shutil.copyfile(os.path.join(build, "index.html"), os.path.join(site, "index.html"))
    if os.path.isdir(os.path.join(build, "icons")):
        shutil.copytree(os.path.join(build, "icons"), os.path.join(site, "icons"))
    manifest = {
        "name": "Face-Off Math",
        "short_name": "Face-Off",
        "id": "faceoff.html",
        "start_url": "faceoff.html",
        "scope": "./",
        "display": "standalone",
        "orientation": "portrait",
        "background_color": THEME,
        "theme_color": THEME,
        "icons": icons,
    }
    write(os.path.join(site, "faceoff.webmanifest"), json.dumps(manifest, indent=1).encode())

    # Each game of the index page installs as an app of its own: its name, its icon, its page.
    index = os.path.join(build, "index.html")
    games = []
    if os.path.isfile(index):
        games = re.findall(r'data-game="([a-z0-9]+)"><img src="icons/\1\.png"[^>]*><span><b>([^<]+)</b>',
                           open(index, encoding="utf-8").read())
    for game, title in games:
        if game == "faceoff":
            continue
        own = dict(manifest, name=title, short_name=title[:12], id=f"faceoff.html?game={game}",
                   start_url=f"faceoff.html?game={game}", icons=[])
        game_icon = Image.open(os.path.join(build, "icons", f"{game}.png")).convert("RGBA")
        for size in ICON_SIZES:
            name = f"icon-{game}-{size}.png"
            game_icon.resize((size, size), Image.LANCZOS).quantize(256, method=Image.Quantize.FASTOCTREE).save(
                os.path.join(site, name), optimize=True)
            own["icons"].append({"src": name, "sizes": f"{size}x{size}", "type": "image/png", "purpose": "any"})
        write(os.path.join(site, f"faceoff-{game}.webmanifest"), json.dumps(own, indent=1).encode())

    page = open(os.path.join(build, "faceoff.html"), encoding="utf-8").read()
    page, count = re.subn(r"var faceoffFiles = \{\};", "var faceoffFiles = " + json.dumps(names) + ";", page)
    if count != 1:
        sys.exit("web-site: the page has no 'var faceoffFiles = {};' to fill")
    sizes = {}
    for name in ("faceoff.wasm", "faceoff.data"):
        data = open(os.path.join(build, name), "rb").read()
        sizes[name] = {"raw": len(data), "sent": len(brotli.compress(data, quality=5))}
    page, count = re.subn(r"var faceoffSizes = \{\};", "var faceoffSizes = " + json.dumps(sizes) + ";", page)
    if count != 1:
        sys.exit("web-site: the page has no 'var faceoffSizes = {};' to fill")
    write(os.path.join(site, "faceoff.html"), page.encode())

    # The worker's own text changes with every build (its list of hashed names), so browsers install it anew.
    always = [names[n] for n in CORE] + ["faceoff.webmanifest", "favicon.png"] + [i["src"] for i in icons]
    keep = always + sorted(names[n] for n in groups)
    worker = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "web", "faceoff-sw.js"),
                  encoding="utf-8").read()
    version = content_hash("".join(keep).encode())
    worker, count = re.subn(r"const BUILD = \{[^}]*\};",
                            "const BUILD = " + json.dumps({"version": version, "always": always, "files": keep}) + ";",
                            worker)
    if count != 1:
        sys.exit("web-site: the service worker has no 'const BUILD = {...};' to fill")
    write(os.path.join(site, "faceoff-sw.js"), worker.encode())

    for name in sorted(os.listdir(site)):
        path = os.path.join(site, name)
        if not name.endswith(COMPRESSED):
            continue
        data = open(path, "rb").read()
        write(path + ".br", brotli.compress(data, quality=11))
        write(path + ".gz", gzip.compress(data, compresslevel=9, mtime=0))
    total = sum(os.path.getsize(os.path.join(site, n)) for n in os.listdir(site) if n.endswith(".br"))
    print(f"web-site: {site} ({total / 1e6:.2f} MB as Brotli)")


if __name__ == "__main__":
    main()
