#include "files/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

std::optional<FileError> readWholeFile(const std::string& path, std::string& contents) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) return systemError(path, errno);
    contents.clear();
    char buffer[65536];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) contents.append(buffer, n);
    const bool failed = std::ferror(f) != 0;
    const int error = errno;
    std::fclose(f);
    if (failed) return systemError(path, error);
    return std::nullopt;
}

}  // namespace vun
