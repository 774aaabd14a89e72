#include <cstdio>

#include "cli/commands.h"

namespace vun::cli {

int fail(const std::string& message) {
    std::fprintf(stderr, "vun-cli: %s\n", message.c_str());
    return kExitError;
}

int usageError(const QString& message, const char* usage) {
    std::fprintf(stderr, "vun-cli: %s\nUsage: vun-cli %s\n", message.toLocal8Bit().constData(), usage);
    return kExitUsage;
}

std::string localPath(const QString& path) {
    return path.toLocal8Bit().toStdString();
}

}  // namespace vun::cli
