// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>

#include "render/drawsurface.h"
#include "render/panelfont.h"

namespace vun {

// The file that the system's font configuration draws `wanted` from, with its size and time as
// they stand; nothing when the program is built without it or it names no file.
std::optional<FontFileStamp> fontFileOf(const FontDescription& wanted);

// The size and time of the file at `path` as they stand now; nothing when it is no regular file.
std::optional<FontFileStamp> stampOf(const std::string& path);

// The sizes and times of the font configuration and of the folders where fonts are installed:
// what changes when a font is installed that the configuration may choose instead of another.
std::string fontConfigurationStamp();

// Marks that Qt loads a font in this run, which sets up the system's font configuration.
void noteFontConfigurationUsed();
// For the end of a run: Qt's font database sets up the system's font configuration only to destroy
// it, unless it is set up already; a run that loaded no font gives it an empty one instead.
void spareUnusedFontConfiguration();

}  // namespace vun
