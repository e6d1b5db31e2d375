#!/usr/bin/env python3
"""A test FTP server on 127.0.0.1, port chosen by the system and printed first.

Accounts are given as --user NAME PASSWORD FOLDER (any number). Every command a client
sends is logged as one line ("USER pat", "CWD .", "STOR X.TXT", ...), passwords as
"PASS ***".
"""
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--user", nargs=3, action="append", default=[])
    parser.add_argument("--log", required=True)
    args = parser.parse_args()

    authorizer = DummyAuthorizer()
    for name, password, folder in args.user:
        authorizer.add_user(name, password, folder, perm="elradfmwMT")

    class Handler(FTPHandler):
        def pre_process_command(self, line, cmd, arg):
            with open(args.log, "a", encoding="latin-1") as log:
                log.write(("PASS ***" if cmd == "PASS" else line) + "\n")
            return super().pre_process_command(line, cmd, arg)

    Handler.authorizer = authorizer
    Handler.masquerade_address = "127.0.0.1"
    Handler.passive_ports = None
    config_logging(level=logging.ERROR)
    server = FTPServer(("127.0.0.1", 0), Handler)
    print(server.address[1], flush=True)
    try:
        server.serve_forever(handle_exit=True)
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
