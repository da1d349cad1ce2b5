#!/usr/bin/env python3
"""Serves the built site on 127.0.0.1 as a static host should: each file's
precompressed copy (FILE.br, FILE.gz) when the browser accepts it, sent with
its Content-Encoding and the original's type, and the service worker and page
never left stale in the browser's HTTP cache.

Usage: serve.py SITE_DIR PORT"""
import functools
import http.server
import os
import sys

ENCODINGS = (("br", ".br"), ("gzip", ".gz"))
ALWAYS_FRESH = ("/", "/index.html", "/sw.js", "/manifest.webmanifest")


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript"}

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        accepted = {e.split(";")[0].strip() for e in self.headers.get("Accept-Encoding", "").split(",")}
        for encoding, suffix in ENCODINGS:
            if encoding in accepted and os.path.isfile(path + suffix):
                return self.send_file(path + suffix, self.guess_type(path), encoding)
        if os.path.isfile(path):
            return self.send_file(path, self.guess_type(path), None)
        return super().send_head()

    def send_file(self, path, ctype, encoding):
        f = open(path, "rb")
        self.send_response(200)
        self.send_header("Content-Type", ctype)
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(f.fileno()).st_size))
        if self.path.split("?")[0] in ALWAYS_FRESH:
            self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        return f

    def log_message(self, fmt, *args):
        if os.environ.get("FLIPWORD_SERVE_LOG"):
            super().log_message(fmt, *args)


def main():
    site, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=site)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        server.serve_forever()


if __name__ == "__main__":
    main()
