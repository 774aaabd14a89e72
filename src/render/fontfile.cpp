// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/fontfile.h"

#include <sys/stat.h>

#include <algorithm>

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

bool font_configuration_used = false;

}  // namespace

void noteFontConfigurationUsed() {
    font_configuration_used = true;
}

void spareUnusedFontConfiguration() {
#ifdef VUN_HAVE_FONTCONFIG
    if (font_configuration_used) return;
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
