// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "render/drawsurface.h"
#include "render/fontfile.h"

namespace vun {

// The panel fonts kept from one run of a program to the next in a small file: each font's measure
// and the glyphs drawn so far, so that a run drawing the same texts needs to load no font at all.
// The file is read when this is made, and written again when it goes, if the run added anything.
// It is keyed by the program (its version and its file), Qt's version, the font configuration's
// files and folders, and each font's file (path, size and time); a file that is missing, damaged
// or stale is rebuilt silently, and one that cannot be written changes nothing. A rewritten file
// holds the fonts that still apply, and all their glyphs up to `most_bytes`; past that, only the
// glyphs that this run drew, so that the file stays as small as one run's texts need.
// Given the fonts that the run may draw (`drawn`), it also lists the font file that the font
// configuration chooses for each, keyed by the configuration alone, so that the list outlives the
// program's builds; a later run that has to load a font, and whose fonts the list holds, each
// drawing from its file as under the configuration, draws them from those files alone, without
// setting up the configuration.
class PanelFontCacheFile {
public:
    static constexpr std::size_t kMostBytes = std::size_t{1} << 20;

    explicit PanelFontCacheFile(std::string path, std::size_t most_bytes = kMostBytes,
                                std::vector<FontDescription> drawn = {});
    ~PanelFontCacheFile();
    PanelFontCacheFile(const PanelFontCacheFile&) = delete;
    PanelFontCacheFile& operator=(const PanelFontCacheFile&) = delete;

    // Writes the file now if the run has added anything since it was read or last written.
    void save();

private:
    std::string m_path;
    std::size_t m_most_bytes;
    std::size_t m_known = 0;
    std::vector<FontDescription> m_drawn;
    std::vector<ListedFontFile> m_files;
    bool m_files_current = false;
};

// Where the program keeps its panel font cache: a file in the user's cache folder for it; empty
// when the platform names none. Needs the application object.
std::string panelFontCachePath();

}  // namespace vun
