/*
 * Turns txt2htm's arguments into a CommandLine and builds its help text, both from one table,
 * kOptions, whose rows pair each option's short letter, long name, shown value and help with a
 * setter that checks the value and writes it into the CommandLine or its ConversionOptions. Parser
 * walks the arguments in order, finds each option's row by long name or letter, and calls its
 * setter at once. The first rejection turns Action into UsageError with a reason and stops the
 * walk, while help or version returns at once. Checks that involve several options run only after
 * the walk, so the options' order does not matter to them. UsageText lists the same rows, so a new
 * row is both parsed and shown.
 */
#include "commandline.h"

#include "encodingdetector.h"
#include "textdecoder.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// "RRGGBB" as written in markup, into a colour value 0x00BBGGRR.
std::optional<std::int32_t> ParseHtmlColour(std::string_view text)
{
    // Exactly six digits with no leading '#', so "#FFFFFF" or "FFF" give nullopt.
    if (text.size() != 6)
        return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : text) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return std::nullopt;
        // Each digit shifts in four bits; six digits need at most 24, so the value cannot
        // overflow.
        rgb = rgb * 16 + digit;
    }
    // The red and blue bytes swap places: "FF8000" gives rgb 0xFF8000, red 0xFF, green 0x80, blue
    // 0x00, and the result 0x000080FF.
    const std::uint32_t red = rgb >> 16, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return static_cast<std::int32_t>(blue << 16 | green << 8 | red);
}

// A size is one digit from "1" to `largest`, as the dialog's lists hold.
bool IsSize(std::string_view text, char largest)
{
    // The bound is a character: '6' for headings and '7' for the body, so "0", "9" or "10" fail.
    return text.size() == 1 && text[0] >= '1' && text[0] <= largest;
}

// A character-set name goes into an attribute: letters, digits and . _ : -
bool IsCharsetName(std::string_view text)
{
    // At most 40 characters are taken.
    if (text.empty() || text.size() > 40)
        return false;
    for (char c : text) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '_' || c == ':' || c == '-';
        if (!ok)
            return false;
    }
    return true;
}

// A language tag as HTML takes it: subtags of letters and digits joined by
// hyphens, the first of letters ("zh-CN", "en", "zh-Hant-TW").
bool IsLanguageTag(std::string_view text)
{
    if (text.empty() || text.size() > 64)
        return false;
    // Counts the characters of the subtag being read.
    std::size_t subtag = 0;
    // The loop runs one step past the end so that the last subtag gets the same length check as
    // those ended by a hyphen.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '-') {
            // An empty subtag (a leading, trailing or doubled hyphen) or one of more than 8
            // characters fails: "zh--CN" fails at the second hyphen.
            if (subtag == 0 || subtag > 8)
                return false;
            subtag = 0;
            continue;
        }
        const char c = text[i];
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        // find gives the first hyphen, or npos when there is none, so digits pass only after the
        // first hyphen: "es-419" passes and "419" fails.
        if (!letter && !(digit && i > text.find('-')))
            return false;
        ++subtag;
    }
    return true;
}

