#!/usr/bin/env python3
"""Writes a corpus of texts in the encodings txt2htm recognises: for each
encoding a short, a middling, a long and a very long text (past the stretch
detection looks at), with LF or CRLF line ends and, for the legacy
encodings, a text whose lines are mostly ASCII. Each text is written as
NAME.txt with its source characters as NAME.expected (UTF-8, LF) beside it,
and MANIFEST lists them: file, encoding, length class, bytes. A few
hand-made texts at the edges of UTF-8 and GB18030 come last.

Usage: encoding_corpus.py FOLDER [--subset]
--subset writes one middling text per encoding and the hard short cases
only (for the tests)."""
import os
import random
import sys

# Paragraphs of our own, one language each.
SAMPLES = {
    "zh-Hans": "这是一个简单的文本文件，用来测试网页转换程序是否能正确识别编码。"
               "我们在北京和上海的办公室里每天都要处理大量的文档，其中有用户手册、"
               "会议记录和技术说明。如果浏览器显示乱码，读者就无法理解内容。"
               "中文网页测试需要包括常用汉字、标点符号，以及数字１２３和英文字母。"
               "学习编程的学生常常遇到字符集的问题，尤其是在不同的操作系统之间交换文件的时候。",
    "zh-Hant": "這是一個簡單的文字檔案，用來測試網頁轉換程式是否能正確辨識編碼。"
               "我們在臺北和高雄的辦公室裡每天都要處理大量的文件，其中有使用者手冊、"
               "會議紀錄和技術說明。如果瀏覽器顯示亂碼，讀者就無法理解內容。"
               "繁體中文網頁測試需要包括常用漢字與標點符號。",
    "yue": "佢哋今日去咗邊度食飯呀？我哋啲朋友話嗰間餐廳啲嘢好好食，"
           "不過冇位坐，要等好耐㗎。",
    "ja": "これは文字コードの判定を試すための簡単なテキストファイルです。"
          "東京と大阪の事務所では毎日たくさんの文書を扱っています。"
          "ブラウザが文字化けを表示すると、読者は内容を理解できません。"
          "日本語のページには漢字、ひらがな、カタカナが含まれます。",
    "ko": "이것은 문자 인코딩 판별을 시험하기 위한 간단한 텍스트 파일입니다. "
          "서울과 부산의 사무실에서는 매일 많은 문서를 처리합니다. "
          "브라우저가 깨진 글자를 보여 주면 독자는 내용을 이해할 수 없습니다. "
          "한국어 웹 페이지에는 한글과 숫자가 들어 있습니다.",
    "ru": "Это простой текстовый файл для проверки определения кодировки. "
          "В наших офисах в Москве и Новосибирске каждый день обрабатывают много "
          "документов: руководства пользователя, протоколы совещаний и технические "
          "описания. Если браузер показывает непонятные знаки, читатель ничего не поймёт.",
    "uk": "Це простий текстовий файл для перевірки визначення кодування. "
          "У наших офісах у Києві та Львові щодня опрацьовують багато документів: "
          "посібники користувача, протоколи нарад і технічні описи. Якщо браузер "
          "показує незрозумілі знаки, читач нічого не зрозуміє. Ґанок, їжак, єнот.",
    "pl": "To jest prosty plik tekstowy do sprawdzania rozpoznawania kodowania. "
          "W naszych biurach w Krakowie i Łodzi codziennie przetwarzamy wiele dokumentów: "
          "podręczniki użytkownika, protokoły zebrań i opisy techniczne. Jeżeli przeglądarka "
          "pokazuje krzaczki, czytelnik nic nie zrozumie. Zażółć gęślą jaźń.",
    "cs": "Toto je jednoduchý textový soubor pro zkoušku rozpoznání kódování. "
          "V našich kancelářích v Praze a Brně každý den zpracováváme mnoho dokumentů: "
          "uživatelské příručky, zápisy z porad a technické popisy. Příliš žluťoučký kůň "
          "úpěl ďábelské ódy.",
    "fr": "Ceci est un simple fichier texte pour vérifier la détection du codage. "
          "Dans nos bureaux de Paris et de Lyon, nous traitons chaque jour beaucoup de "
          "documents : manuels d'utilisation, comptes rendus de réunion et notes techniques. "
          "Si le navigateur affiche des caractères bizarres, le lecteur ne comprendra rien. "
          "Café, crème brûlée, œuvre à l'été, ça coûte 5 €.",
    "de": "Dies ist eine einfache Textdatei, um die Erkennung der Zeichenkodierung zu prüfen. "
          "In unseren Büros in München und Köln bearbeiten wir täglich viele Dokumente: "
          "Benutzerhandbücher, Sitzungsprotokolle und technische Beschreibungen. "
          "Größere Änderungen müssen übersichtlich dargestellt werden.",
    "es": "Este es un sencillo archivo de texto para comprobar la detección de la codificación. "
          "En nuestras oficinas de Madrid y Sevilla procesamos cada día muchos documentos: "
          "manuales de usuario, actas de reuniones y descripciones técnicas. ¿Qué pasará mañana? "
          "¡El niño comió piñas con azúcar!",
    "tr": "Bu, karakter kodlamasının algılanmasını denemek için basit bir metin dosyasıdır. "
          "İstanbul ve İzmir'deki bürolarımızda her gün birçok belge işliyoruz: kullanıcı "
          "kılavuzları, toplantı tutanakları ve teknik açıklamalar. Tarayıcı bozuk karakterler "
          "gösterirse okuyucu hiçbir şey anlamaz. Şoför çığlık attı, ağaç düştü.",
    "en": "This is a plain text file for checking how the encoding of a text is found. "
          "Our offices handle many documents every day: user manuals, minutes of meetings "
          "and technical notes.",
}

