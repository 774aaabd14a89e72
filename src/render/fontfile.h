// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "render/drawsurface.h"
#include "render/panelfont.h"

namespace vun {

// The file that the system's font configuration draws `wanted` from, with its size and time as
// they stand; nothing when the program is built without it or it names no file.
std::optional<FontFileStamp> fontFileOf(const FontDescription& wanted);

// The size and time of the file at `path` as they stand now; nothing when it is no regular file.
std::optional<FontFileStamp> stampOf(const std::string& path);

// The sizes and times of the font configuration, of the files it is made of, and of the folders
// where fonts are installed: what changes when a font is installed that the configuration may
// choose instead of another, or when a setting of the configuration is changed.
std::string fontConfigurationStamp();

// The font file that the font configuration chooses for a face at a weight, as a run that draws
// from that file alone, without the configuration, needs to know it.
struct ListedFontFile {
    std::string face;
    int weight = 0;
    FontFileStamp file;
    int index = 0;
    std::string family;  // as the file names itself
    std::string style;
    // Pixel sizes from 1 up to this one draw from the file alone as under the configuration: it
    // sets nothing for the face that Qt reads, no other installed file has the face's family and
    // style, and the face holds every character of the code page; 0 where that is not so.
    int same_up_to = 0;
    bool operator==(const ListedFontFile&) const = default;
};

// A face at a weight whose file is to be listed, checked at the pixel sizes up to `largest`.
struct FaceToList {
    std::string face;
    int weight = 0;
    int largest = 1;
};
// Lists the files that the system's font configuration chooses for `faces`, once this run sets the
// configuration up, or at once where it has: on a thread of its own, beside the drawing.
void listFontFilesOnceConfigured(std::vector<FaceToList> faces);
// The files listed so, for each face in turn, nothing for a face without a file; waits for them.
// Nothing at all where the run has not set up the system's configuration.
std::optional<std::vector<std::optional<ListedFontFile>>> listedFontFiles();

// Has this run's fonts drawn from `files` alone, under an empty font configuration, once it loads
// its first font, if the files list every font in `drawn`, every file stands as listed, each
// draws as under the configuration, and no font has been loaded yet; otherwise changes nothing.
// Whether it will.
bool drawFromListedFiles(const std::vector<ListedFontFile>& files, const std::vector<FontDescription>& drawn);
// Whether this run was to draw from listed files and could not load them all, so that it set up
// the system's font configuration instead.
bool listedFontFilesFailed();
// The family that this run's Qt fonts ask for to draw `wanted`: the family of its listed file
// where the run draws from listed files, its face otherwise.
std::string panelFontFamily(const FontDescription& wanted);

// Called before Qt loads a font: from then on the run uses a font configuration, the system's or
// the empty one with the listed files (drawFromListedFiles).
void noteFontConfigurationUsed();
// For the end of a run: Qt's font database sets up the system's font configuration only to destroy
// it, unless it is set up already; a run that loaded no font gives it an empty one instead.
void spareUnusedFontConfiguration();

}  // namespace vun
