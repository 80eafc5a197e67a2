#include "textdecoder.h"

#include "utf8rules.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <vector>

#if defined(__SSE2__) && !defined(QM_PORTABLE_ENCODER)
#include <emmintrin.h>
#endif

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr unsigned char kSUB = 0x1A;

// Characters HTML does not allow in a page: the controls but the white
// space (CR is dropped later), and the noncharacters.
constexpr bool IsForbidden(char32_t cp)
{
    if (cp < 0x20)
        return !(cp == '\t' || cp == '\n' || cp == '\f' || cp == '\r');
    if (cp < 0x7F)
        return false;
    if (cp <= 0x9F)
        return true;
    return (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE;
}

char *PutUtf8(char32_t cp, char *out)
{
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | cp >> 6);
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | cp >> 12);
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | cp >> 18);
        *out++ = static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Copies the bytes from `p` on that pass unchanged (printable ASCII, tab,
// line feed, form feed, CR) and stops at the first other one.
const unsigned char *CopyPlain(const unsigned char *p, const unsigned char *end, char *&out)
{
#if defined(__SSE2__) && !defined(QM_PORTABLE_ENCODER)
    const __m128i space = _mm_set1_epi8(0x20), del = _mm_set1_epi8(0x7F);
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n');
    const __m128i ff = _mm_set1_epi8('\f'), cr = _mm_set1_epi8('\r');
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
        // Signed: the bytes from 0x80 on count as below the space too.
        const __m128i low = _mm_or_si128(_mm_cmplt_epi8(v, space), _mm_cmpeq_epi8(v, del));
        const __m128i white =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, ff), _mm_cmpeq_epi8(v, cr)));
        const unsigned other = _mm_movemask_epi8(_mm_andnot_si128(white, low));
        if (other) {
            const int n = std::countr_zero(other);
            p += n;
            out += n;
            return p;
        }
        p += 16;
        out += 16;
    }
#endif
    while (p < end) {
        const unsigned char c = *p;
        if ((c < 0x20 && !(c == '\t' || c == '\n' || c == '\f' || c == '\r')) || c >= 0x7F)
            break;
        *out++ = static_cast<char>(c);
        ++p;
    }
    return p;
}

// The leads of the common characters of two and three bytes that the fast
// paths copy whole: none of them starts a control (C2 does: C1 controls),
// surrogate (ED), overlong form (E0) or noncharacter (EF B7, EF BF: left out
// where they may follow), and any continuation bytes are valid after them,
// as the UTF-8 rules say.
constexpr unsigned char kCommonLead2Low = 0xC3, kCommonLead2High = 0xDF;
constexpr unsigned char kCommonLead3Low = 0xE1, kCommonLead3High = 0xEC;
constexpr unsigned char kCommonLead3Other = 0xEE, kCommonLead3Last = 0xEF;

constexpr bool CommonLeadsFollowTheRules()
{
    for (int c = kCommonLead2Low; c <= kCommonLead2High; ++c)
        if (!Utf8TakesAnyContinuations(c, 1))
            return false;
    for (int c = kCommonLead3Low; c <= kCommonLead3High; ++c)
        if (!Utf8TakesAnyContinuations(c, 2))
            return false;
    return Utf8TakesAnyContinuations(kCommonLead3Other, 2) &&
           Utf8TakesAnyContinuations(kCommonLead3Last, 2);
}
static_assert(CommonLeadsFollowTheRules(), "the decoder's fast paths disagree with utf8rules.h");

