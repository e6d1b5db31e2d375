#!/usr/bin/env python3
"""Reads a mail the test SMTP server saved, with Python's own MIME parser, and prints
what a reader would see, one "key: value" line each (values as JSON strings):
the decoded Subject, From name and address, To addresses, Date and Message-ID, the
longest line and the count of line ends that are not CRLF, then each part's type,
charset, transfer encoding and decoded text (text parts) or file name and bytes in hex.
"""
import email
import email.policy
import json
import sys


def main():
    raw = open(sys.argv[1], "rb").read()
    msg = email.message_from_bytes(raw, policy=email.policy.default)
    out = []

    def put(key, value):
        out.append(key + ": " + json.dumps(value, ensure_ascii=False))

    put("subject", str(msg["subject"]))
    sender = msg["from"].addresses[0]
    put("from-name", sender.display_name)
    put("from-address", sender.addr_spec)
    put("to", ", ".join(a.addr_spec for a in msg["to"].addresses))
    put("date", "yes" if msg["date"] is not None and msg["date"].datetime else "no")
    mid = msg["message-id"]
    put("message-id", "yes" if mid and str(mid).startswith("<") and "@" in str(mid) else "no")
    lines = raw.split(b"\r\n")
    put("longest-line", str(max(len(line) for line in lines)))
    put("bare-line-ends", str(sum(line.count(b"\n") + line.count(b"\r") for line in lines)))
    for part in msg.walk():
        if part.is_multipart():
            continue
        put("part", part.get_content_type())
        if part.get_content_maintype() == "text":
            put("charset", part.get_content_charset() or "")
            put("encoding", part["content-transfer-encoding"] or "")
            put("text", part.get_content())
        else:
            put("file", part.get_filename() or "")
            put("encoding", part["content-transfer-encoding"] or "")
            put("bytes", part.get_payload(decode=True).hex())
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    sys.exit(main())
