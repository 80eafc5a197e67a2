// The command-line parser on any arguments (NUL-separated in the input): it
// does not crash, it reports a usage error exactly when it names the problem,
// and whatever it accepts is in range: sizes, colours, jobs, character sets,
// the HTML5 page's language.
#include "commandline.h"
#include "fuzzsupport.h"

#include <algorithm>
#include <vector>

namespace {

bool IsCharsetName(const std::string &name)
{
    return !name.empty() && name.size() <= 40 && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == ':' || c == '-';
    });
}

bool IsColour(std::int32_t colour)
{
    return colour >= 0 && colour <= 0xFFFFFF;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    std::vector<std::string> arguments{"txt2htm"};
    std::string_view rest(reinterpret_cast<const char *>(data), size);
    while (!rest.empty() && arguments.size() < 64) {
        const std::size_t nul = rest.find('\0');
        arguments.emplace_back(rest.substr(0, nul));
        rest.remove_prefix(nul == std::string_view::npos ? rest.size() : nul + 1);
    }
    std::vector<const char *> argv;
    for (const std::string &argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);

    const CommandLine line = ParseCommandLine(static_cast<int>(arguments.size()), argv.data());
    FUZZ_CHECK((line.Action == CommandLine::Action::UsageError) == !line.Error.empty());
    if (line.Action == CommandLine::Action::Help)
        FUZZ_CHECK(!UsageText().empty());
    if (line.Action != CommandLine::Action::Convert)
        return 0;
    const ConversionOptions &o = line.Options;
    FUZZ_CHECK(o.HeadingSize.size() == 1 && o.HeadingSize[0] >= '1' && o.HeadingSize[0] <= '6');
    FUZZ_CHECK(o.BodySize.size() == 1 && o.BodySize[0] >= '1' && o.BodySize[0] <= '7');
    FUZZ_CHECK(IsColour(o.PageColor) && IsColour(o.TextColor) && IsColour(o.HeadingColor));
    FUZZ_CHECK(line.Jobs >= 0 && line.Jobs <= 9999);
    FUZZ_CHECK(o.Charset.empty() || IsCharsetName(o.Charset));
    // The HTML5 page's language and source encoding come only with it.
    FUZZ_CHECK(o.Html5 || (o.Lang.empty() && o.FromCharset.empty()));
    FUZZ_CHECK(o.Lang.size() <= 64 &&
               o.Lang.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        "0123456789-") == std::string::npos);
    FUZZ_CHECK(o.FromCharset.empty() || IsCharsetName(o.FromCharset));
    FUZZ_CHECK(!line.Files.empty() || !line.FilesFrom.empty());
    // Standard input holds either the list or a text.
    FUZZ_CHECK(line.FilesFrom != "-" ||
               std::find(line.Files.begin(), line.Files.end(), "-") == line.Files.end());
    for (const std::string &file : line.Files)
        FUZZ_CHECK(std::find(arguments.begin() + 1, arguments.end(), file) != arguments.end());
    return 0;
}
