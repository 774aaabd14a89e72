// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/fontfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>

#ifdef VUN_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace vun {

std::optional<FontFileStamp> stampOf(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FontFileStamp{
        path, static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

namespace {

// Set by the preview's thread as well as by the program's.
std::atomic<bool> font_configuration_used = false;

std::string environment(const char* name, const std::string& otherwise) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : otherwise;
}

}  // namespace

std::string fontConfigurationStamp() {
    const std::string home = environment("HOME", "");
    // The system's configuration and the caches that installing a font package renews, and the
    // user's own configuration and font folders.
    const std::string places[] = {
        environment("FONTCONFIG_FILE", "/etc/fonts/fonts.conf"),
        "/etc/fonts/conf.d",
        "/var/cache/fontconfig",
        environment("XDG_CONFIG_HOME", home + "/.config") + "/fontconfig",
        environment("XDG_DATA_HOME", home + "/.local/share") + "/fonts",
        home + "/.fonts",
    };
    std::string stamp;
    for (const std::string& place : places) {
        struct stat status {};
        stamp += place;
        if (::stat(place.c_str(), &status) == 0)
            stamp += " " + std::to_string(status.st_size) + " " + std::to_string(status.st_mtim.tv_sec) +
                     "." + std::to_string(status.st_mtim.tv_nsec);
        stamp += "\n";
    }
    return stamp;
}

void noteFontConfigurationUsed() {
    font_configuration_used.store(true);
}

void spareUnusedFontConfiguration() {
#ifdef VUN_HAVE_FONTCONFIG
    if (font_configuration_used.load()) return;
    FcConfig* empty = FcConfigCreate();
    if (empty == nullptr) return;
    FcConfigSetCurrent(empty);
    // The current configuration holds its own reference.
    FcConfigDestroy(empty);
#endif
}

std::optional<FontFileStamp> fontFileOf([[maybe_unused]] const FontDescription& wanted) {
#ifdef VUN_HAVE_FONTCONFIG
    noteFontConfigurationUsed();
    // As Qt asks for the face: its family at the weight wanted, upright.
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr) return std::nullopt;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.face.c_str()));
    const int weight = wanted.weight <= 0 ? 400 : std::clamp(wanted.weight, 1, 1000);
    FcPatternAddInteger(pattern, FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return std::nullopt;
    std::optional<FontFileStamp> stamp;
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr)
        stamp = stampOf(reinterpret_cast<const char*>(file));
    FcPatternDestroy(match);
    return stamp;
#else
    return std::nullopt;
#endif
}

}  // namespace vun
