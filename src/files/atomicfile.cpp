#include "files/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace vun {

namespace {

FileError systemError(const std::string& path, int error) {
    return {path, std::strerror(error), error};
}

// The mode a newly created file would get, or the mode of the file that is replaced.
mode_t targetMode(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// What a path that is not a regular file is, in the words of the system's messages.
FileError notRegular(const std::string& path, mode_t mode) {
    if (S_ISDIR(mode)) return systemError(path, EISDIR);
    const char* what = S_ISCHR(mode)    ? "Is a character device"
                       : S_ISBLK(mode)  ? "Is a block device"
                       : S_ISFIFO(mode) ? "Is a FIFO"
                       : S_ISSOCK(mode) ? "Is a socket"
                                        : "Is a special file";
    return {path, std::string(what) + ", not a regular file", 0};
}

FileError tooLarge(const std::string& path, std::size_t limit) {
    return {path, "File too large: more than " + std::to_string(limit) + " bytes", EFBIG};
}

bool writeAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t n = ::write(fd, contents.data(), contents.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool FileError::fileMissing() const {
    return error_number == ENOENT;
}

std::optional<FileError> writeFileAtomically(const std::string& path, std::string_view contents) {
    std::vector<char> temp(path.begin(), path.end());
    const char suffix[] = ".tmp-XXXXXX";
    temp.insert(temp.end(), suffix, suffix + sizeof(suffix));
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return systemError(path, errno);

    const std::string temp_path(temp.data());
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp_path.c_str());
        return systemError(path, error);
    };
    if (::fchmod(fd, targetMode(path)) != 0) return fail(errno);
    if (!writeAll(fd, contents)) return fail(errno);
    if (::fsync(fd) != 0) return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp_path.c_str());
        return systemError(path, error);
    }
    if (::rename(temp_path.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp_path.c_str());
        return systemError(path, error);
    }
    return std::nullopt;
}

std::optional<FileError> readWholeFile(const std::string& path, std::string& contents, std::size_t limit) {
    contents.clear();
    // What is not a regular file is refused before it is opened: opening a device can act on it.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return notRegular(path, st.st_mode);
    // Without O_NONBLOCK a FIFO put in the file's place since would hold the open for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return systemError(path, errno);
    auto fail = [&](FileError error) {
        ::close(fd);
        return error;
    };
    if (::fstat(fd, &st) != 0) return fail(systemError(path, errno));
    if (!S_ISREG(st.st_mode)) return fail(notRegular(path, st.st_mode));
    if (static_cast<std::uintmax_t>(st.st_size) > limit) return fail(tooLarge(path, limit));

    // The file may grow while it is read; one byte past the bound is enough to know.
    contents.resize(static_cast<std::size_t>(st.st_size) + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == contents.size()) {
            if (contents.size() > limit) break;
            contents.resize(std::min(contents.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, contents.data() + filled, contents.size() - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            contents.clear();
            return fail(systemError(path, error));
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (filled > limit) {
        contents.clear();
        return tooLarge(path, limit);
    }
    contents.resize(filled);
    return std::nullopt;
}

}  // namespace vun
