// The encoding of a text as its first bytes show it.
#include "encodingdetector.h"
#include "tempdir.h"
#include "textreader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

namespace {

// UTF-8 Chinese of some length: "中文网页测试，这是一个简单的文本文件。" four times.
std::string Utf8Chinese()
{
    std::string text;
    for (int i = 0; i < 4; ++i)
        text += "中文网页测试，这是一个简单的文本文件。\n";
    return text;
}

TextEncoding Decide(const std::string &text, DetectionRules rules = {})
{
    EncodingDetector detector(rules);
    detector.Feed(text.data(), text.data() + text.size());
    return detector.Decide(true);
}

struct Case
{
    const char *Name;
    std::string Bytes;
    const char *Label;
    bool Guessed;
    int MarkLength = 0;
};

const Case kCases[] = {
    {"Utf8Mark",
     "\xef\xbb\xbf"
     "abc",
     "utf-8", false, 3},
    {"Utf16LEMark",
     std::string("\xff\xfe"
                 "a\0",
                 4),
     "utf-16le", false, 2},
    {"Utf16BEMark", std::string("\xfe\xff\0a", 4), "utf-16be", false, 2},
    // "中a" in UTF-32 with its mark.
    {"Utf32LEMark", std::string("\xff\xfe\0\0-N\0\0a\0\0\0", 12), "utf-32le", false, 4},
    {"Utf32BEMark", std::string("\0\0\xfe\xff\0\0N-\0\0\0a", 12), "utf-32be", false, 4},
    // UTF-16LE's mark, a NUL, "中a": no UTF-32 (a NUL, and 0x4E2D0061 is
    // beyond U+10FFFF).
    {"Utf16LEMarkThenNul", std::string("\xff\xfe\0\0-Na\0", 8), "utf-16le", false, 2},
    // "Title\r\n中文网页测试\r\n" in UTF-16 without a mark, both byte orders.
    {"Utf16LE",
     std::string("T\x00i\x00t\x00l\x00"
                 "e\x00\x0d\x00\x0a\x00-N\x87"
                 "eQu\x98Km\xd5\x8b\x0d\x00\x0a\x00",
                 26),
     "utf-16le", false},
    {"Utf16BE",
     std::string("\x00T\x00i\x00t\x00l\x00"
                 "e\x00\x0d\x00\x0aN-e\x87Q\x98umK\x8b\xd5\x00\x0d\x00\x0a",
                 26),
     "utf-16be", false},
    {"Ascii", "plain text\r\n", "utf-8", false},
    {"Utf8", Utf8Chinese(), "utf-8", false},
    // A stray Latin-1 byte, a lone surrogate, an overlong form, a cut end.
    {"Utf8StrayByte", Utf8Chinese() + "caf\xe9\n", "utf-8", false},
    {"Utf8Surrogate", Utf8Chinese() + "\xed\xa0\x80", "utf-8", false},
    {"Utf8Overlong", Utf8Chinese() + "\xc0\xaf", "utf-8", false},
    {"Utf8CutEnd", Utf8Chinese() + "\xe4\xb8", "utf-8", false},
    // "小学" in GBK is valid UTF-8 ("Сѧ"): UTF-8, but said to be a guess.
    {"ShortGbkValidUtf8", "\xd0\xa1\xd1\xa7\n", "utf-8", true},
    // "中文": too short to judge; GB18030 as always, a guess.
    {"ShortGbk", "\xd6\xd0\xce\xc4\n", "gb18030", true},
    // "文字" and a four-byte character cut by the end.
    {"Gb18030CutEnd", "\xce\xc4\xd7\xd6\x95\x32", "gb18030", true},
    // "这是一个简单的文本文件，用来测试网页转换程序是否能正确识别编码。"
    {"Gbk",
     "\xd5\xe2\xca\xc7\xd2\xbb\xb8\xf6\xbc\xf2\xb5\xa5\xb5\xc4\xce\xc4\xb1\xbe\xce\xc4\xbc\xfe\xa3"
     "\xac\xd3\xc3\xc0\xb4\xb2\xe2\xca\xd4\xcd\xf8\xd2\xb3\xd7\xaa\xbb\xbb\xb3\xcc\xd0\xf2\xca\xc7"
     "\xb7\xf1\xc4\xdc\xd5\xfd\xc8\xb7\xca\xb6\xb1\xf0\xb1\xe0\xc2\xeb\xa1\xa3\x0a",
     "gb18030", false},
    // "這是一個簡單的文字檔案，用來測試網頁轉換程式是否能正確辨識編碼。"
    {"Big5",
     "\xb3o\xacO\xa4@\xad\xd3\xc2\xb2\xb3\xe6\xaa\xba\xa4\xe5\xa6r\xc0\xc9\xae\xd7\xa1"
     "A\xa5\xce\xa8\xd3\xb4\xfa\xb8\xd5\xba\xf4\xad\xb6\xc2\xe0\xb4\xab\xb5{\xa6\xa1\xacO\xa7_"
     "\xaf\xe0\xa5\xbf\xbdT\xbf\xeb\xc3\xd1\xbds\xbdX\xa1"
     "C\x0a",
     "big5", false},
    // "これは文字コードの判定を試すための簡単なテキストファイルです。"
    {"ShiftJis",
     "\x82\xb1\x82\xea\x82\xcd\x95\xb6\x8e\x9a\x83R\x81[\x83h\x82\xcc\x94\xbb\x92\xe8\x82\xf0\x8e"
     "\x8e\x82\xb7\x82\xbd\x82\xdf\x82\xcc\x8a\xc8\x92P\x82\xc8\x83"
     "e\x83L\x83X\x83g\x83t\x83@\x83"
     "C\x83\x8b\x82\xc5\x82\xb7\x81"
     "B\x0a",
     "shift_jis", false},
    // "이것은 문자 인코딩 판별을 시험하기 위한 간단한 텍스트 파일입니다."
    {"EucKr",
     "\xc0\xcc\xb0\xcd\xc0\xba \xb9\xae\xc0\xda \xc0\xce\xc4\xda\xb5\xf9 \xc6\xc7\xba\xb0\xc0\xbb "
     "\xbd\xc3\xc7\xe8\xc7\xcf\xb1\xe2 \xc0\xa7\xc7\xd1 \xb0\xa3\xb4\xdc\xc7\xd1 \xc5\xd8\xbd\xba"
     "\xc6\xae \xc6\xc4\xc0\xcf\xc0\xd4\xb4\xcf\xb4\xd9.\x0a",
     "euc-kr", false},
    // "Это простой текстовый файл для проверки определения кодировки."
    {"Windows1251",
     "\xdd\xf2\xee \xef\xf0\xee\xf1\xf2\xee\xe9 \xf2\xe5\xea\xf1\xf2\xee\xe2\xfb\xe9 \xf4\xe0\xe9"
     "\xeb \xe4\xeb\xff \xef\xf0\xee\xe2\xe5\xf0\xea\xe8 \xee\xef\xf0\xe5\xe4\xe5\xeb\xe5\xed\xe8"
     "\xff \xea\xee\xe4\xe8\xf0\xee\xe2\xea\xe8.\x0a",
     "windows-1251", false},
};

class EncodingCase : public testing::TestWithParam<Case>
{
};

TEST_P(EncodingCase, IsFound)
{
    const Case &c = GetParam();
    const TextEncoding found = Decide(c.Bytes);
    EXPECT_EQ(found.Label, c.Label);
    EXPECT_EQ(found.Guessed, c.Guessed);
    EXPECT_EQ(found.MarkLength, c.MarkLength);
}

// However the bytes come, piece by piece or through a reader of any buffer,
// the decision is the same.
TEST_P(EncodingCase, SameWhateverThePieces)
{
    const Case &c = GetParam();
    const TextEncoding whole = Decide(c.Bytes);
    std::mt19937 random(7);
    EncodingDetector pieces;
    for (std::size_t at = 0; at < c.Bytes.size();) {
        const std::size_t take = std::min<std::size_t>(1 + random() % 5, c.Bytes.size() - at);
        pieces.Feed(c.Bytes.data() + at, c.Bytes.data() + at + take);
        at += take;
    }
    EXPECT_EQ(pieces.Decide(true).Label, whole.Label);
    TempDir dir;
    WriteFile(dir.Path("t.txt"), c.Bytes);
    const int fd = ::open(dir.Path("t.txt").c_str(), O_RDONLY);
    for (std::size_t buffer : {1, 3, 4096}) {
        TextReader reader(fd, buffer);
        reader.KeepEveryByte();
        const TextEncoding read = DetectEncoding(reader);
        EXPECT_EQ(read.Label, whole.Label) << buffer;
        EXPECT_EQ(read.Guessed, whole.Guessed) << buffer;
        ASSERT_EQ(::lseek(fd, 0, SEEK_SET), 0);
    }
    ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(Texts, EncodingCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) { return info.param.Name; });

// A text UTF-8 only in its mark: a page that declares its character set
// judges the bytes (and without their CRs); the HTML5 page follows the mark.
TEST(EncodingDetector, MarkHoldsOnlyWhereThePageSaysSo)
{
    const std::string markedGbk = "\xef\xbb\xbf\xd6\xd0\xce\xc4\nx\n";
    EXPECT_EQ(Decide(markedGbk).Label, "utf-8");
    EXPECT_EQ(Decide(markedGbk, {.WithoutCR = true, .MarkMustHold = true}).Label, "gb18030");
    const std::string crInside = Utf8Chinese() + "\xc3\r\xa9";
    EXPECT_EQ(Decide(crInside, {.WithoutCR = true}).Label, "utf-8");
}

// Past the sample nothing counts: a text that is ASCII for 64 KiB is UTF-8
// whatever follows.
TEST(EncodingDetector, LooksAtTheSampleOnly)
{
    std::string text(EncodingDetector::kSample, 'a');
    EncodingDetector detector;
    detector.Feed(text.data(), text.data() + text.size());
    EXPECT_TRUE(detector.Full());
    detector.Feed("\xd6\xd0", "\xd6\xd0" + 2);
    EXPECT_EQ(detector.Decide(false).Label, "utf-8");
    EXPECT_FALSE(detector.Decide(false).ProvedUtf8);
}

TEST(EncodingDetector, NamedEncodingsKeepTheirDecoders)
{
    EXPECT_EQ(NamedEncoding("GB18030").Encoding, SourceEncoding::Gb18030);
    EXPECT_EQ(NamedEncoding("big5").Label, "big5");
    EXPECT_EQ(NamedEncoding("big5").IconvName, "big5");
    EXPECT_EQ(NamedEncoding("UTF-16LE").Encoding, SourceEncoding::Utf16LE);
    EXPECT_TRUE(IsAutoEncoding(""));
    EXPECT_TRUE(IsAutoEncoding("Auto"));
    EXPECT_FALSE(IsAutoEncoding("gbk"));
}

} // namespace
