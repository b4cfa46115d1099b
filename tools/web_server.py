#!/usr/bin/env python3
"""Serves the web build's page on 127.0.0.1 with the headers it needs.

The game's threads share memory, which browsers allow only on a cross-origin isolated page, so every
answer carries Cross-Origin-Opener-Policy and Cross-Origin-Embedder-Policy. Only files inside the
served folder are answered (http.server's own rule); nothing is listed.
"""

import argparse
import functools
import http.server
import sys
import threading


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".data": "application/octet-stream",
        ".svg": "image/svg+xml",
    }

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def list_directory(self, path):
        self.send_error(404, "No listing")
        return None

    def log_message(self, format, *args):
        if self.server.verbose:
            super().log_message(format, *args)


def start(folder, port=0, verbose=False):
    """Starts serving folder on a thread; returns the server (server.server_port is the port)."""
    handler = functools.partial(PageHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    server.verbose = verbose
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder", help="the folder holding index.html")
    parser.add_argument("--port", type=int, default=8000, help="the port (0 for any free one; default 8000)")
    args = parser.parse_args()
    try:
        server = start(args.folder, args.port, verbose=True)
    except OSError as error:
        sys.exit(f"web_server.py: cannot listen on 127.0.0.1:{args.port}: {error.strerror}")
    print(f"Serving the game at http://127.0.0.1:{server.server_port}/ (Ctrl+C stops)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()


if __name__ == "__main__":
    main()
