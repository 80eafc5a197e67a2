#pragma once

// Drops the bytes of `text` in front of the next one that `skipped` refuses,
// which stays unread. `Text` hands out its bytes in chunks (Fill, Begin, End,
// Skip): a TextReader, or a DecodedText for its characters.
template <typename Text, typename Predicate> void SkipWhile(Text &text, Predicate skipped)
{
    while (text.Fill()) {
        const char *p = text.Begin();
        while (p < text.End() && skipped(*p))
            ++p;
        text.Skip(p);
        if (p < text.End())
            return;
    }
}