// Copies the bytes from `p` on while they are plain ASCII or the common
// characters of two and three bytes (the leads above), a block at a time;
// returns at the start of the first character it leaves to the
// character-by-character decoding.
const unsigned char *CopyCommon(const unsigned char *p, const unsigned char *end, char *&out)
{
#if defined(__SSE2__) && !defined(QM_PORTABLE_ENCODER)
    const __m128i top = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i space = _mm_set1_epi8(0x20), del = _mm_set1_epi8(0x7F);
    const __m128i tab = _mm_set1_epi8('\t'), lf = _mm_set1_epi8('\n');
    const __m128i ff = _mm_set1_epi8('\f'), cr = _mm_set1_epi8('\r');
    const __m128i ee = _mm_set1_epi8(static_cast<char>(kCommonLead3Other));
    const __m128i xef = _mm_set1_epi8(static_cast<char>(kCommonLead3Last));
    const __m128i b7 = _mm_set1_epi8(static_cast<char>(0xB7));
    const __m128i bf = _mm_set1_epi8(static_cast<char>(0xBF));
    const auto between = [](__m128i t, int low, int high) {
        return _mm_and_si128(_mm_cmpgt_epi8(t, _mm_set1_epi8(static_cast<char>(low - 1))),
                             _mm_cmplt_epi8(t, _mm_set1_epi8(static_cast<char>(high + 1))));
    };
    // Continuation bytes the last block's leads still expect here, and how
    // far back the character they belong to starts.
    unsigned carry = 0;
    int back = 0;
    while (end - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // With the top bit flipped, the bytes from 0x80 on compare as 0 to 127.
        const __m128i t = _mm_xor_si128(v, top);
        const __m128i low = _mm_or_si128(_mm_cmplt_epi8(v, space), _mm_cmpeq_epi8(v, del));
        const __m128i white =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tab), _mm_cmpeq_epi8(v, lf)),
                         _mm_or_si128(_mm_cmpeq_epi8(v, ff), _mm_cmpeq_epi8(v, cr)));
        const unsigned plain = (~_mm_movemask_epi8(low) | _mm_movemask_epi8(white)) & 0xFFFF;
        const unsigned cont = _mm_movemask_epi8(between(t, 0x00, 0x3F));
        const unsigned lead2 =
            _mm_movemask_epi8(between(t, kCommonLead2Low - 0x80, kCommonLead2High - 0x80));
        // EF too, unless a noncharacter may follow (EF B7, EF BF) or the
        // next byte is in the next block.
        const __m128i next = _mm_srli_si128(v, 1);
        const __m128i risky = _mm_or_si128(_mm_cmpeq_epi8(next, b7), _mm_cmpeq_epi8(next, bf));
        const unsigned ef =
            _mm_movemask_epi8(_mm_andnot_si128(risky, _mm_cmpeq_epi8(v, xef))) & 0x7FFF;
        const unsigned lead3 = _mm_movemask_epi8(_mm_or_si128(
                                   between(t, kCommonLead3Low - 0x80, kCommonLead3High - 0x80),
                                   _mm_cmpeq_epi8(v, ee))) |
                               ef;
        const unsigned expected = carry | lead2 << 1 | lead3 << 1 | lead3 << 2;
        if ((plain | cont | lead2 | lead3) != 0xFFFF || cont != (expected & 0xFFFF))
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), v);
        carry = expected >> 16;
        back = (lead2 | lead3) >> 15 ? 1 : lead3 >> 14 & 1 ? 2 : 0;
        p += 16;
        out += 16;
    }
    // Back to the start of a character cut by the block's end.
    p -= back;
    out -= back;
#endif
    (void)end;
    (void)out;
    return p;
}

// GB18030 as tables built from the C library's converter the first time
// they are needed: the two-byte codes as UTF-8 (bytes in order, the length in
// the top byte; 0 if unmapped) and the four-byte codes of the Basic
// Multilingual Plane as code points (0 if unmapped). Four-byte codes above it
// follow one linear rule.
struct Gb18030Tables
{
    static constexpr int kTrails = 0xFE - 0x40 + 1;
    static constexpr int kFourBmp = 4 * 12600;
    std::uint32_t Two[126 * kTrails] = {};
    std::uint16_t Four[kFourBmp] = {};
};

