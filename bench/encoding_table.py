#!/usr/bin/env python3
"""Converts a corpus written by encoding_corpus.py with txt2htm --html5 and
--charset=auto (no --from-charset) and judges each page: right (the
characters of the text), right with a warning (txt2htm said it guessed),
wrong with a warning (it guessed wrong, or could not declare the encoding)
or wrong and silent. Prints a table
of encoding x length class; --check exits 1 if any page is wrong.

Usage: encoding_table.py TXT2HTM CORPUS [--check] [--list]"""
import html
import os
import re
import subprocess
import sys
import tempfile

# The labels txt2htm declares, as Python's codecs read them the way
# browsers do.
CODECS = {
    "utf-8": "utf-8", "gb18030": "gb18030", "big5": "big5hkscs", "shift_jis": "cp932",
    "euc-jp": "euc_jp", "euc-kr": "cp949", "koi8-r": "koi8_r", "koi8-u": "koi8_u",
    "windows-1250": "cp1250", "windows-1251": "cp1251", "windows-1252": "cp1252",
    "windows-1254": "cp1254", "iso-8859-2": "iso8859_2", "iso-8859-15": "iso8859_15",
}


def run(txt2htm, text, options):
    with tempfile.TemporaryDirectory() as out:
        done = subprocess.run([txt2htm, *options, "-o", out, text], capture_output=True)
        page_path = os.path.join(out, os.path.splitext(os.path.basename(text))[0] + ".htm")
        page = open(page_path, "rb").read() if os.path.exists(page_path) else b""
        return page, done.stderr.decode("utf-8", "replace"), done.returncode


def html5_text(page):
    body = page.decode("utf-8", "replace")
    m = re.search(r"<pre>\r\n(.*)</pre>", body, re.S)
    return html.unescape(m.group(1)).replace("\r\n", "\n") if m else None


def auto_text(page, data):
    m = re.search(rb"charset=([A-Za-z0-9_-]+)", page)
    if not m:
        return None
    label = m.group(1).decode()
    codec = CODECS.get(label)
    if not codec:
        return None
    if label == "utf-8" and data.startswith(b"\xef\xbb\xbf"):
        data = data[3:]
    return data.decode(codec, "replace").replace("\r\n", "\n").replace("\r", "")


def judge(expected, got, warned, code):
    if code != 0:
        return "wrong"
    right = got is not None and got.replace("\ufeff", "") == expected
    if warned:
        return "warned" if not right else "right+warned"
    return "right" if right else "wrong"


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if len(args) != 2:
        sys.exit(__doc__)
    txt2htm, corpus = args
    rows, wrong = {}, []
    for line in open(os.path.join(corpus, "MANIFEST")):
        name, codec, lclass, size = line.split()
        text = os.path.join(corpus, name + ".txt")
        data = open(text, "rb").read()
        expected = open(os.path.join(corpus, name + ".expected"), encoding="utf-8").read()
        page, err, code = run(txt2htm, text, ["--html5", "--no-markup"])
        h5 = judge(expected, html5_text(page), "txt2htm:" in err, code)
        page, err, code = run(txt2htm, text, ["--charset=auto"])
        auto = judge(expected, auto_text(page, data), "txt2htm:" in err, code)
        for mode, verdict in (("html5", h5), ("auto", auto)):
            rows.setdefault((codec, mode), {}).setdefault(lclass, []).append(verdict)
            if verdict == "wrong":
                wrong.append(f"{name} ({mode})")
        if "--list" in sys.argv:
            print(f"{name:36} html5 {h5:13} auto {auto}")
    classes = ["short", "middling", "long", "verylong"]
    print(f"{'encoding':12} {'mode':6} " + " ".join(f"{c:>14}" for c in classes))
    for (codec, mode), by in rows.items():
        cells = []
        for c in classes:
            v = by.get(c, [])
            if not v:
                cells.append(f"{'-':>14}")
                continue
            counts = [sum(x == kind for x in v) for kind in ("right", "right+warned", "warned", "wrong")]
            cells.append(f"{'/'.join(map(str, counts)):>14}")
        print(f"{codec:12} {mode:6} " + " ".join(cells))
    print("cells: right / right with a warning / wrong with a warning / wrong and silent;",
          len(wrong), "wrong and silent:", ", ".join(wrong) or "none")
    if "--check" in sys.argv and wrong:
        sys.exit(1)


if __name__ == "__main__":
    main()
