#!/usr/bin/env python3
"""A test web server on 127.0.0.1, port chosen by the system and printed first.

Answers each request from a table (a JSON file: {"/path": [status, "body"]}; other
paths get 404) and logs each request as a JSON line (method, version, path, headers, body).
With --cert and --key it speaks HTTPS. Paths given with --endless answer 200 and send
without end until the client hangs up; paths given with --stall read the request and
then say nothing (for at most two minutes).
"""
import argparse
import http.server
import json
import ssl
import sys
import time


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--log", required=True)
    parser.add_argument("--cert")
    parser.add_argument("--key")
    parser.add_argument("--endless", action="append", default=[])
    parser.add_argument("--stall", action="append", default=[])
    args = parser.parse_args()
    with open(args.table, encoding="utf-8") as f:
        table = json.load(f)

    class Handler(http.server.BaseHTTPRequestHandler):
        def answer(self, body):
            with open(args.log, "a", encoding="latin-1") as log:
                log.write(json.dumps({
                    "method": self.command,
                    "version": self.request_version,
                    "path": self.path,
                    "headers": {k.lower(): v for k, v in self.headers.items()},
                    "body": body.decode("latin-1"),
                }) + "\n")
            if self.path in args.stall:
                time.sleep(120)
                return
            if self.path in args.endless:
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.end_headers()
                chunk = b"1" * 65536
                try:
                    while True:
                        self.wfile.write(chunk)
                except OSError:
                    pass
                return
            status, text = table.get(self.path, [404, "Not Found"])
            data = text.encode("latin-1")
            self.send_response(status)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(data)))
            self.end_headers()
            self.wfile.write(data)

        def do_POST(self):
            length = int(self.headers.get("Content-Length", "0"))
            self.answer(self.rfile.read(length))

        def do_GET(self):
            self.answer(b"")

        def log_message(self, *unused):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    if args.cert:
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(args.cert, args.key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
    print(server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
