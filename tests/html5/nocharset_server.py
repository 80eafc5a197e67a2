#!/usr/bin/env python3
"""Serves a folder over HTTP on 127.0.0.1 as most static hosting does: pages
as text/html with no charset parameter. Prints the port, then serves."""
import functools
import http.server
import sys


class NoCharsetHandler(http.server.SimpleHTTPRequestHandler):
    def guess_type(self, path):
        if path.endswith((".htm", ".html")):
            return "text/html"
        return super().guess_type(path)

    def log_message(self, *args):
        pass


def main():
    handler = functools.partial(NoCharsetHandler, directory=sys.argv[1])
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
        print(server.server_address[1], flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
