/*
 * Makes standard input readable again from its first byte: a regular file at its start is used
 * directly, and anything else is copied through CopyAll, which retries reads interrupted by a
 * signal, into a file with no name.
 */
#include "standardstreams.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

int AnonymousFile()
{
    const char *folder = std::getenv("TMPDIR");
    const std::string dir = folder && *folder ? folder : "/tmp";
    // O_TMPFILE gives a file that never has a name; where that fails, the mkostemp name is
    // unlinked at once, leaving only the descriptor.
    int fd = ::open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
    std::string name = dir + "/txt2htm-XXXXXX";
    fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0)
        ::unlink(name.c_str());
    return fd;
}

ssize_t ReadSome(int fd, char *buffer, std::size_t size)
{
    for (;;) {
        const ssize_t got = ::read(fd, buffer, size);
        if (got >= 0 || errno != EINTR)
            return got;
    }
}

bool CopyAll(int from, int to, char *buffer, std::size_t size)
{
    for (;;) {
        ssize_t got = ReadSome(from, buffer, size);
        // Zero is the end of input and counts as success; a read error fails.
        if (got <= 0)
            return got == 0;
        for (const char *p = buffer; got > 0;) {
            const ssize_t put = ::write(to, p, got);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                return false;
            p += put;
            got -= put;
        }
    }
}

int OpenStandardInput(char *buffer, std::size_t size, int &error)
{
    struct stat st;
    if (::fstat(0, &st) == 0 && S_ISREG(st.st_mode) && ::lseek(0, 0, SEEK_CUR) == 0)
        return 0;
    const int fd = AnonymousFile();
    // The copy is rewound so the caller reads it from its start; errno is taken before close can
    // change it.
    if (fd < 0 || !CopyAll(0, fd, buffer, size) || ::lseek(fd, 0, SEEK_SET) != 0) {
        error = errno;
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    return fd;
}
