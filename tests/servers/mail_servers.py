#!/usr/bin/env python3
"""Test mail servers on 127.0.0.1, ports chosen by the system: an SMTP server and a tiny
POP3 server. Prints "<smtp port> <pop port>" first.

SMTP saves each message as message-N.eml and its envelope as envelope-N.txt in --folder,
refuses recipients whose name begins "nobody", and logs each AUTH (mechanism and user, never the password) to auth.log there; it
accepts the login --user NAME PASSWORD (PLAIN and LOGIN) and refuses any other.
With --stall-data the SMTP server says nothing after the message (for two minutes).
POP3 accepts the same login and reports --messages messages; each PASS is logged (user
only) to pop-auth.log. Neither server offers TLS.
"""
import argparse
import asyncio
import os
import sys

from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--folder", required=True)
    parser.add_argument("--user", nargs=2, required=True)
    parser.add_argument("--messages", type=int, default=0)
    parser.add_argument("--stall-data", action="store_true")
    args = parser.parse_args()
    user = args.user[0].encode()
    password = args.user[1].encode()
    count = [0]

    class Handler:
        # A recipient whose name begins "nobody" does not exist.
        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            if address.startswith("nobody"):
                return "550 5.1.1 No such mailbox here"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            if args.stall_data:
                await asyncio.sleep(120)
            count[0] += 1
            n = count[0]
            with open(os.path.join(args.folder, f"message-{n}.eml"), "wb") as f:
                f.write(envelope.original_content)
            with open(os.path.join(args.folder, f"envelope-{n}.txt"), "w") as f:
                f.write("from " + envelope.mail_from + "\n")
                for r in envelope.rcpt_tos:
                    f.write("to " + r + "\n")
            return "250 OK"

    def authenticator(server, session, envelope, mechanism, auth_data):
        name = auth_data.login if isinstance(auth_data, LoginPassword) else b""
        with open(os.path.join(args.folder, "auth.log"), "a") as f:
            f.write(mechanism + " " + name.decode("latin-1") + "\n")
        ok = isinstance(auth_data, LoginPassword) and auth_data.login == user \
            and auth_data.password == password
        return AuthResult(success=ok, handled=False)


    async def pop3(reader, writer):
        authorized = False
        name = b""
        writer.write(b"+OK test POP3\r\n")
        while True:
            line = await reader.readline()
            if not line:
                break
            cmd, _, arg = line.strip().partition(b" ")
            cmd = cmd.upper()
            if cmd == b"USER":
                name = arg
                writer.write(b"+OK\r\n")
            elif cmd == b"PASS":
                with open(os.path.join(args.folder, "pop-auth.log"), "a") as f:
                    f.write("PASS " + name.decode("latin-1") + "\n")
                authorized = name == user and arg == password
                writer.write(b"+OK\r\n" if authorized else b"-ERR refused\r\n")
            elif cmd == b"CAPA":
                writer.write(b"+OK\r\nUSER\r\n.\r\n")
            elif cmd in (b"STAT", b"LIST") and authorized:
                if cmd == b"STAT":
                    writer.write(b"+OK %d 0\r\n" % args.messages)
                else:
                    writer.write(b"+OK\r\n" + b"".join(b"%d 1\r\n" % (i + 1) for i in range(args.messages)) + b".\r\n")
            elif cmd == b"QUIT":
                writer.write(b"+OK\r\n")
                await writer.drain()
                break
            else:
                writer.write(b"-ERR\r\n")
            await writer.drain()
        writer.close()

    async def serve():
        loop = asyncio.get_running_loop()
        smtp = await loop.create_server(
            lambda: SMTP(Handler(), authenticator=authenticator, auth_require_tls=False),
            "127.0.0.1", 0)
        server = await asyncio.start_server(pop3, "127.0.0.1", 0)
        print(smtp.sockets[0].getsockname()[1], server.sockets[0].getsockname()[1], flush=True)
        async with server:
            await server.serve_forever()

    try:
        asyncio.run(serve())
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
