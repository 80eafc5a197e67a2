#pragma once

#include <cstdint>

// UTF-8 byte by byte, the one statement of its rules that the validator and
// the decoder both follow: a lead byte says how many continuation bytes
// follow and the range the first of them lies in (narrower after E0, ED, F0
// and F4: no overlong form, no surrogate, nothing above U+10FFFF); the others
// lie in 80–BF.
struct Utf8Lead
{
    // Continuation bytes wanted; 0 for ASCII, -1 for a byte no character
    // starts with (a continuation byte, C0, C1, F5–FF).
    int Need;
    unsigned char Low;
    unsigned char High;
};

constexpr unsigned char kUtf8ContinuationLow = 0x80;
constexpr unsigned char kUtf8ContinuationHigh = 0xBF;

constexpr Utf8Lead Utf8LeadRule(unsigned char c)
{
    if (c < 0x80)
        return {0, 0, 0};
    if (c >= 0xC2 && c <= 0xDF)
        return {1, 0x80, 0xBF};
    if (c >= 0xE0 && c <= 0xEF)
        return {2, static_cast<unsigned char>(c == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(c == 0xED ? 0x9F : 0xBF)};
    if (c >= 0xF0 && c <= 0xF4)
        return {3, static_cast<unsigned char>(c == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(c == 0xF4 ? 0x8F : 0xBF)};
    return {-1, 0, 0};
}

// Whether the byte pair (`first`, `second`) may stand inside well-formed
// UTF-8, judged by the rules above alone: after ASCII no continuation, after
// a lead the range its first continuation lies in, after a continuation
// anything (what follows a character's last byte is judged on its own). A
// byte no character starts with is wrong whatever follows.
constexpr bool Utf8PairAllowed(unsigned char first, unsigned char second)
{
    const bool continuation = second >= kUtf8ContinuationLow && second <= kUtf8ContinuationHigh;
    if (first < 0x80)
        return !continuation;
    if (first <= kUtf8ContinuationHigh)
        return true;
    const Utf8Lead lead = Utf8LeadRule(first);
    return lead.Need > 0 && second >= lead.Low && second <= lead.High;
}

// Whether every character that `lead` starts takes `need` continuation
// bytes, each anywhere in 80–BF: what a fast path that copies such
// characters whole, checking only that continuations follow, relies on.
constexpr bool Utf8TakesAnyContinuations(unsigned char lead, int need)
{
    const Utf8Lead rule = Utf8LeadRule(lead);
    return rule.Need == need && rule.Low == kUtf8ContinuationLow &&
           rule.High == kUtf8ContinuationHigh;
}
