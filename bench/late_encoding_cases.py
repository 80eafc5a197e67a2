#!/usr/bin/env python3
"""Texts whose first 64 KiB say one thing about their encoding and whose
later bytes say more, converted with txt2htm --html5 and --charset=auto (no
--from-charset): for each, the encoding txt2htm read it in (-v), whether it
said it guessed, and the U+FFFD in the HTML5 page. Shows when a legacy
encoding is given up for the one the rest of the text shows (a guess on
thin evidence) and when it holds (a stray byte, junk, a text in two
encodings).

Usage: late_encoding_cases.py TXT2HTM [FOLDER]"""
import os
import random
import re
import subprocess
import sys
import tempfile

TRADITIONAL = "繁體中文測試這是一個用來檢查網頁轉換程式能否正確辨識編碼的文字檔案我們在臺灣與香港使用"
SIMPLIFIED = "这是一个简单的文本文件用来测试网页转换程序是否能正确识别编码我们在中国大陆使用简体中文"
JAPANESE = "日本語のテキストです。これはエンコーディングの検出を確認するための文章です。"
KOREAN = "한국어텍스트입니다이것은인코딩감지를확인하기위한문장입니다"


def lines(chars, size, codec, rng):
    out = b""
    while len(out) < size:
        out += ("".join(rng.choice(chars) for _ in range(30)) + " line\n").encode(codec)
    return out


def cases():
    rng = random.Random(7)
    english = b"".join(b"plain English line number %d of the text\n" % i for i in range(3000))
    gb = lines(SIMPLIFIED, 200_000, "gb18030", rng)
    korean = lines(KOREAN, 200_000, "cp949", rng)
    japanese = lines(JAPANESE, 60_000, "cp932", rng)
    return {
        "thin-start-then-shift-jis": english[:40_000] + "日本".encode("cp932") + b"\n" +
        english[40_000:100_000] + japanese,
        "latin-word-then-shift-jis": english[:40_000] + "café".encode("cp1252") + b"\n" +
        english[40_000:100_000] + japanese,
        "gb-stray-byte-late": gb[:150_000] + b"\xff" + gb[150_000:],
        "euc-kr-stray-byte-late": korean[:150_000] + b"\xff" + korean[150_000:],
        "gb-junk-late": gb[:150_000] + b"\x80" * 20 + gb[150_000:],
        "big5-then-gb": lines(TRADITIONAL, 80_000, "big5hkscs", rng) +
        lines(SIMPLIFIED, 80_000, "gb18030", rng),
        "shift-jis-then-gb": lines(JAPANESE, 80_000, "cp932", rng) +
        lines(SIMPLIFIED, 80_000, "gb18030", rng),
        "ascii-then-big5": english[:80_000] + lines(TRADITIONAL, 60_000, "big5hkscs", rng),
    }


def convert(txt2htm, text, option):
    with tempfile.TemporaryDirectory() as out:
        env = dict(os.environ, LANGUAGE="en", LANG="C.UTF-8")
        done = subprocess.run([txt2htm, "-v", option, "-o", out, text], capture_output=True,
                              env=env)
        err = done.stderr.decode("utf-8", "replace")
        name = os.path.splitext(os.path.basename(text))[0] + ".htm"
        with open(os.path.join(out, name), "rb") as page:
            data = page.read()
    found = re.search(r"read as (\S+?)[,\n]", err)
    declared = re.search(rb"charset=([a-z0-9_-]+)", data)
    label = found.group(1) if found else (declared.group(1).decode() if declared else "?")
    return label, "guessed" in err, data.count("\ufffd".encode())


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    txt2htm = sys.argv[1]
    with tempfile.TemporaryDirectory() as scratch:
        folder = sys.argv[2] if len(sys.argv) > 2 else scratch
        os.makedirs(folder, exist_ok=True)
        print(f"{'case':28} {'--html5':32} {'--charset=auto':24}")
        for name, data in cases().items():
            path = os.path.join(folder, name + ".txt")
            with open(path, "wb") as text:
                text.write(data)
            html5 = convert(txt2htm, path, "--html5")
            auto = convert(txt2htm, path, "--charset=auto")
            cell = f"{html5[0]}{' (guessed)' if html5[1] else ''}, {html5[2]} U+FFFD"
            print(f"{name:28} {cell:32} {auto[0]}{' (guessed)' if auto[1] else ''}")


if __name__ == "__main__":
    main()