// Up to four decimal digits with no sign, so the result lies in 0..9999 and cannot overflow; "0"
// is accepted.
std::optional<int> ParseJobs(std::string_view text)
{
    if (text.empty() || text.size() > 4)
        return std::nullopt;
    int n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Sets what one option asks for from its value (empty for a switch); returns
// the reason if the value will not do.
using Apply = std::optional<std::string> (*)(CommandLine &line, std::string_view value);

// On failure the field keeps its value and the reason quotes what was given.
std::optional<std::string> SetColour(std::int32_t &field, std::string_view value)
{
    const auto colour = ParseHtmlColour(value);
    if (!colour)
        return "wants six hexadecimal digits RRGGBB, not '" + std::string(value) + "'";
    field = *colour;
    return std::nullopt;
}

// The field is set only when IsSize accepts the value against `largest`.
std::optional<std::string> SetSize(std::string &field, std::string_view value, char largest)
{
    if (!IsSize(value, largest))
        return std::string("wants a size from 1 to ") + largest + ", not '" + std::string(value) +
               "'";
    field = std::string(value);
    return std::nullopt;
}

// One option: its short letter (or 0), long name, the value it takes (empty
// for a switch) as the help shows it, and what it does.
struct OptionSpec
{
    // 0 when the option has no short letter; '0' the digit is the letter of --null.
    char Short;
    std::string_view Long;
    // Empty means a switch; one starting with '[' takes a value only after "="; anything else
    // needs a value.
    std::string_view Value;
    std::string_view Help;
    // Gets an empty value for a switch and returns a reason when it rejects the value.
    Apply Set;
};

// A switch: sets a field of the page options or of the run.
template <auto Field, auto Value>
std::optional<std::string> SetPageOption(CommandLine &line, std::string_view)
{
    // Field is a pointer to a member of ConversionOptions, Value a constant fixed by the template;
    // the argument's value is ignored.
    line.Options.*Field = Value;
    return std::nullopt;
}

template <auto Field, auto Value>
std::optional<std::string> SetRunOption(CommandLine &line, std::string_view)
{
    // Same for fields of CommandLine itself, Action included, which is how help and version end
    // the walk.
    line.*Field = Value;
    return std::nullopt;
}

// The help lists options in this order; lookups return the first row that matches.
const OptionSpec kOptions[] = {
    {0, "fixed-title", "", "title \"htm文档\" instead of the first line",
     SetPageOption<&ConversionOptions::TitleFromFirstLine, false>},
    {0, "no-markup", "", "write the text itself, with no markup",
     SetPageOption<&ConversionOptions::NoMarkup, true>},
    {0, "strip-leading-space", "", "drop white space in front of the first character",
     SetPageOption<&ConversionOptions::StripLeadingSpace, true>},
    {0, "keep-format", "", "keep the text's layout in a preformatted block",
     SetPageOption<&ConversionOptions::KeepFormat, true>},
    {0, "page-color", "RRGGBB", "page background (default FFFFFF)",
     [](CommandLine &line, std::string_view value) {
         // Each colour, size and text option goes through a lambda so that one setter type serves
         // every row.
         return SetColour(line.Options.PageColor, value);
     }},
    {0, "text-color", "RRGGBB", "text colour (default 000000)",
     [](CommandLine &line, std::string_view value) {
         return SetColour(line.Options.TextColor, value);
     }},
    {0, "no-heading", "", "no heading from the first line",
     SetPageOption<&ConversionOptions::HeadingFromFirstLine, false>},
    {0, "no-center-heading", "", "do not centre the heading",
     SetPageOption<&ConversionOptions::CenterHeading, false>},
    {0, "heading-size", "N", "heading size, 1 to 6 (default 2)",
     [](CommandLine &line, std::string_view value) {
         return SetSize(line.Options.HeadingSize, value, '6');
     }},
    {0, "body-size", "N", "body font size, 1 to 7 (default 4)",
     [](CommandLine &line, std::string_view value) {
         return SetSize(line.Options.BodySize, value, '7');
     }},
    {0, "heading-color", "RRGGBB", "heading colour (default 000000)",
     [](CommandLine &line, std::string_view value) {
         return SetColour(line.Options.HeadingColor, value);
     }},
    {0, "charset", "NAME|auto",
     "declare character set NAME in the page; auto: the\n"
     "encoding found in the text (its bytes unchanged; a\n"
     "page declared UTF-8 leaves out a byte-order mark)",
     [](CommandLine &line, std::string_view value) -> std::optional<std::string> {
         if (!IsCharsetName(value))
             return "wants a character-set name or auto, not '" + std::string(value) + "'";
         line.Options.Charset = std::string(value);
         return std::nullopt;
     }},
    {0, "escape", "", "write < > & \" of the text as &lt; &gt; &amp; &quot;",
     SetPageOption<&ConversionOptions::Escape, true>},
    {0, "html5", "",
     "write an HTML5 page in UTF-8 (valid, readable on\n"
     "phones; implies --charset and --escape)",
     SetPageOption<&ConversionOptions::Html5, true>},
    {0, "lang", "TAG", "with --html5: the page's language (zh-CN, en ...)",
     [](CommandLine &line, std::string_view value) -> std::optional<std::string> {
         if (!IsLanguageTag(value))
             return "wants a language tag such as zh-CN, not '" + std::string(value) + "'";
         line.Options.Lang = std::string(value);
         return std::nullopt;
     }},
    {0, "from-charset", "NAME|auto",
     "with --html5: read texts that are neither UTF-8 nor\n"
     "marked as NAME (an iconv name); auto (the default):\n"
     "find each text's encoding",
     [](CommandLine &line, std::string_view value) -> std::optional<std::string> {
         const std::string name(value);
         // "auto" leaves FromCharset empty, which the end-of-walk check treats as unset, so
         // "--from-charset=auto" without --html5 is not rejected there.
         if (!name.empty() && IsAutoEncoding(name)) {
             line.Options.FromCharset.clear();
             return std::nullopt;
         }
         // The name must pass both the character rule and IsKnownSourceCharset.
         if (!IsCharsetName(value) || !IsKnownSourceCharset(name))
             return "wants a known character set or auto, not '" + name + "'";
         line.Options.FromCharset = name;
         return std::nullopt;
     }},
    {0, "index", "[NAME]",
     "write a contents page (NAME, default index.htm) in\n"
     "each folder that receives pages, linking them in\n"
     "order with their titles and sizes (with -r, also the\n"
     "folders under it)",
     [](CommandLine &line, std::string_view value) -> std::optional<std::string> {
         if (value.empty()) {
             // A bare --index or one with nothing after "=" would both arrive here empty, so
             // ParseLong rejects the latter before the setter runs.
             line.Options.IndexName = kDefaultIndexName;
             return std::nullopt;
         }
         // A slash or a "." / ".." name is refused, so the contents page is a plain file name
         // inside the folder.
         if (value == "." || value == ".." || value.find('/') != std::string_view::npos)
             return "wants a file name, not '" + std::string(value) + "'";
         line.Options.IndexName = std::string(value);
         return std::nullopt;
     }},
    {0, "nav", "",
     "links to the previous page, the contents page (with\n"
     "--index) and the next page at the top and the bottom\n"
     "of each page, in the order of the pages in a folder",
     SetPageOption<&ConversionOptions::Nav, true>},
    {'r', "recursive", "",
     "a FOLDER stands for every .txt file under it, in sorted\n"
     "order (symbolic links to folders are not followed)",
     SetRunOption<&CommandLine::Recursive, true>},
    {'o', "output-dir", "DIR", "write the pages to DIR (with -r, mirroring the folders)",
     [](CommandLine &line, std::string_view value) -> std::optional<std::string> {
         // An empty value comes only from "--output-dir=" or an empty next argument.
         if (value.empty())
             return std::string("wants a folder");
         line.OutputDir = std::string(value);
         return std::nullopt;
     }},
    {0, "files-from", "FILE",
     "convert the texts named in FILE, one a line (- for\n"
     "standard input)",
     [](CommandLine &line, std::string_view value) -> std::optional<std::string> {
         if (value.empty())
             return std::string("wants a file");
         line.FilesFrom = std::string(value);
         return std::nullopt;
     }},
    {'0', "null", "", "names in --files-from end with a NUL byte, not a line end",
     SetRunOption<&CommandLine::NullSeparated, true>},
    {0, "keep-going", "", "go on after a failure; exit 1 at the end if any failed",
     SetRunOption<&CommandLine::KeepGoing, true>},
    {0, "no-clobber", "", "leave an existing page as it is",
     SetRunOption<&CommandLine::NoClobber, true>},
    {'j', "jobs", "N", "convert N texts at once (default 1; 0: one per processor)",
     [](CommandLine &line, std::string_view value) -> std::optional<std::string> {
         // The count is stored as given, 0 included.
         const auto jobs = ParseJobs(value);
         if (!jobs)
             return "wants a number, not '" + std::string(value) + "'";
         line.Jobs = *jobs;
         return std::nullopt;
     }},
    {'v', "verbose", "",
     "list each page written (and each page left as it was),\n"
     "and how each text was read on standard error",
     SetRunOption<&CommandLine::Verbose, true>},
    {0, "progress", "", "show progress on standard error even when it is no terminal",
     SetRunOption<&CommandLine::Progress, true>},
    {'h', "help", "", "show this help and exit",
     SetRunOption<&CommandLine::Action, CommandLine::Action::Help>},
    {0, "version", "", "show the version and exit",
     SetRunOption<&CommandLine::Action, CommandLine::Action::Version>},
};

// Long names match exactly; an abbreviation finds nothing.
const OptionSpec *FindLong(std::string_view name)
{
    for (const OptionSpec &option : kOptions)
        if (option.Long == name)
            return &option;
    return nullptr;
}

// A linear search through the rows that have a letter.
const OptionSpec *FindShort(char letter)
{
    for (const OptionSpec &option : kOptions)
        if (option.Short != 0 && option.Short == letter)
            return &option;
    return nullptr;
}

// Walks the arguments; each option is applied as it comes.
class Parser
{
public:
    Parser(int argc, const char *const argv[]) : FArgc(argc), FArgv(argv) {}

    // Builds the CommandLine in one pass; a Parser is meant for a single call.
    CommandLine Parse()
    {
        bool optionsEnded = false;
        // Starts at 1 to skip the program's name; FIndex is a member because NextArgument advances
        // it past a value the option consumes.
        for (FIndex = 1; FIndex < FArgc && Ok(); ++FIndex) {
            const std::string_view arg = FArgv[FIndex];
            // A lone "-" is a file (standard input), as is anything not starting with '-', and
            // every argument after "--".
            if (optionsEnded || arg.size() < 2 || arg[0] != '-')
                FLine.Files.emplace_back(arg);
            else if (arg == "--")
                optionsEnded = true;
            else if (arg.starts_with("--"))
                ParseLong(arg.substr(2));
            else
                ParseShorts(arg.substr(1));
            // Help and version win over whatever follows.
            if (FLine.Action == CommandLine::Action::Help ||
                FLine.Action == CommandLine::Action::Version)
                return FLine;
        }
        const ConversionOptions &options = FLine.Options;
        // If Lang is empty the option present must have been --from-charset, which picks the
        // message.
        if (Ok() && !options.Html5 && (!options.Lang.empty() || !options.FromCharset.empty()))
            Fail(options.Lang.empty() ? "--from-charset needs --html5" : "--lang needs --html5");
        // --files-from alone is enough; without it at least one FILE is needed.
        if (Ok() && FLine.Files.empty() && FLine.FilesFrom.empty())
            Fail("no FILE given");
        const bool textFromInput =
            std::find(FLine.Files.begin(), FLine.Files.end(), "-") != FLine.Files.end();
        // Only refused when the list itself is read from standard input.
        if (Ok() && FLine.FilesFrom == "-" && textFromInput)
            Fail("standard input cannot hold both the list and a text");
        return FLine;
    }

private:
    // Every step checks this first, so the first reason given is the one kept.
    bool Ok() const { return FLine.Action != CommandLine::Action::UsageError; }

    void Fail(std::string reason)
    {
        FLine.Action = CommandLine::Action::UsageError;
        FLine.Error = std::move(reason);
    }

    // The next argument as an option's value.
    std::optional<std::string_view> NextArgument()
    {
        // With no next argument FIndex stays put; otherwise it moves onto the value so the main
        // loop does not read it as a file.
        if (FIndex + 1 >= FArgc)
            return std::nullopt;
        return std::string_view(FArgv[++FIndex]);
    }

    void Apply(const OptionSpec &option, std::string_view shown, std::string_view value)
    {
        // The reason is prefixed with the option as typed: "-j wants a number, not 'x'".
        if (auto reason = option.Set(FLine, value))
            Fail(std::string(shown) + " " + *reason);
    }

    // "--name", "--name=VALUE" or "--name VALUE".
    void ParseLong(std::string_view body)
    {
        // Without "=" the substring runs to the end, so name is the whole body.
        const std::size_t equals = body.find('=');
        const std::string_view name = body.substr(0, equals);
        const std::string shown = "--" + std::string(name);
        const OptionSpec *option = FindLong(name);
        if (!option) {
            // The message quotes the body with any "=VALUE".
            Fail("unknown option '--" + std::string(body) + "'");
            return;
        }
        // "--index" or "--index=NAME": a value only after "=".
        if (option->Value.starts_with('[')) {
            // "--index=" is refused; "--index NAME" never takes the next argument, which stays a
            // FILE.
            if (equals != std::string_view::npos && equals + 1 == body.size())
                Fail(shown + " wants a file name after '='");
            else
                Apply(*option, shown,
                      equals != std::string_view::npos ? body.substr(equals + 1)
                                                       : std::string_view());
            return;
        }
        if (option->Value.empty()) {
            // A switch given "=VALUE" is refused even when VALUE is empty.
            if (equals != std::string_view::npos)
                Fail(shown + " takes no value");
            else
                Apply(*option, shown, {});
            return;
        }
        // A value after "=" is passed even when empty, leaving the setter to refuse it.
        ApplyValue(*option, shown,
                   equals != std::string_view::npos ? std::optional(body.substr(equals + 1))
                                                    : std::nullopt);
    }

    // Applies an option that takes a value: `given` in the same argument, or
    // else the next argument.
    void ApplyValue(const OptionSpec &option, const std::string &shown,
                    std::optional<std::string_view> given)
    {
        // Only a missing value falls back to the next argument; "--charset=" does not.
        const std::optional<std::string_view> value = given ? given : NextArgument();
        if (!value)
            Fail(shown + " wants " + std::string(option.Value));
        else
            Apply(option, shown, *value);
    }

    // "-rv", "-j2", "-j 2", "-oDIR", "-o DIR".
    void ParseShorts(std::string_view letters)
    {
        // A group such as "-rv" applies its letters in turn until one fails.
        for (std::size_t i = 0; i < letters.size() && Ok(); ++i) {
            const OptionSpec *option = FindShort(letters[i]);
            const std::string shown = std::string("-") + letters[i];
            if (!option) {
                Fail("unknown option '" + shown + "'");
                return;
            }
            // Switch letters combine, so the next letter is read as another option.
            if (option->Value.empty()) {
                Apply(*option, shown, {});
                continue;
            }
            // The rest of the group is the value: "-j2" gives "2", "-oDIR" gives "DIR"; "-rj 2"
            // takes "2" from the next argument.
            ApplyValue(*option, shown,
                       i + 1 < letters.size() ? std::optional(letters.substr(i + 1))
                                              : std::nullopt);
            // The value used up the group, so no letters remain to read.
            return;
        }
    }

    // Borrowed from the caller, and must stay valid until Parse returns.
    int FArgc;
    const char *const *FArgv;
    // The argument being read; NextArgument moves it forward.
    int FIndex = 1;
    CommandLine FLine;
};

// "  -o, --output-dir=DIR" as the help's left column.
std::string Synopsis(const OptionSpec &option)
{
    // Six spaces stand in for "  -o, " so long names line up whether or not there is a letter.
    std::string text =
        option.Short ? std::string("  -") + option.Short + ", " : std::string("      ");
    text += "--" + std::string(option.Long);
    // "[NAME]" is shown as "[=NAME]", since the value may only follow "=".
    if (option.Value.starts_with('['))
        text += "[=" + std::string(option.Value.substr(1));
    else if (!option.Value.empty())
        text += "=" + std::string(option.Value);
    return text;
}

} // namespace

