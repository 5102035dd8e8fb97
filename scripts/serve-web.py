#!/usr/bin/python3
"""Serves the browser build on the loopback address for a person or a test.

  serve-web.py DIR [--port N] [--port-file FILE] [--mount /PREFIX=DIR ...] [--shots DIR]

Every answer carries the cross-origin isolation headers (so shared memory is
allowed) and no caching, so a rebuilt page is always the one loaded. --mount
serves another folder under a path prefix (a test's replays). With --shots,
POST /screenshot/NAME stores the body as DIR/NAME.png; without it, POSTs are
refused. --port 0 takes a free port; --port-file writes the port taken.
"""
import argparse
import http.server
import os
import re
import sys
import urllib.parse


def make_handler(root, mounts, shots):
    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream"}

        def __init__(self, *a, **kw):
            super().__init__(*a, directory=root, **kw)

        def translate_path(self, path):
            clean = urllib.parse.urlsplit(path).path
            for prefix, folder in mounts:
                if clean.startswith(prefix + "/"):
                    rel = os.path.normpath(urllib.parse.unquote(clean[len(prefix) + 1:]))
                    if rel.startswith("..") or os.path.isabs(rel):
                        return os.path.join(folder, "\0missing")
                    return os.path.join(folder, rel)
            return super().translate_path(path)

        def end_headers(self):
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            self.send_header("Cache-Control", "no-store")
            super().end_headers()

        def do_POST(self):
            m = re.fullmatch(r"/screenshot/([A-Za-z0-9_-]{1,64})", urllib.parse.urlsplit(self.path).path)
            length = int(self.headers.get("Content-Length") or 0)
            if not shots or not m or not 0 < length <= 64 << 20:
                self.send_error(403 if not shots else 400)
                return
            body = self.rfile.read(length)
            with open(os.path.join(shots, m.group(1) + ".png"), "wb") as f:
                f.write(body)
            self.send_response(204)
            self.end_headers()

        def log_message(self, fmt, *args):
            if os.environ.get("SERVE_WEB_QUIET") != "1":
                super().log_message(fmt, *args)

    return Handler


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--port-file")
    parser.add_argument("--mount", action="append", default=[])
    parser.add_argument("--shots")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "faceoff.html")):
        sys.exit(f"serve-web: no faceoff.html in {args.dir}: run `make web` first")
    mounts = []
    for m in args.mount:
        prefix, _, folder = m.partition("=")
        mounts.append(("/" + prefix.strip("/"), os.path.abspath(folder)))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", args.port),
                                             make_handler(os.path.abspath(args.dir), mounts, args.shots))
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file + ".tmp", "w") as f:
            f.write(f"{port}\n")
        os.replace(args.port_file + ".tmp", args.port_file)
    print(f"serve-web: http://127.0.0.1:{port}/faceoff.html", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
