// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/testfiles.h"

namespace vun::test {

// A path that a reader must refuse at once, and the reason it must give.
struct NotAFile {
    std::string what;
    std::string path;
    std::string reason;
};

// A socket bound at `path`; the file stays when the descriptor closes.
inline void bindSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(fd);
}

// A file of `size` bytes that takes no room on disk.
inline void makeSparseFile(const std::string& path, std::size_t size) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (::ftruncate(fd, static_cast<off_t>(size)) != 0) std::perror("ftruncate");
    ::close(fd);
}

// Made in `dir` under `name`: a device, a FIFO that nobody writes to, a folder, a socket and a
// regular file one byte past `limit`, each with the reason that names what it is.
inline std::vector<NotAFile> notAFileCases(const TempDir& dir, const std::string& name, std::size_t limit) {
    const std::string fifo = dir.file("fifo-" + name);
    ::mkfifo(fifo.c_str(), 0644);
    const std::string folder = dir.file("folder-" + name);
    ::mkdir(folder.c_str(), 0755);
    const std::string socket = dir.file("socket-" + name);
    bindSocket(socket);
    const std::string large = dir.file("large-" + name);
    makeSparseFile(large, limit + 1);
    return {
        {"device", "/dev/zero", "Is a character device, not a regular file"},
        {"FIFO", fifo, "Is a FIFO, not a regular file"},
        {"folder", folder, "Is a directory"},
        {"socket", socket, "Is a socket, not a regular file"},
        {"too large", large, "File too large: more than " + std::to_string(limit) + " bytes"},
    };
}

}  // namespace vun::test
