/*
 * Streams a text's characters as UTF-8 by feeding reader bytes through a TextDecoder into one
 * buffer. Fill refills it and Skip consumes it.
 */
#include "decodedtext.h"

#include "textreader.h"

#include <algorithm>

DecodedText::DecodedText(TextReader &text, SourceEncoding encoding, const std::string &name,
                         InvalidPolicy policy, int markLength)
    : FText(text), FDecoder(encoding, name, policy), FMarkLength(markLength),
      FBuffer(new char[kPiece * TextDecoder::kMaxGrowth + TextDecoder::kSlack])
{
    FBegin = FEnd = FBuffer.get();
}

DecodedText::~DecodedText() = default;

void DecodedText::Rewind()
{
    if (FStarted) {
        // Keeps the counts of the reading so far before Reset clears them, so Replaced reports the
        // furthest reading.
        FReplaced = Replaced();
        FControls = ControlsReplaced();
        FText.Rewind();
        FDecoder.Reset();
    }
    FStarted = true;
    FFinished = false;
    FBegin = FEnd = FBuffer.get();
    // The mark may span several fills; a text shorter than its mark simply ends.
    for (int left = FMarkLength; left > 0 && FText.FillKeepingCR();) {
        const int take =
            static_cast<int>(std::min<std::ptrdiff_t>(left, FText.End() - FText.Begin()));
        FText.Skip(FText.Begin() + take);
        left -= take;
    }
}

bool DecodedText::Fill()
{
    if (!FStarted)
        Rewind();
    // Decode can yield nothing, such as a character cut at the piece's end, so this loops. Finish
    // flushes held bytes once, and FFinished prevents a second call.
    while (FBegin == FEnd) {
        if (FDecoder.Ended() || FFinished)
            return false;
        char *out = FBuffer.get();
        FBegin = out;
        if (!FText.FillKeepingCR()) {
            FFinished = true;
            FEnd = FDecoder.Finish(out);
            continue;
        }
        const char *in = FText.Begin();
        const char *stop = in + std::min<std::ptrdiff_t>(FText.End() - in, kPiece);
        FEnd = FDecoder.Decode(in, stop, out);
        // Consumes only what the decoder took.
        FText.Skip(in);
    }
    return true;
}
