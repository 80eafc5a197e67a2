#pragma once

#include <string>
#include <string_view>

// The address of a file as a link in a page names it: the path relative to the
// page, every byte but letters, digits, "-", ".", "_", "~" and the folder
// separator "/" percent-encoded, so that any name (spaces, "#", "?", Chinese,
// line ends) leads to its file and none reads as a scheme or a query.
std::string LinkAddress(std::string_view relativePath);

// A file name as the text of a link: "&", "<", ">" and '"' as references, a
// control character as U+FFFD. With `utf8Only` (an HTML5 page) a byte that is
// not part of a UTF-8 character becomes U+FFFD too; otherwise it is kept, as
// the classic page keeps the text's bytes.
std::string LinkText(std::string_view name, bool utf8Only);
