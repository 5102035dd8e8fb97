#!/usr/bin/python3
"""Serves the browser build on the loopback address for a person or a test.

  serve-web.py DIR [--port N] [--port-file FILE] [--mount /PREFIX=DIR ...] [--shots DIR] [--count FILE]

It answers as docs/web.md asks of a host: a file that has a Brotli (.br) or
gzip (.gz) copy beside it is sent as that copy, with its Content-Encoding,
when the browser accepts it; a name with a content hash in it
(faceoff.0123456789.wasm) is cached for a year, and everything else (the
page) is revalidated each time (Last-Modified / If-Modified-Since). --mount
serves another folder under a path prefix (a test's replays), uncached. With
--shots, POST /screenshot/NAME stores the body as DIR/NAME.png; without it,
POSTs are refused. --count appends one line per answer, "PATH BYTES" (the
bytes sent, headers included), which the browser test adds up. --port 0
takes a free port; --port-file writes the port taken.
"""
import email.utils
import argparse
import http.server
import os
import re
import sys
import threading
import urllib.parse

HASHED_NAME = re.compile(r"\.[0-9a-f]{10}\.[a-z]+$")


class CountingWriter:
    """The answer's stream, counting what goes through it."""

    def __init__(self, stream):
        self.stream = stream
        self.sent = 0

    def write(self, data):
        self.sent += len(data)
        return self.stream.write(data)

    def __getattr__(self, name):
        return getattr(self.stream, name)


def make_handler(root, mounts, shots, count):
    count_lock = threading.Lock()

    class Handler(http.server.SimpleHTTPRequestHandler):
        extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                          ".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
                          ".webmanifest": "application/manifest+json"}
        protocol_version = "HTTP/1.1"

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

        def send_head(self):
            path = self.translate_path(self.path)
            if os.path.isdir(path) or not os.path.isfile(path):
                return super().send_head()
            mounted = any(urllib.parse.urlsplit(self.path).path.startswith(p + "/") for p, _ in mounts)
            accepted = [e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")]
            send, encoding = path, None
            for name, suffix in (("br", ".br"), ("gzip", ".gz")):
                if name in accepted and os.path.isfile(path + suffix):
                    send, encoding = path + suffix, name
                    break
            stat = os.stat(path)
            since = self.headers.get("If-Modified-Since")
            if since and not mounted:
                try:
                    if int(stat.st_mtime) <= email.utils.parsedate_to_datetime(since).timestamp():
                        self.send_response(304)
                        self.send_header("Content-Length", "0")
                        self.caching_headers(path, mounted)
                        self.end_headers()
                        return None
                except (TypeError, ValueError, OverflowError):
                    pass
            f = open(send, "rb")
            self.send_response(200)
            self.send_header("Content-Type", self.guess_type(path))
            self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
            self.send_header("Last-Modified", self.date_time_string(int(stat.st_mtime)))
            if encoding:
                self.send_header("Content-Encoding", encoding)
            self.send_header("Vary", "Accept-Encoding")
            self.caching_headers(path, mounted)
            self.end_headers()
            return f

        def caching_headers(self, path, mounted):
            if mounted:
                self.send_header("Cache-Control", "no-store")
            elif HASHED_NAME.search(os.path.basename(path)):
                self.send_header("Cache-Control", "public, max-age=31536000, immutable")
            else:
                self.send_header("Cache-Control", "no-cache")
            self.caching_set = True

        def end_headers(self):
            self.send_header("Cross-Origin-Opener-Policy", "same-origin")
            self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
            if not getattr(self, "caching_set", False):
                self.send_header("Cache-Control", "no-store")
            self.caching_set = False
            super().end_headers()

        def setup(self):
            super().setup()
            self.wfile = CountingWriter(self.wfile)

        def handle_one_request(self):
            before = self.wfile.sent
            super().handle_one_request()
            if count and getattr(self, "command", None) in ("GET", "HEAD"):
                with count_lock, open(count, "a") as f:
                    f.write(f"{urllib.parse.urlsplit(self.path).path} {self.wfile.sent - before}\n")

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


class QuietServer(http.server.ThreadingHTTPServer):
    """A browser that closes a connection half-way (a page left, a test's browser closed) is no error."""

    def handle_error(self, request, client_address):
        if isinstance(sys.exc_info()[1], (ConnectionError, TimeoutError)):
            return
        super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("dir")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--port-file")
    parser.add_argument("--mount", action="append", default=[])
    parser.add_argument("--shots")
    parser.add_argument("--count")
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.dir, "faceoff.html")):
        sys.exit(f"serve-web: no faceoff.html in {args.dir}: run `make web` first")
    mounts = []
    for m in args.mount:
        prefix, _, folder = m.partition("=")
        mounts.append(("/" + prefix.strip("/"), os.path.abspath(folder)))
    server = QuietServer(("127.0.0.1", args.port),
                                             make_handler(os.path.abspath(args.dir), mounts, args.shots, args.count))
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
