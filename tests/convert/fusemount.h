#pragma once

// A file system served from user space for one test: an ext4 image mounted
// through fuse2fs, as sshfs and many network file systems are served. It has
// no unnamed files, and it hides a file removed while open (".fuse_hidden…")
// until the file is released.

#include "tempdir.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

class FuseMount
{
public:
    explicit FuseMount(int megabytes = 64)
    {
        if (::access("/dev/fuse", R_OK | W_OK) != 0) {
            FSkipReason = "no /dev/fuse to serve a file system from user space";
            return;
        }
        const std::string mkfs = Find("mkfs.ext4"), fuse2fs = Find("fuse2fs");
        if (mkfs.empty() || fuse2fs.empty()) {
            FSkipReason = "needs mkfs.ext4 and fuse2fs (Debian's e2fsprogs and fuse2fs)";
            return;
        }
        const std::string image = FFiles.Path("image");
        FMountPoint = FFiles.Path("mnt");
        std::filesystem::create_directory(FMountPoint);
        WriteFile(image, "");
        std::filesystem::resize_file(image, std::uintmax_t(megabytes) << 20);
        if (Run({mkfs, "-q", "-F", image}) != 0) {
            FSkipReason = "mkfs.ext4 could not make the image";
            return;
        }
        // fuse2fs returns once the file system is mounted, serving it from a
        // process of its own.
        const int status = Run({fuse2fs, "-o", "fakeroot", image, FMountPoint});
        struct statfs fs;
        FMounted = ::statfs(FMountPoint.c_str(), &fs) == 0 && fs.f_type == kFuseMagic;
        if (!FMounted)
            FSkipReason = "fuse2fs could not mount an image here (exit status " +
                          std::to_string(status) + "; a FUSE mount needs root or fusermount)";
    }
    ~FuseMount()
    {
        if (!FMounted)
            return;
        // Its server ends with the mount.
        if (::umount2(FMountPoint.c_str(), 0) != 0 &&
            ::umount2(FMountPoint.c_str(), MNT_DETACH) != 0)
            Run({Find("fusermount"), "-u", "-z", FMountPoint});
    }
    FuseMount(const FuseMount &) = delete;
    FuseMount &operator=(const FuseMount &) = delete;

    bool Mounted() const { return FMounted; }
    const std::string &SkipReason() const { return FSkipReason; }
    // The mounted folder.
    const std::string &Path() const { return FMountPoint; }

    // The files that FUSE hides in `folder` because they were removed while open.
    static int HiddenFiles(const std::string &folder)
    {
        int count = 0;
        for (const auto &entry : std::filesystem::directory_iterator(folder))
            count += entry.path().filename().string().starts_with(".fuse_hidden");
        return count;
    }
    // The hidden files of `folder` once those still open are released (FUSE
    // drops them then), or after 10 s.
    static int HiddenFilesLeft(const std::string &folder)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int count = HiddenFiles(folder);
        while (count > 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            count = HiddenFiles(folder);
        }
        return count;
    }

private:
    static constexpr long kFuseMagic = 0x65735546;

    // The program `name` on the path or where Debian keeps tools for root.
    static std::string Find(const std::string &name)
    {
        std::string dirs = std::getenv("PATH") ? std::getenv("PATH") : "";
        dirs += ":/usr/sbin:/sbin:/usr/bin:/bin";
        for (std::size_t at = 0; at <= dirs.size();) {
            std::size_t end = dirs.find(':', at);
            if (end == std::string::npos)
                end = dirs.size();
            const std::string candidate = dirs.substr(at, end - at) + "/" + name;
            if (end > at && ::access(candidate.c_str(), X_OK) == 0)
                return candidate;
            at = end + 1;
        }
        return {};
    }

    // Runs a program quietly; its exit status, or -1.
    static int Run(std::vector<std::string> command)
    {
        const pid_t child = ::fork();
        if (child == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            std::vector<char *> argv;
            for (std::string &part : command)
                argv.push_back(part.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        int status = 0;
        if (child < 0 || ::waitpid(child, &status, 0) != child)
            return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    TempDir FFiles;
    std::string FMountPoint;
    bool FMounted = false;
    std::string FSkipReason;
};