char32_t ConvertOne(iconv_t cd, const unsigned char *bytes, std::size_t size)
{
    char *in = const_cast<char *>(reinterpret_cast<const char *>(bytes));
    unsigned char result[8];
    char *out = reinterpret_cast<char *>(result);
    std::size_t inLeft = size, outLeft = sizeof result;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
        outLeft != sizeof result - 4)
        return 0;
    const char32_t cp = result[0] | result[1] << 8 | result[2] << 16 | char32_t(result[3]) << 24;
    return (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF ? 0 : cp;
}

const Gb18030Tables *BuildGb18030Tables()
{
    auto *tables = new Gb18030Tables;
    const iconv_t cd = iconv_open("UTF-32LE", "GB18030");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return tables; // every code unmapped: each becomes U+FFFD and is counted
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            if (trail == 0x7F)
                continue;
            const unsigned char code[2] = {static_cast<unsigned char>(lead),
                                           static_cast<unsigned char>(trail)};
            char32_t cp = ConvertOne(cd, code, 2);
            if (cp == 0)
                continue;
            if (IsForbidden(cp))
                cp = kReplacement;
            char bytes[4];
            const int length = static_cast<int>(PutUtf8(cp, bytes) - bytes);
            std::uint32_t entry = static_cast<std::uint32_t>(length) << 24;
            for (int i = 0; i < length && i < 3; ++i)
                entry |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 8 * i;
            if (length <= 3)
                tables->Two[(lead - 0x81) * Gb18030Tables::kTrails + trail - 0x40] = entry;
        }
    }
    for (int index = 0; index < Gb18030Tables::kFourBmp; ++index) {
        const unsigned char code[4] = {static_cast<unsigned char>(0x81 + index / 12600),
                                       static_cast<unsigned char>(0x30 + index / 1260 % 10),
                                       static_cast<unsigned char>(0x81 + index / 10 % 126),
                                       static_cast<unsigned char>(0x30 + index % 10)};
        const char32_t cp = ConvertOne(cd, code, 4);
        if (cp < 0x10000)
            tables->Four[index] = static_cast<std::uint16_t>(cp);
    }
    iconv_close(cd);
    // The C library maps as GB18030-2000 did; since 2005 (and in browsers)
    // A8 BC is U+1E3F and 81 35 F4 37 the private-use U+E7C7 it had been.
    tables->Two[(0xA8 - 0x81) * Gb18030Tables::kTrails + 0xBC - 0x40] =
        3u << 24 | 0xBFu << 16 | 0xB8u << 8 | 0xE1u;
    tables->Four[((0x81 - 0x81) * 10 + (0x35 - 0x30)) * 1260 + (0xF4 - 0x81) * 10 + (0x37 - 0x30)] =
        0xE7C7;
    return tables;
}

const Gb18030Tables &Gb18030()
{
    static const Gb18030Tables *tables = BuildGb18030Tables();
    return *tables;
}

std::string Lower(std::string name)
{
    for (char &c : name)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return name;
}

} // namespace

