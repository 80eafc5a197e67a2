#pragma once

#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

// A file in memory for the reader and writer under test: seekable and cut
// back like a page file, with nothing left on disk.
class MemoryFile
{
public:
    MemoryFile() : FFd(::memfd_create("fuzz", 0)) {}
    explicit MemoryFile(std::string_view bytes) : MemoryFile()
    {
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(FFd, bytes.data() + done, bytes.size() - done);
            if (n <= 0)
                break;
            done += n;
        }
        ::lseek(FFd, 0, SEEK_SET);
    }
    ~MemoryFile() { ::close(FFd); }
    MemoryFile(const MemoryFile &) = delete;
    MemoryFile &operator=(const MemoryFile &) = delete;

    int Fd() const { return FFd; }

    // Every byte of the file, wherever its offset stands.
    std::string Contents() const
    {
        std::string bytes;
        char buffer[65536];
        for (off_t at = 0;;) {
            const ssize_t n = ::pread(FFd, buffer, sizeof buffer, at);
            if (n <= 0)
                return bytes;
            bytes.append(buffer, n);
            at += n;
        }
    }

private:
    int FFd;
};