CommandLine ParseCommandLine(int argc, const char *const argv[])
{
    return Parser(argc, argv).Parse();
}

std::string UsageText()
{
    constexpr std::size_t kColumn = 30;
    std::string text = "Usage: txt2htm [OPTIONS] FILE...\n"
                       "Converts each text FILE, in order, to an HTML page beside it (same name,\n"
                       "extension htm), overwriting an existing page. Stops at the first failure.\n"
                       "With FILE -, reads standard input and writes the page to standard output.\n"
                       "\n";
    for (const OptionSpec &option : kOptions) {
        std::string left = Synopsis(option);
        // The left column is padded to 30, with at least two spaces after a synopsis that is wider
        // than that.
        left.resize(std::max(left.size() + 2, kColumn), ' ');
        std::string_view help = option.Help;
        // Continuation lines of the help stand in the same column.
        for (std::size_t nl; (nl = help.find('\n')) != std::string_view::npos;) {
            text += left + std::string(help.substr(0, nl)) + "\n";
            // Continuation lines start at column 30 however wide the first line's left part was.
            left = std::string(kColumn, ' ');
            help.remove_prefix(nl + 1);
        }
        text += left + std::string(help) + "\n";
    }
    // "--" is written by hand, as it has no row in the table.
    text += "      --                      end of options (for a FILE beginning with \"-\")\n"
            "\n"
            "An option's value may follow as --opt=VALUE or as the next argument.\n"
            "Exit status: 0 all converted, 1 a file failed, 2 usage error, 130 cancelled.\n"
            "\n"
            "Report problems to the Quorvel Marlune issue tracker.\n";
    return text;
}