// An encoding named by the user, read through iconv into UTF-32, whose
// characters then take the same way as those of the built-in decoders.
struct TextDecoder::Named
{
    iconv_t Cd = reinterpret_cast<iconv_t>(-1);
    std::vector<char32_t> Characters = std::vector<char32_t>(4096);
    ~Named()
    {
        if (Cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(Cd);
    }
};

TextDecoder::TextDecoder(SourceEncoding encoding, const std::string &name, InvalidPolicy policy)
    : FEncoding(encoding), FPolicy(policy)
{
    if (encoding == SourceEncoding::Gb18030)
        Gb18030();
    if (encoding == SourceEncoding::Named) {
        FNamed = std::make_unique<Named>();
        FNamed->Cd = iconv_open("UTF-32LE", name.c_str());
        if (FNamed->Cd == reinterpret_cast<iconv_t>(-1))
            FEnded = FInvalid = true;
    }
}

TextDecoder::~TextDecoder() = default;

void TextDecoder::Reset()
{
    FEnded = FInvalid = false;
    FReplaced = FInvalidSequences = FControls = FTaken = 0;
    FTolerance = {};
    FCarriedSize = 0;
    if (FNamed) {
        if (FNamed->Cd == reinterpret_cast<iconv_t>(-1))
            FEnded = FInvalid = true;
        else
            iconv(FNamed->Cd, nullptr, nullptr, nullptr, nullptr);
    }
}

// A text with a few bad sequences among many good bytes is still taken in
// its encoding, as a browser takes it.
bool TextDecoder::StopsAtInvalid()
{
    if (FPolicy == InvalidPolicy::StopWhenMany)
        return FTolerance.TooDense(FBadAt);
    return FPolicy == InvalidPolicy::Stop;
}

// The bytes from `base` on are those from `offset` on in the text.
void TextDecoder::StartPiece(const unsigned char *base, std::uint64_t offset)
{
    FPieceBase = base;
    FPieceOffset = offset;
}

// An invalid sequence of `bytes` bytes: one U+FFFD, or the end.
char *TextDecoder::Invalid(std::size_t bytes, char *out)
{
    FReplaced += bytes;
    ++FInvalidSequences;
    if (StopsAtInvalid()) {
        FInvalid = FEnded = true;
        return out;
    }
    return PutUtf8(kReplacement, out);
}

// A decoded character as the page holds it.
inline char *TextDecoder::Put(char32_t cp, char *out)
{
    if (cp == kSUB) {
        FEnded = true;
        return out;
    }
    if (IsForbidden(cp)) {
        ++FControls;
        cp = kReplacement;
    }
    return PutUtf8(cp, out);
}

// A run of plain ASCII, and the control that ends it, if one does.
char *TextDecoder::TakeAscii(const unsigned char *&p, const unsigned char *end, char *out)
{
    p = CopyPlain(p, end, out);
    if (p < end && *p < 0x80)
        out = Put(*p++, out);
    return out;
}

char *TextDecoder::DecodeUtf8(const unsigned char *&in, const unsigned char *end, char *out,
                              bool final)
{
    const unsigned char *p = in;
    while (p < end && !FEnded) {
        p = CopyCommon(p, end, out);
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            out = TakeAscii(p, end, out);
            continue;
        }
        // The common three-byte characters (no surrogate, no noncharacter
        // can be among them), copied whole.
        if (((c >= kCommonLead3Low && c <= kCommonLead3High) || c == kCommonLead3Other) &&
            end - p >= 3 && (p[1] & 0xC0) == 0x80 && (p[2] & 0xC0) == 0x80) {
            std::memcpy(out, p, 3);
            out += 3;
            p += 3;
            continue;
        }
        const Utf8Lead lead = Utf8LeadRule(c);
        FBadAt = FPieceOffset + (p - FPieceBase);
        if (lead.Need < 0) {
            out = Invalid(1, out);
            ++p;
            continue;
        }
        const int need = lead.Need;
        int got = 0;
        while (got < need && p + 1 + got < end) {
            const unsigned char b = p[1 + got];
            if (b < (got == 0 ? lead.Low : kUtf8ContinuationLow) ||
                b > (got == 0 ? lead.High : kUtf8ContinuationHigh))
                break;
            ++got;
        }
        if (got < need) {
            if (p + 1 + got == end && !final)
                break; // cut off by the end of the piece: carried over
            out = Invalid(1 + got, out);
            p += 1 + got;
            continue;
        }
        char32_t cp = c & (0x3F >> need);
        for (int i = 1; i <= need; ++i)
            cp = cp << 6 | (p[i] & 0x3F);
        if (IsForbidden(cp)) {
            ++FControls;
            out = PutUtf8(kReplacement, out);
        } else {
            std::memcpy(out, p, 1 + need);
            out += 1 + need;
        }
        p += 1 + need;
    }
    in = p;
    return out;
}

