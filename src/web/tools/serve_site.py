#!/usr/bin/env python3
"""Serves the built site as a plain static server that honours the precompressed copies
beside the files (NAME.br, NAME.gz): a browser that accepts one gets it with the matching
Content-Encoding, any other the file itself. Used by `make web-run`, the browser tests and
the benchmarks.

Usage: serve_site.py SITE_DIR [--port PORT] [--bind ADDRESS]"""
import argparse
import contextlib
import email.utils
import functools
import http.server
import os
import socketserver
import threading

TYPES = {
    ".wasm": "application/wasm", ".js": "text/javascript", ".mjs": "text/javascript",
    ".woff2": "font/woff2", ".ui": "application/xml", ".webmanifest": "application/manifest+json",
    ".ico": "image/x-icon", ".svg": "image/svg+xml", ".png": "image/png", ".html": "text/html",
    ".css": "text/css", ".txt": "text/plain",
}
# The precompressed copies in the order a server prefers them.
ENCODINGS = (("br", ".br"), ("gzip", ".gz"))


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for item in (header or "").split(","):
        name, _, params = item.strip().partition(";")
        if name and params.replace(" ", "") not in ("q=0", "q=0.0", "q=0.00", "q=0.000"):
            codings.add(name.strip().lower())
    return codings


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def log_message(self, *args):
        pass

    def end_headers(self):
        # The service worker is checked for a new version at every visit, never taken from a
        # cache that could hide one.
        if self.path.split("?")[0].endswith("/sw.js"):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            if not self.path.split("?")[0].endswith("/"):
                return super().send_head()  # the redirect to the folder's own address
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            return super().send_head()
        codings = accepted(self.headers.get("Accept-Encoding"))
        for coding, suffix in ENCODINGS:
            if coding in codings and os.path.isfile(path + suffix):
                return self.send_file(path, path + suffix, coding)
        return self.send_file(path, path, None)

    def send_file(self, original, body_path, coding):
        modified = os.stat(original).st_mtime
        since = self.headers.get("If-Modified-Since")
        if since and "If-None-Match" not in self.headers:
            with contextlib.suppress(TypeError, ValueError, OverflowError):
                if int(modified) <= email.utils.parsedate_to_datetime(since).timestamp():
                    self.send_response(http.HTTPStatus.NOT_MODIFIED)
                    self.send_header("Vary", "Accept-Encoding")
                    self.end_headers()
                    return None
        body = open(body_path, "rb")  # noqa: SIM115: closed by copyfile's caller
        self.send_response(http.HTTPStatus.OK)
        self.send_header("Content-Type", self.guess_type(original))
        if coding:
            self.send_header("Content-Encoding", coding)
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.end_headers()
        return body


class Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True


@contextlib.contextmanager
def serve(site, port=0, bind="127.0.0.1"):
    """Serves `site` on `bind` at `port` (0: a free one) in a thread; yields its address."""
    handler = functools.partial(SiteHandler, directory=str(site))
    server = Server((bind, port), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://{bind}:{server.server_address[1]}/"
    finally:
        server.shutdown()
        server.server_close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("site")
    parser.add_argument("--port", type=int, default=8000)
    parser.add_argument("--bind", default="127.0.0.1")
    options = parser.parse_args()
    handler = functools.partial(SiteHandler, directory=options.site)
    with Server((options.bind, options.port), handler) as server:
        with contextlib.suppress(KeyboardInterrupt):
            server.serve_forever()


if __name__ == "__main__":
    main()
