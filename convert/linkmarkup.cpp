/*
 * Turns a file name into the two parts of a link. LinkAddress percent-encodes every byte outside
 * the unreserved set and "/". LinkText escapes markup characters and, for UTF-8 pages, checks each
 * multi-byte character with Utf8Validator through Utf8Length.
 */
#include "linkmarkup.h"

#include "utf8validator.h"

namespace {

constexpr char kReplacement[] = "\xef\xbf\xbd"; // U+FFFD

bool IsUnreserved(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// The length of the UTF-8 character at the start of `text`; 0 if none is.
std::size_t Utf8Length(std::string_view text)
{
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    // The length is guessed from the lead byte alone; a stray continuation byte (0x80 to 0xBF) is
    // taken as 2, and the validator then rejects it.
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (length > text.size())
        return 0;
    Utf8Validator check;
    return check.Feed(text.data(), text.data() + length) && check.Finish() ? length : 0;
}

} // namespace

std::string LinkAddress(std::string_view relativePath)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string address;
    address.reserve(relativePath.size());
    for (const char c : relativePath) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(byte) || c == '/') {
            address += c;
        } else {
            address += '%';
            // High nibble first, then low: a space (0x20) becomes "%20", and each byte of a
            // multi-byte character is encoded on its own.
            address += kHex[byte >> 4];
            address += kHex[byte & 0xF];
        }
    }
    return address;
}

std::string LinkText(std::string_view name, bool utf8Only)
{
    std::string text;
    text.reserve(name.size());
    while (!name.empty()) {
        const auto byte = static_cast<unsigned char>(name[0]);
        std::size_t taken = 1;
        if (byte == '&')
            text += "&amp;";
        else if (byte == '<')
            text += "&lt;";
        else if (byte == '>')
            text += "&gt;";
        else if (byte == '"')
            text += "&quot;";
        else if (byte < 0x20 || byte == 0x7F)
            text += kReplacement;
        else if (byte < 0x80 || !utf8Only)
            text += name[0];
        else if ((taken = Utf8Length(name)) > 0)
            text.append(name.substr(0, taken));
        else {
            // Only the bad byte is consumed, so the next byte is tried as the start of a new
            // character.
            text += kReplacement;
            taken = 1;
        }
        name.remove_prefix(taken);
    }
    return text;
}