char *TextDecoder::DecodeUtf16(const unsigned char *&in, const unsigned char *end, char *out,
                               bool final)
{
    const bool little = FEncoding == SourceEncoding::Utf16LE;
    const auto unit = [little](const unsigned char *at) -> char32_t {
        return little ? at[0] | at[1] << 8 : at[0] << 8 | at[1];
    };
    const unsigned char *p = in;
    while (end - p >= 2 && !FEnded) {
        const char32_t first = unit(p);
        if (first < 0xD800 || first > 0xDFFF) {
            out = Put(first, out);
            p += 2;
            continue;
        }
        if (first <= 0xDBFF && end - p < 4) {
            if (!final)
                break;
            out = Invalid(end - p, out);
            p = end;
            continue;
        }
        const char32_t second = first <= 0xDBFF ? unit(p + 2) : 0;
        if (second < 0xDC00 || second > 0xDFFF) {
            out = Invalid(2, out);
            p += 2;
            continue;
        }
        out = Put(0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00), out);
        p += 4;
    }
    return EndOfUnits(in, p, end, out, final);
}

// Where a decoder of code units stopped at `p`: at the text's end a unit cut
// short is one invalid sequence.
char *TextDecoder::EndOfUnits(const unsigned char *&in, const unsigned char *p,
                              const unsigned char *end, char *out, bool final)
{
    if (final && p < end && !FEnded) {
        out = Invalid(end - p, out);
        p = end;
    }
    in = p;
    return out;
}

