#include "encodingdetector.h"

#include "textreader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>
#include <uchardet.h>
#include <unicode/ucsdet.h>

namespace {

// Fewer bytes outside ASCII than this in the sample is thin evidence for a
// legacy encoding: the page says it guessed.
constexpr std::uint64_t kThinEvidence = 24;
// A text shorter than this is judged by GB18030 first, as it always was.
constexpr std::size_t kShortText = 200;

// The legacy encodings a text is read in, by the names the detectors give:
// each as the superset that browsers decode it as, with the label they know.
struct Legacy
{
    const char *Detected;
    const char *IconvName; // empty: the built-in GB18030 decoder
    const char *Label;
};

constexpr Legacy kLegacy[] = {
    {"GB18030", "", "gb18030"},
    {"GB2312", "", "gb18030"},
    {"GBK", "", "gb18030"},
    {"BIG5", "BIG5-HKSCS", "big5"},
    {"BIG5-HKSCS", "BIG5-HKSCS", "big5"},
    {"SHIFT_JIS", "CP932", "shift_jis"},
    {"EUC-JP", "EUC-JP", "euc-jp"},
    {"EUC-KR", "CP949", "euc-kr"},
    {"UHC", "CP949", "euc-kr"},
    {"KOI8-R", "KOI8-R", "koi8-r"},
    {"KOI8-U", "KOI8-U", "koi8-u"},
    {"WINDOWS-1250", "CP1250", "windows-1250"},
    {"WINDOWS-1251", "CP1251", "windows-1251"},
    {"WINDOWS-1252", "CP1252", "windows-1252"},
    {"ISO-8859-1", "CP1252", "windows-1252"},
    {"WINDOWS-1254", "CP1254", "windows-1254"},
    {"ISO-8859-9", "CP1254", "windows-1254"},
    {"ISO-8859-2", "ISO-8859-2", "iso-8859-2"},
    {"ISO-8859-15", "ISO-8859-15", "iso-8859-15"},
};

// Tried in turn when the detector's choice does not fit the text: the
// program's own default first.
constexpr const char *kFallbacks[] = {"GB18030", "BIG5", "WINDOWS-1252"};

std::string Upper(std::string name)
{
    for (char &c : name)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return name;
}

const Legacy *FindLegacy(const std::string &detected)
{
    const std::string name = Upper(detected);
    for (const Legacy &legacy : kLegacy)
        if (name == legacy.Detected)
            return &legacy;
    return nullptr;
}

TextEncoding FromLegacy(const Legacy &legacy)
{
    TextEncoding encoding;
    encoding.Encoding = *legacy.IconvName ? SourceEncoding::Named : SourceEncoding::Gb18030;
    encoding.IconvName = legacy.IconvName;
    encoding.Label = legacy.Label;
    return encoding;
}

// What a decoder made of the bytes: its invalid sequences, and its
// characters of more than one byte.
struct Decoding
{
    std::uint64_t Invalid = 0;
    std::uint64_t Wide = 0;
    // Of them, the characters of three or four bytes in UTF-8.
    std::uint64_t Long = 0;
    std::uint64_t Controls = 0;
};

// Decodes [begin, end) a slice at a time; a character cut off by the end
// counts as invalid only where the text ends there.
Decoding Decode(const TextEncoding &encoding, const char *begin, const char *end, bool whole,
                InvalidPolicy policy = InvalidPolicy::Replace)
{
    constexpr std::size_t kSlice = 4096;
    TextDecoder decoder(encoding.Encoding, encoding.IconvName, policy);
    auto out = std::make_unique<char[]>(kSlice * TextDecoder::kMaxGrowth + TextDecoder::kSlack);
    Decoding result;
    // A check that stops at the first bad sequence counts nothing else.
    const bool counting = policy != InvalidPolicy::Stop;
    const auto countWide = [&result, counting](const char *from, const char *to) {
        for (const char *p = from; counting && p < to; ++p) {
            result.Wide += static_cast<unsigned char>(*p) >= 0xC0;
            result.Long += static_cast<unsigned char>(*p) >= 0xE0;
        }
    };
    bool clear = false;
    for (const char *in = begin; in < end && !decoder.Ended() && !clear;) {
        const char *stop = in + std::min<std::size_t>(end - in, kSlice);
        countWide(out.get(), decoder.Decode(in, stop, out.get()));
        // Many more bad sequences than characters: the rest cannot make the
        // bytes UTF-8, and is not worth the time.
        // (Wide counts each U+FFFD so far too.)
        const std::uint64_t bad = decoder.InvalidSequences();
        clear = bad >= 64 && result.Wide < 2 * bad + decoder.ControlsReplaced();
    }
    if (whole && !clear)
        countWide(out.get(), decoder.Finish(out.get()));
    result.Invalid = decoder.InvalidSequences();
    result.Controls = decoder.ControlsReplaced();
    // Each U+FFFD counted as a wide character is none.
    const std::uint64_t replaced = result.Invalid + result.Controls;
    result.Wide -= std::min(result.Wide, replaced);
    result.Long -= std::min(result.Long, replaced);
    return result;
}

// Whether the bytes are valid in the encoding but for a stray byte or two:
// one bad sequence, and one more for every 512 bytes outside ASCII.
bool DecodesAlmostCleanly(const TextEncoding &encoding, const std::string &sample, bool whole,
                          std::uint64_t outsideAscii)
{
    const char *const begin = sample.data();
    const std::uint64_t allowed = 1 + outsideAscii / 512;
    std::uint64_t bad = 0;
    TextDecoder decoder(encoding.Encoding, encoding.IconvName);
    constexpr std::size_t kSlice = 4096;
    auto out = std::make_unique<char[]>(kSlice * TextDecoder::kMaxGrowth + TextDecoder::kSlack);
    for (const char *in = begin;
         in < begin + sample.size() && bad <= allowed && !decoder.Ended();) {
        decoder.Decode(in, in + std::min<std::size_t>(begin + sample.size() - in, kSlice),
                       out.get());
        bad = decoder.InvalidSequences();
    }
    if (whole && bad <= allowed)
        decoder.Finish(out.get());
    return decoder.InvalidSequences() <= allowed;
}

bool DecodesCleanly(const TextEncoding &encoding, const std::string &sample, bool whole)
{
    const char *const begin = sample.data();
    return Decode(encoding, begin, begin + sample.size(), whole, InvalidPolicy::Stop).Invalid == 0;
}

std::uint64_t BytesOutsideAscii(const std::string &sample)
{
    return std::count_if(sample.begin(), sample.end(),
                         [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

// uchardet's choice; empty if it has none.
std::string Uchardet(const std::string &sample)
{
    const uchardet_t detector = uchardet_new();
    if (!detector)
        return {};
    std::string name;
    if (uchardet_handle_data(detector, sample.data(), sample.size()) == 0) {
        uchardet_data_end(detector);
        name = uchardet_get_charset(detector);
    }
    uchardet_delete(detector);
    return name;
}

// Whether ICU is sure the text is Big5: uchardet takes Traditional Chinese
// with the Hong Kong characters for GB.
bool IcuFindsBig5(const std::string &sample)
{
    UErrorCode status = U_ZERO_ERROR;
    UCharsetDetector *detector = ucsdet_open(&status);
    if (U_FAILURE(status))
        return false;
    // Its n-gram recognisers take a millisecond a kilobyte: 1 KiB decides.
    const int32_t length = static_cast<int32_t>(std::min<std::size_t>(sample.size(), 1024));
    ucsdet_setText(detector, sample.data(), length, &status);
    const UCharsetMatch *match = ucsdet_detect(detector, &status);
    bool big5 = false;
    if (U_SUCCESS(status) && match) {
        const char *name = ucsdet_getName(match, &status);
        big5 = U_SUCCESS(status) && name && std::strcmp(name, "Big5") == 0 &&
               ucsdet_getConfidence(match, &status) >= 50;
    }
    ucsdet_close(detector);
    return big5;
}

// KOI8-R as uchardet names it; KOI8-U where the text holds one of the
// Ukrainian letters KOI8-U puts in the place of box-drawing characters.
const Legacy *Koi8(const Legacy *found, const std::string &sample)
{
    if (std::strcmp(found->Label, "koi8-r") != 0)
        return found;
    constexpr unsigned char kUkrainian[] = {0xA4, 0xA6, 0xA7, 0xAD, 0xB4, 0xB6, 0xB7, 0xBD};
    for (unsigned char c : kUkrainian)
        if (sample.find(static_cast<char>(c)) != std::string::npos)
            return FindLegacy("KOI8-U");
    return found;
}

// What the detectors are shown: 4 KiB from the line of the first byte
// outside ASCII. They judge as well on that as on 64 KiB (measured on our
// corpus), in a sixteenth of the time.
std::string Excerpt(const std::string &sample)
{
    constexpr std::size_t kExcerpt = 4 * 1024;
    const auto first = std::find_if(sample.begin(), sample.end(),
                                    [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    std::size_t from = first == sample.end() ? 0 : first - sample.begin();
    const std::size_t limit = from - std::min<std::size_t>(from, 256);
    while (from > limit && sample[from - 1] != '\n')
        --from;
    return sample.substr(from, kExcerpt);
}

// The legacy encoding of `sample`: the detector's choice on `excerpt` (a
// stretch of it) if the bytes are valid in it (but for a stray byte), else
// the first fallback they are so valid in. The evidence is thin with few
// bytes outside ASCII, or without such a choice.
TextEncoding DecideLegacy(const std::string &sample, const std::string &excerpt)
{
    // A character cut off by the end does not rule an encoding out: texts
    // get cut.
    const bool whole = false;
    // A short text tells a detector little: the program's own default is
    // taken while the text is valid in it.
    const std::uint64_t outsideAscii = BytesOutsideAscii(sample);
    if (sample.size() < kShortText && outsideAscii < kThinEvidence) {
        TextEncoding encoding = FromLegacy(*FindLegacy(kFallbacks[0]));
        if (DecodesCleanly(encoding, sample, whole)) {
            encoding.Evidence = sample.size();
            encoding.Guessed = true;
            return encoding;
        }
    }
    const Legacy *found = FindLegacy(Uchardet(excerpt));
    // ICU's detector is slow: asked only where Big5 is still possible.
    if (found && std::strcmp(found->Label, "gb18030") == 0 &&
        DecodesCleanly(FromLegacy(*FindLegacy("BIG5")), excerpt, whole) && IcuFindsBig5(excerpt))
        found = FindLegacy("BIG5");
    if (found)
        found = Koi8(found, sample);
    // The choice may hold a stray bad byte, as real texts do.
    if (found && DecodesAlmostCleanly(FromLegacy(*found), sample, whole, outsideAscii)) {
        TextEncoding encoding = FromLegacy(*found);
        encoding.Evidence = sample.size();
        encoding.Guessed = outsideAscii < kThinEvidence;
        return encoding;
    }
    TextEncoding encoding = FromLegacy(*FindLegacy(kFallbacks[0]));
    for (const char *fallback : kFallbacks) {
        const TextEncoding candidate = FromLegacy(*FindLegacy(fallback));
        if (DecodesAlmostCleanly(candidate, sample, whole, outsideAscii)) {
            encoding = candidate;
            break;
        }
    }
    encoding.Evidence = sample.size();
    encoding.Guessed = true;
    return encoding;
}

TextEncoding DecideLegacy(const std::string &sample)
{
    return DecideLegacy(sample, Excerpt(sample));
}

// Whether the text after the mark of a wide `encoding` holds neither a bad
// sequence nor a control HTML forbids (a NUL above all).
bool ReadsCleanly(const TextEncoding &encoding, const std::string &sample, bool whole)
{
    const char *const begin =
        sample.data() + std::min<std::size_t>(encoding.MarkLength, sample.size());
    const Decoding decoded = Decode(encoding, begin, sample.data() + sample.size(), whole);
    return decoded.Invalid == 0 && decoded.Controls == 0;
}

// UTF-16 without a mark: its line ends and spaces are code units 000A,
// 000D, 0020 (each with a NUL byte, which no legacy text holds), read so in
// one byte order and hardly at all in the other; the units must make
// characters a text may hold. A text that is valid UTF-8 too needs NULs in
// a quarter of its units (ASCII in UTF-16) to be taken so.
bool LooksUtf16(const std::string &sample, SourceEncoding order, bool validUtf8, bool whole)
{
    const std::size_t units = sample.size() / 2;
    if (units < 2 || (whole && sample.size() % 2 != 0) ||
        std::memchr(sample.data(), 0, sample.size()) == nullptr)
        return false;
    const auto white = [](unsigned unit) {
        return unit == 0x0A || unit == 0x0D || unit == 0x20 || unit == 0x09;
    };
    std::uint64_t little = 0, big = 0, nuls = 0;
    for (std::size_t i = 0; i < 2 * units; i += 2) {
        const auto first = static_cast<unsigned char>(sample[i]);
        const auto second = static_cast<unsigned char>(sample[i + 1]);
        little += white(first | second << 8);
        big += white(first << 8 | second);
        nuls += (first == 0) + (second == 0);
    }
    const bool isLittle = order == SourceEncoding::Utf16LE;
    const std::uint64_t mine = isLittle ? little : big, other = isLittle ? big : little;
    if (mine == 0 || mine < 4 * other || (validUtf8 && nuls * 4 < units))
        return false;
    TextEncoding encoding;
    encoding.Encoding = order;
    const Decoding utf16 = Decode(encoding, sample.data(), sample.data() + sample.size(), whole);
    return utf16.Invalid == 0 && utf16.Controls == 0;
}

} // namespace

TextEncoding EncodingByMark(std::string_view start)
{
    TextEncoding encoding;
    const auto starts = [&start](std::string_view mark) { return start.starts_with(mark); };
    const auto set = [&encoding](SourceEncoding wide, const char *label, int length) {
        encoding.Encoding = wide;
        encoding.Label = label;
        encoding.MarkLength = length;
    };
    // FF FE 00 00 is UTF-32LE's mark, as uchardet and ICU take it, before
    // being UTF-16LE's and a NUL (Decide() looks at what follows).
    using namespace std::string_view_literals;
    if (starts("\xef\xbb\xbf"sv))
        encoding.MarkLength = 3;
    else if (starts("\xff\xfe\0\0"sv))
        set(SourceEncoding::Utf32LE, "utf-32le", 4);
    else if (starts("\0\0\xfe\xff"sv))
        set(SourceEncoding::Utf32BE, "utf-32be", 4);
    else if (starts("\xff\xfe"sv))
        set(SourceEncoding::Utf16LE, "utf-16le", 2);
    else if (starts("\xfe\xff"sv))
        set(SourceEncoding::Utf16BE, "utf-16be", 2);
    return encoding;
}

void EncodingDetector::Feed(const char *begin, const char *end)
{
    const std::size_t room = kSample - std::min(FSample.size(), kSample);
    FSample.append(begin, std::min<std::size_t>(end - begin, room));
}

TextEncoding EncodingDetector::Decide(bool whole) const
{
    TextEncoding encoding = EncodingByMark(FSample);
    encoding.Evidence = FSample.size();
    if (encoding.Encoding == SourceEncoding::Utf32LE && !ReadsCleanly(encoding, FSample, whole)) {
        // UTF-16LE's mark and a NUL, then UTF-16LE (a NUL or a character
        // beyond U+10FFFF is not read as UTF-32): judged past the NUL, which
        // is the text's.
        TextEncoding utf16 = EncodingByMark("\xff\xfe");
        utf16.Evidence = encoding.Evidence;
        utf16.MarkLength = 4;
        const bool isUtf16 = ReadsCleanly(utf16, FSample, whole);
        utf16.MarkLength = 2;
        if (isUtf16)
            return utf16;
    }
    if (encoding.IsWide() || (encoding.MarkLength > 0 && !FRules.MarkMustHold))
        return encoding;
    const std::string_view bytes = std::string_view(FSample).substr(encoding.MarkLength);
    std::string withoutCR;
    if (FRules.WithoutCR)
        std::remove_copy(bytes.begin(), bytes.end(), std::back_inserter(withoutCR), '\r');
    const std::string_view judged = FRules.WithoutCR ? withoutCR : bytes;
    const Decoding utf8 =
        Decode(TextEncoding(), judged.data(), judged.data() + judged.size(), whole);
    if (encoding.MarkLength > 0) {
        if (MostlyUtf8(utf8.Invalid, utf8.Wide)) {
            encoding.ProvedUtf8 = true;
            return encoding;
        }
        return DecideLegacy(std::string(bytes));
    }
    for (SourceEncoding order : {SourceEncoding::Utf16LE, SourceEncoding::Utf16BE}) {
        if (LooksUtf16(FSample, order, utf8.Invalid == 0, whole)) {
            encoding.Encoding = order;
            encoding.Label = order == SourceEncoding::Utf16LE ? "utf-16le" : "utf-16be";
            return encoding;
        }
    }
    if (MostlyUtf8(utf8.Invalid, utf8.Wide)) {
        encoding.ProvedUtf8 = utf8.Wide > 0;
        // A few characters of two bytes may as well be GBK ("小学" is
        // "Сѧ" in UTF-8).
        encoding.Guessed = utf8.Wide > 0 && utf8.Long == 0 && utf8.Wide < kThinEvidence / 2 &&
                           DecodesCleanly(NamedEncoding("GB18030"), FSample, whole);
        return encoding;
    }
    return DecideLegacy(FSample);
}

TextEncoding DetectEncoding(TextReader &text, DetectionRules rules)
{
    EncodingDetector detector(rules);
    while (!detector.Full() && text.FillKeepingCR()) {
        detector.Feed(text.Begin(), text.End());
        text.Skip(text.End());
    }
    text.Rewind();
    return detector.Decide(!detector.Full());
}

TextEncoding DetectLegacyEncoding(const char *begin, const char *end)
{
    // The bytes before the first that is not UTF-8 tell nothing of the
    // other encoding: judged from the line it is in (its last 256 bytes).
    constexpr std::size_t kSlice = 4096;
    TextDecoder utf8(SourceEncoding::Utf8, {}, InvalidPolicy::Stop);
    auto out = std::make_unique<char[]>(kSlice * TextDecoder::kMaxGrowth + TextDecoder::kSlack);
    // The stretch may start inside a character.
    while (begin < end && (static_cast<unsigned char>(*begin) & 0xC0) == 0x80)
        ++begin;
    const char *in = begin;
    while (in < end && !utf8.Ended())
        utf8.Decode(in, in + std::min<std::size_t>(end - in, kSlice), out.get());
    // Decode() stops just past the bad sequence.
    const char *from = utf8.Invalid() ? in - 1 : begin;
    const char *const lineLimit = from - std::min<std::ptrdiff_t>(from - begin, 256);
    while (from > lineLimit && from[-1] != '\n')
        --from;
    return DecideLegacy(std::string(from, end));
}

namespace {

// The text's first bytes, and the bytes around the place where it first
// fails in `encoding` as `policy` judges (empty if it does not), read from
// its start in one pass and rewound: the same whatever the sizes the text is
// read in. `withoutCR`: the CRs are dropped first, as a page that keeps the
// text's bytes drops them.
struct Stretches
{
    std::string Sample;
    std::string Failed;
};

Stretches ReadStretches(TextReader &text, const TextEncoding &encoding, InvalidPolicy policy,
                        bool withoutCR = false)
{
    // The failed stretch: this much on either side of the place.
    constexpr std::uint64_t kAround = 8 * 1024;
    constexpr std::size_t kSlice = 16 * 1024;
    Stretches found;
    TextDecoder decoder(encoding.Encoding, encoding.IconvName, policy);
    auto out = std::make_unique<char[]>(kSlice * TextDecoder::kMaxGrowth + TextDecoder::kSlack);
    // The last bytes read, from `recentAt` in the text on.
    std::string recent;
    std::uint64_t recentAt = 0, read = 0, failedAt = 0;
    bool failed = false;
    std::string kept;
    while ((!failed || read < failedAt + kAround) && text.FillKeepingCR()) {
        const std::size_t slice = std::min<std::size_t>(text.End() - text.Begin(), kSlice);
        const char *in = text.Begin();
        std::size_t take = slice;
        if (withoutCR) {
            kept.clear();
            std::remove_copy(in, in + slice, std::back_inserter(kept), '\r');
            in = kept.data();
            take = kept.size();
        }
        const std::size_t room = EncodingDetector::kSample - found.Sample.size();
        found.Sample.append(in, std::min(take, room));
        recent.append(in, take);
        for (const char *at = in; !failed && at < in + take && !decoder.Ended();) {
            decoder.Decode(at, in + take, out.get());
            failed = decoder.Invalid();
            failedAt = decoder.StoppedAt();
        }
        read += take;
        text.Skip(text.Begin() + slice);
        if (!failed && recent.size() > 6 * kAround) {
            recent.erase(0, recent.size() - 2 * kAround);
            recentAt = read - recent.size();
        }
    }
    // A character cut off by the text's end fails it too.
    if (!failed && !decoder.Ended()) {
        decoder.Finish(out.get());
        failed = decoder.Invalid();
        failedAt = decoder.StoppedAt();
    }
    text.Rewind();
    if (failed) {
        const std::uint64_t from = std::max(failedAt, recentAt + kAround) - kAround;
        found.Failed = recent.substr(from - recentAt, 2 * kAround);
    }
    if (EncodingByMark(found.Sample).Encoding == SourceEncoding::Utf8)
        found.Sample.erase(0, EncodingByMark(found.Sample).MarkLength);
    return found;
}

} // namespace

std::optional<TextEncoding> NextLegacyEncoding(TextReader &text, const TextEncoding &current)
{
    const Stretches stretches = ReadStretches(text, current, InvalidPolicy::StopWhenMany);
    if (stretches.Failed.empty())
        return std::nullopt;
    const std::string &sample = stretches.Sample;
    // The detector's choice on as much of both stretches first: the first
    // stretch's thin evidence (a few bytes outside ASCII) gives way to the
    // failed one's. Then its choice on the failed stretch alone (a few
    // foreign bytes in the first can confuse it). Never a fallback of its,
    // taken where it has no choice that fits: that would be a guess again.
    const std::string &piece = stretches.Failed;
    const std::string both = Excerpt(sample) + '\n' + Excerpt(piece);
    for (const TextEncoding &next : {DecideLegacy(both, both), DecideLegacy(piece)}) {
        if (!next.Guessed && next.Label != current.Label &&
            DecodesAlmostCleanly(next, sample, false, BytesOutsideAscii(sample)) &&
            DecodesAlmostCleanly(next, piece, false, BytesOutsideAscii(piece)))
            return next;
    }
    return std::nullopt;
}

TextEncoding LegacyEncodingWhereUtf8Fails(TextReader &text, bool tolerant, bool withoutCR)
{
    const Stretches stretches =
        ReadStretches(text, TextEncoding(),
                      tolerant ? InvalidPolicy::StopWhenMany : InvalidPolicy::Stop, withoutCR);
    const std::string &failed = stretches.Failed;
    return DetectLegacyEncoding(failed.data(), failed.data() + failed.size());
}

bool IsLegacyGuess(const TextEncoding &encoding)
{
    return encoding.Guessed && (encoding.Encoding == SourceEncoding::Gb18030 ||
                                encoding.Encoding == SourceEncoding::Named);
}

bool IsAutoEncoding(const std::string &name)
{
    return name.empty() || Upper(name) == "AUTO";
}

TextEncoding NamedEncoding(const std::string &name)
{
    TextEncoding encoding;
    const std::string upper = Upper(name);
    encoding.Label = upper;
    if (upper == "UTF-8" || upper == "UTF8") {
        encoding.Label = "utf-8";
    } else if (upper == "UTF-16LE") {
        encoding.Encoding = SourceEncoding::Utf16LE;
        encoding.Label = "utf-16le";
    } else if (upper == "UTF-16BE") {
        encoding.Encoding = SourceEncoding::Utf16BE;
        encoding.Label = "utf-16be";
    } else if (upper == "UTF-32LE") {
        encoding.Encoding = SourceEncoding::Utf32LE;
        encoding.Label = "utf-32le";
    } else if (upper == "UTF-32BE") {
        encoding.Encoding = SourceEncoding::Utf32BE;
        encoding.Label = "utf-32be";
    } else if (upper == "GB18030") {
        encoding.Encoding = SourceEncoding::Gb18030;
        encoding.Label = "gb18030";
    } else {
        encoding.Encoding = SourceEncoding::Named;
        encoding.IconvName = name;
        if (const Legacy *legacy = FindLegacy(name))
            encoding.Label = legacy->Label;
        else
            for (char &c : encoding.Label)
                c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return encoding;
}
