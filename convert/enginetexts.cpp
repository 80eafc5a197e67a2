/*
 * Turns the engine's fixed Chinese texts into English by a linear search of one table, matched by
 * the text's address or else its characters. The chosen language is a single process-wide atomic;
 * while it is Chinese, Tr returns its argument without searching. A text with no row comes back
 * unchanged, and HasTranslation reports whether that lookup finds a row.
 */
#include "enginetexts.h"

#include <atomic>
#include <cstring>

namespace engineText {

namespace {

// One row: a source text and the English shown in its place.
struct Translation
{
    const char *Source;
    const char *English;
};

// Each text's English, short enough for the window's message boxes. The
// reasons are English in both languages and need no row.
const Translation kEnglish[] = {
    {kCannotOpenText, "Cannot open the file!"},
    {kCannotCreatePage, "Cannot create the file!"},
    {kReadFailedText, "Error reading the file!"},
    {kWriteFailedText, "Error writing the file!"},
    {kErrorCaption, "Error"},
    {kStandardOutputName, "standard output"},
    {kEmptyListText, "The list holds no files!"},
    {kWarningCaption, "Warning"},
    {kAllConvertedText, "Every txt file in the list has been converted!"},
    {kInformationCaption, "Information"},
    {kCancelledText, "Conversion cancelled"},
    {kPagesWrittenText, "htm files written: %1"},
    {kReadAsText, "read as {encoding}"},
    {kInvalidReplacedText, "{invalid} invalid bytes replaced by U+FFFD"},
    {kControlsReplacedText, "{controls} control characters replaced by U+FFFD"},
    {kEncodingGuessedText, "encoding guessed as {encoding} (from {bytes} bytes only)"},
    {kUtf16UndeclaredText,
     "a page of a UTF-16 text cannot declare its character set; none declared"},
    {kUtf32UndeclaredText,
     "a page of a UTF-32 text cannot declare its character set; none declared"},
    {kChooseEncodingHint, "use --from-charset to choose"},
    {kUseHtml5Hint, "use --html5 for a UTF-8 page"},
    {kWindowUseHtml5Hint, "choose \"HTML5 page (UTF-8)\""},
    {kClauseSeparator, ", "},
    {kEncodingWarningsText, "Check the encoding of these files:"},
    {kMoreWarningsText, "… and %1 more files"},
    {kContentsIsPageText, "A text's page has the contents page's name!"},
    {kNotContentsPageText, "Will not overwrite a file that is no contents page!"},
    {kContentsTitle, "Contents"},
    {kBytesUnit, "bytes"},
    {kNavPrevious, "Previous"},
    {kNavContents, "Contents"},
    {kNavNext, "Next"},
};

// Chinese until SetLanguage stores another language; relaxed order suffices because only this
// value itself is read, with no other data published alongside it.
std::atomic<Language> chosen{Language::Chinese};

const Translation *Find(const char *text)
{
    // The address test matches a header constant without comparing characters; strcmp still
    // matches an equal text held at another address.
    for (const Translation &row : kEnglish)
        if (row.Source == text || std::strcmp(row.Source, text) == 0)
            return &row;
    return nullptr;
}

} // namespace

void SetLanguage(Language language)
{
    chosen.store(language, std::memory_order_relaxed);
}

Language CurrentLanguage()
{
    return chosen.load(std::memory_order_relaxed);
}

const char *Tr(const char *text)
{
    if (CurrentLanguage() == Language::Chinese)
        return text;
    const Translation *row = Find(text);
    // A text with no row, such as the English-only reasons, is returned as given.
    return row ? row->English : text;
}

bool HasTranslation(const char *text)
{
    return Find(text) != nullptr;
}

} // namespace engineText
