#!/usr/bin/env python3
"""Serves the browser build on 127.0.0.1: `web_serve.py FOLDER PORT`.

Files go out gzip-compressed to a browser that accepts it (the wasm shrinks to about a third),
and the page is never cached, so a new build shows on the next reload.
"""
import functools
import gzip
import http.server
import os
import sys

COMPRESSED_KINDS = ('.wasm', '.js', '.data', '.html')


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript', '.data': 'application/octet-stream'}
    compressed = {}  # path -> (mtime, gzip bytes)

    def send_head(self):
        path = self.translate_path(self.path)
        accepts_gzip = 'gzip' in self.headers.get('Accept-Encoding', '')
        if not (accepts_gzip and os.path.isfile(path) and path.endswith(COMPRESSED_KINDS)):
            return super().send_head()
        mtime = os.path.getmtime(path)
        kept = self.compressed.get(path)
        if not kept or kept[0] != mtime:
            with open(path, 'rb') as original:
                kept = (mtime, gzip.compress(original.read(), compresslevel=6))
            self.compressed[path] = kept
        body = kept[1]
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(body)))
        self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        return _Bytes(body)

    def log_message(self, *args):
        pass  # one line per file would drown what the game prints


class _Bytes:
    def __init__(self, data):
        self.data = data

    def read(self, *args):
        data, self.data = self.data, b''
        return data

    def close(self):
        pass


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: web_serve.py FOLDER PORT')
    folder, port = sys.argv[1], int(sys.argv[2])
    handler = functools.partial(Handler, directory=folder)
    with http.server.ThreadingHTTPServer(('127.0.0.1', port), handler) as server:
        print(f'web_serve: http://127.0.0.1:{server.server_address[1]}/', flush=True)
        server.serve_forever()


if __name__ == '__main__':
    main()
