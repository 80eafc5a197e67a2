#pragma once

#include <string>

// The title of the page in `fd` as the page holds it: what stands between
// "<title>" and "</title>", without the line ends the classic page puts
// around it. Only the page's start is read, and a title is kept up to 1 KiB:
// a longer one is cut at a character's end and ends with "…". Empty when the
// page has no title.
std::string ReadPageTitle(int fd);
