/*
 * Builds the run's messages about reading from the engine's translated texts, whose {name} fields
 * are filled in with values. ReadingLine always names the encoding and adds one clause for each
 * nonzero count. ReadingWarning speaks only for an undeclared wide text or a guessed encoding, and
 * adds a remedy that depends on the front.
 */
#include "readingmessages.h"

#include "enginetexts.h"

#include <initializer_list>
#include <utility>

using namespace engineText;

namespace {

// `text` with each {name} put in for its value.
std::string FillIn(const char *text,
                   std::initializer_list<std::pair<const char *, std::string>> values)
{
    std::string result = text;
    for (const auto &[name, value] : values) {
        const std::string field = std::string("{") + name + "}";
        // Each search restarts from the front of the result, so every occurrence of the field is
        // replaced, not just the first.
        for (std::size_t at; (at = result.find(field)) != std::string::npos;)
            result.replace(at, field.size(), value);
    }
    return result;
}

} // namespace

std::string ReadingLine(const ReadingReport &report)
{
    std::string line = FillIn(Tr(kReadAsText), {{"encoding", report.Encoding}});
    // With 3 invalid bytes, "{invalid}" becomes "3" and the clause follows the encoding after the
    // separator; a zero count adds nothing.
    if (report.InvalidBytes > 0)
        line += Tr(kClauseSeparator) + FillIn(Tr(kInvalidReplacedText),
                                              {{"invalid", std::to_string(report.InvalidBytes)}});
    if (report.ControlsReplaced > 0)
        line +=
            Tr(kClauseSeparator) + FillIn(Tr(kControlsReplacedText),
                                          {{"controls", std::to_string(report.ControlsReplaced)}});
    return line;
}

std::string ReadingWarning(const ReadingReport &report, ReadingFront front)
{
    const bool commandLine = front == ReadingFront::CommandLine;
    // An undeclared wide text takes precedence over a guess; a label starting "utf-32" picks the
    // UTF-32 text, and any other picks UTF-16.
    if (report.WideUndeclared)
        return std::string(Tr(report.Encoding.starts_with("utf-32") ? kUtf32UndeclaredText
                                                                    : kUtf16UndeclaredText)) +
               Tr(kClauseSeparator) + Tr(commandLine ? kUseHtml5Hint : kWindowUseHtml5Hint);
    if (!report.Guessed)
        return {};
    std::string warning =
        FillIn(Tr(kEncodingGuessedText),
               {{"encoding", report.Encoding}, {"bytes", std::to_string(report.Evidence)}});
    // Only the command line gets the hint to choose an encoding; the window's warning ends at the
    // guess.
    if (commandLine)
        warning += std::string(Tr(kClauseSeparator)) + Tr(kChooseEncodingHint);
    return warning;
}