# Characters of GB18030's four-byte range (outside GBK), and of Big5-HKSCS
# only (not in Big5).
GB18030_FOUR_BYTE = "㐀㐁䶵 𠀀𠀁𪚥 € ǹ 😀"
HKSCS_ONLY = "佢哋嘅咗啲冇㗎"

ASCII_LINES = [
    "Version 2.4.1 (build 2026-03-18)",
    "See http://example.org/docs/index.html for details.",
    "gcc -O2 -Wall -o txt2htm main.c",
    "| name | size | date |",
    "Total: 1234 files, 56789 bytes",
]

# encoding (Python's codec), the language of its text, the characters of
# the encoding's own range that a text in it should hold.
ENCODINGS = [
    ("utf-8", "zh-Hans", ""),
    ("utf-8-sig", "ja", ""),
    ("utf-16-le", "zh-Hans", ""),
    ("utf-16-be", "ko", ""),
    ("utf-16", "ru", ""),  # with its byte-order mark
    ("gb18030", "zh-Hans", GB18030_FOUR_BYTE),
    ("gbk", "zh-Hans", ""),
    ("big5", "zh-Hant", ""),
    ("big5hkscs", "zh-Hant", HKSCS_ONLY),
    ("shift_jis", "ja", ""),
    ("euc-jp", "ja", ""),
    ("euc-kr", "ko", ""),
    ("koi8-r", "ru", ""),
    ("koi8-u", "uk", ""),
    ("cp1251", "ru", ""),
    ("cp1250", "pl", ""),
    ("iso8859-2", "cs", ""),
    ("cp1252", "fr", ""),
    ("iso8859-1", "de", ""),
    ("iso8859-15", "fr", ""),
    ("cp1254", "tr", ""),
    ("iso8859-9", "tr", ""),
]

# Length classes: the bytes aimed at (the text is cut at a line).
LENGTHS = [("short", 40), ("middling", 400), ("long", 20000), ("verylong", 150000)]


