#pragma once

#include <cstddef>
#include <sys/types.h>

// Standard input and output as a page job uses them ("-" as the text).

// A file with no name in the temporary folder, for bytes that must be read
// again (standard input) or rewritten (a page to a pipe); -1 on failure.
int AnonymousFile();

// read(2), tried again where a signal interrupted it.
ssize_t ReadSome(int fd, char *buffer, std::size_t size);

// Copies everything from `from` to `to` through `buffer`; false on failure.
bool CopyAll(int from, int to, char *buffer, std::size_t size);

// Standard input as the writer needs it: readable from its first byte again.
// A regular file at its start is used as it is; anything else (a pipe, a
// terminal) is first copied to an anonymous file. -1 with `error` set on
// failure.
int OpenStandardInput(char *buffer, std::size_t size, int &error);