// Four bytes a character; one that is no code point (a surrogate, above
// U+10FFFF) is one invalid sequence, a cut-off end another.
char *TextDecoder::DecodeUtf32(const unsigned char *&in, const unsigned char *end, char *out,
                               bool final)
{
    const bool little = FEncoding == SourceEncoding::Utf32LE;
    const unsigned char *p = in;
    while (end - p >= 4 && !FEnded) {
        const char32_t cp = little ? p[0] | p[1] << 8 | p[2] << 16 | char32_t(p[3]) << 24
                                   : char32_t(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            out = Invalid(4, out);
        else
            out = Put(cp, out);
        p += 4;
    }
    return EndOfUnits(in, p, end, out, final);
}

char *TextDecoder::DecodeGb18030(const unsigned char *&in, const unsigned char *end, char *out,
                                 bool final)
{
    const Gb18030Tables &tables = Gb18030();
    const unsigned char *p = in;
    // An invalid sequence at p, its place noted for StopWhenMany.
    const auto invalid = [this, &p](std::size_t bytes, char *at) {
        FBadAt = FPieceOffset + (p - FPieceBase);
        return Invalid(bytes, at);
    };
    while (p < end && !FEnded) {
        const unsigned char c = *p;
        if (c < 0x80) {
            out = TakeAscii(p, end, out);
            continue;
        }
        if (c == 0x80 || c == 0xFF) {
            out = invalid(1, out);
            ++p;
            continue;
        }
        if (end - p < 2) {
            if (!final)
                break;
            out = invalid(1, out);
            ++p;
            continue;
        }
        const unsigned char b = p[1];
        if (b >= 0x40 && b <= 0xFE && b != 0x7F) {
            const std::uint32_t entry = tables.Two[(c - 0x81) * Gb18030Tables::kTrails + b - 0x40];
            if (entry) {
                out[0] = static_cast<char>(entry);
                out[1] = static_cast<char>(entry >> 8);
                out[2] = static_cast<char>(entry >> 16);
                out += entry >> 24;
            } else {
                out = invalid(2, out);
            }
            p += 2;
            continue;
        }
        if (b < 0x30 || b > 0x39) {
            out = invalid(1, out); // the second byte starts over on its own
            ++p;
            continue;
        }
        if (end - p < 4) {
            const bool mayGoOn = end - p == 2 || (p[2] >= 0x81 && p[2] <= 0xFE);
            if (!final && mayGoOn)
                break;
            // A four-byte character cut off by the text's end is one invalid
            // sequence, its bytes gone with it, as browsers read it.
            const std::size_t bytes = final && mayGoOn ? end - p : 1;
            out = invalid(bytes, out);
            p += bytes;
            continue;
        }
        const unsigned char b3 = p[2], b4 = p[3];
        if (b3 < 0x81 || b3 > 0xFE || b4 < 0x30 || b4 > 0x39) {
            out = invalid(1, out);
            ++p;
            continue;
        }
        const int index = ((c - 0x81) * 10 + (b - 0x30)) * 1260 + (b3 - 0x81) * 10 + (b4 - 0x30);
        char32_t cp = 0;
        if (c <= 0x84)
            cp = tables.Four[index];
        else if (c >= 0x90 && c <= 0xE3)
            cp = 0x10000 + index - (0x90 - 0x81) * 12600;
        if (cp == 0 || cp > 0x10FFFF)
            out = invalid(4, out);
        else
            out = Put(cp, out);
        p += 4;
    }
    in = p;
    return out;
}

// iconv turns the bytes into UTF-32 a slice at a time, no more characters
// than the output has room for.
char *TextDecoder::DecodeNamed(const char *&in, const char *end, char *out)
{
    Named &named = *FNamed;
    char *const outEnd = out + (end - in) * kMaxGrowth;
    char *src = const_cast<char *>(in);
    std::size_t left = end - in;
    while (left > 0 && !FEnded) {
        const std::size_t room = std::min<std::size_t>(named.Characters.size(), (outEnd - out) / 4);
        if (room == 0)
            break;
        char *dst = reinterpret_cast<char *>(named.Characters.data());
        std::size_t dstLeft = room * 4;
        const auto *const start = reinterpret_cast<const unsigned char *>(src);
        const bool failed =
            iconv(named.Cd, &src, &left, &dst, &dstLeft) == static_cast<std::size_t>(-1);
        const int error = errno;
        const auto *bytes = reinterpret_cast<const unsigned char *>(named.Characters.data());
        const std::size_t count = (room * 4 - dstLeft) / 4;
        for (std::size_t i = 0; i < count && !FEnded; ++i, bytes += 4) {
            const char32_t cp =
                bytes[0] | bytes[1] << 8 | bytes[2] << 16 | char32_t(bytes[3]) << 24;
            // A C1 control is no character of a real text: where an ISO-8859
            // encoding makes one of its bytes 80–9F, many close together are
            // a stretch in another encoding, as bad sequences are. (Its
            // encodings take a byte a character: the i-th byte.)
            if (cp >= 0x80 && cp <= 0x9F && FPolicy == InvalidPolicy::StopWhenMany &&
                FTolerance.TooDense(FPieceOffset + (start + i - FPieceBase))) {
                FBadAt = FPieceOffset + (start + i - FPieceBase);
                FInvalid = FEnded = true;
                break;
            }
            out = Put(cp, out);
        }
        if (!failed || FEnded || error == E2BIG)
            continue;
        if (error == EINVAL && left < sizeof FCarried) {
            // A character cut off by the end of the piece: carried over.
            std::memcpy(FCarried, src, left);
            FCarriedSize = left;
            src += left;
            left = 0;
            break;
        }
        FBadAt = FPieceOffset + (reinterpret_cast<const unsigned char *>(src) - FPieceBase);
        out = Invalid(1, out);
        ++src;
        --left;
    }
    in = src;
    return out;
}

char *TextDecoder::DecodePiece(const unsigned char *&in, const unsigned char *end, char *out,
                               bool final)
{
    switch (FEncoding) {
    case SourceEncoding::Utf8:
        return DecodeUtf8(in, end, out, final);
    case SourceEncoding::Utf16LE:
    case SourceEncoding::Utf16BE:
        return DecodeUtf16(in, end, out, final);
    case SourceEncoding::Utf32LE:
    case SourceEncoding::Utf32BE:
        return DecodeUtf32(in, end, out, final);
    case SourceEncoding::Gb18030:
        return DecodeGb18030(in, end, out, final);
    case SourceEncoding::Named:
        break;
    }
    const char *from = reinterpret_cast<const char *>(in);
    out = DecodeNamed(from, reinterpret_cast<const char *>(end), out);
    if (final && FCarriedSize > 0) {
        FBadAt = FTaken - FCarriedSize;
        out = Invalid(FCarriedSize, out);
        FCarriedSize = 0;
    }
    in = reinterpret_cast<const unsigned char *>(from);
    return out;
}

// The carried start of a character, completed from the next piece.
char *TextDecoder::TakeCarried(const char *&in, const char *end, char *out)
{
    if (FEncoding == SourceEncoding::Named && FCarriedSize > 0) {
        // iconv takes the carried bytes with as many of the piece as make a
        // character; the rest follows as usual.
        unsigned char joined[2 * sizeof FCarried];
        const std::size_t carried = FCarriedSize;
        const std::size_t added = std::min<std::size_t>(end - in, sizeof FCarried);
        std::memcpy(joined, FCarried, carried);
        std::memcpy(joined + carried, in, added);
        FCarriedSize = 0;
        const char *from = reinterpret_cast<const char *>(joined);
        StartPiece(joined, FTaken - (end - in) - carried);
        out = DecodeNamed(from, from + carried + added, out);
        // DecodeNamed takes a character cut off by the end of the joined
        // bytes as well, and keeps it carried: it goes on with the next bytes.
        const std::size_t taken = from - reinterpret_cast<const char *>(joined);
        in += taken > carried ? taken - carried : 0;
        return out;
    }
    while (FCarriedSize > 0 && !FEnded) {
        unsigned char joined[2 * sizeof FCarried];
        const std::size_t carried = FCarriedSize;
        const std::size_t added = std::min<std::size_t>(end - in, sizeof FCarried);
        std::memcpy(joined, FCarried, carried);
        std::memcpy(joined + carried, in, added);
        const unsigned char *p = joined;
        StartPiece(joined, FTaken - (end - in) - carried);
        out = DecodePiece(p, joined + carried + added, out, false);
        const std::size_t taken = p - joined;
        if (taken >= carried) {
            in += taken - carried;
            FCarriedSize = 0;
        } else if (taken == 0) {
            // Still cut off: the whole piece is carried.
            std::memcpy(FCarried, joined, carried + added);
            FCarriedSize = carried + added;
            in += added;
            break;
        } else {
            std::memmove(FCarried, FCarried + taken, carried - taken);
            FCarriedSize = carried - taken;
        }
    }
    return out;
}

char *TextDecoder::Decode(const char *&in, const char *end, char *out)
{
    FTaken += end - in;
    out = TakeCarried(in, end, out);
    if (FEnded || FCarriedSize > 0)
        return out;
    const auto *p = reinterpret_cast<const unsigned char *>(in);
    StartPiece(p, FTaken - (end - in));
    if (FEncoding == SourceEncoding::Named)
        return DecodeNamed(in, end, out);
    out = DecodePiece(p, reinterpret_cast<const unsigned char *>(end), out, false);
    in = reinterpret_cast<const char *>(p);
    if (!FEnded && in < end) {
        FCarriedSize = end - in;
        std::memcpy(FCarried, in, FCarriedSize);
        in = end;
    }
    return out;
}

char *TextDecoder::Finish(char *out)
{
    if (FEnded || FCarriedSize == 0)
        return out;
    unsigned char rest[sizeof FCarried];
    const std::size_t size = FCarriedSize;
    std::memcpy(rest, FCarried, size);
    FCarriedSize = 0;
    const unsigned char *p = rest;
    StartPiece(rest, FTaken - size);
    while (p < rest + size && !FEnded)
        out = DecodePiece(p, rest + size, out, true);
    return out;
}

bool IsKnownSourceCharset(const std::string &name)
{
    if (Lower(name) == "gb18030")
        return true;
    const iconv_t cd = iconv_open("UTF-32LE", name.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_close(cd);
    return true;
}