def sentences(language):
    text = SAMPLES[language]
    marks = "。？！" if language in ("zh-Hans", "zh-Hant", "yue", "ja") else ".?!"
    parts, current = [], ""
    for c in text:
        current += c
        if c in marks:
            parts.append(current.strip())
            current = ""
    if current.strip():
        parts.append(current.strip())
    return parts


def fits(text, codec):
    try:
        text.encode(codec)
        return True
    except UnicodeEncodeError:
        return False


def make_text(codec, language, special, length, mixed, rng):
    """Lines of the language's sentences until the encoded text has about
    `length` bytes."""
    pool = sentences(language)
    if language == "zh-Hant" and special == HKSCS_ONLY:
        pool += sentences("yue")
    lines = []
    if special:
        lines.append(special)
    size = 0
    k = 0
    while size < length:
        if mixed and k % 2 == 1:
            line = ASCII_LINES[k // 2 % len(ASCII_LINES)]
        else:
            count = 1 if length < 100 else rng.randint(1, 3)
            line = "".join(rng.choice(pool) for _ in range(count))
            if length < 100:
                line = line[: max(8, length // 3)]
        k += 1
        if not fits(line, codec):
            continue
        lines.append(line)
        size += len(line.encode(codec)) + 1
        if length < 100 and size >= length // 2:
            break
    return "\n".join(lines) + "\n"


# Hand-made texts at the edges: UTF-8 with a few bad bytes (a stray
# Latin-1 byte, a lone surrogate, an overlong form, a cut last character),
# short GBK that is valid UTF-8, a GB18030 four-byte character cut by the
# end. Each: name, bytes, the characters a browser reads in them.
def edge_cases():
    chinese = "\n".join(SAMPLES["zh-Hans"][i:i + 40] for i in range(0, 200, 40)) + "\n"
    utf8 = chinese.encode("utf-8")
    return [
        ("edge-utf8-stray-latin1", utf8 + b"caf\xe9\n", chinese + "caf\ufffd\n"),
        ("edge-utf8-lone-surrogate", utf8 + b"\xed\xa0\x80\n", chinese + "\ufffd" * 3 + "\n"),
        ("edge-utf8-overlong", utf8 + b"\xc0\xaf\n", chinese + "\ufffd\ufffd\n"),
        ("edge-utf8-cut-last", utf8 + b"\xe4\xb8", chinese + "\ufffd"),
        ("edge-gbk-valid-utf8", "小学\n".encode("gbk"), "小学\n"),
        ("edge-gb18030-cut-four", b"\xce\xc4\xd7\xd6\x95\x32", "文字\ufffd"),
    ]


def write_corpus(folder, subset):
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(20260418)
    manifest = []
    for codec, language, special in ENCODINGS:
        for lclass, length in LENGTHS:
            if subset and lclass not in ("short", "middling"):
                continue
            variants = [("lf", False), ("crlf", False)]
            if not codec.startswith("utf"):
                variants.append(("mixed", True))
            if subset:
                variants = variants[:1]
            for ending, mixed in variants:
                text = make_text(codec, language, special if length >= 400 else "",
                                 length, mixed, rng)
                stored = text.replace("\n", "\r\n") if ending == "crlf" else text
                data = stored.encode(codec)
                name = f"{codec}-{lclass}-{ending}"
                with open(os.path.join(folder, name + ".txt"), "wb") as f:
                    f.write(data)
                with open(os.path.join(folder, name + ".expected"), "w", encoding="utf-8") as f:
                    f.write(text)
                manifest.append(f"{name}\t{codec}\t{lclass}\t{len(data)}")
    for name, data, text in edge_cases():
        with open(os.path.join(folder, name + ".txt"), "wb") as f:
            f.write(data)
        with open(os.path.join(folder, name + ".expected"), "w", encoding="utf-8") as f:
            f.write(text)
        manifest.append(f"{name}\tedge\tshort\t{len(data)}")
    with open(os.path.join(folder, "MANIFEST"), "w") as f:
        f.write("\n".join(manifest) + "\n")


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    write_corpus(sys.argv[1], "--subset" in sys.argv[2:])
