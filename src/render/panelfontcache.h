// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <cstddef>
#include <string>

namespace vun {

// The panel fonts kept from one run of a program to the next in a small file: each font's measure
// and the glyphs drawn so far, so that a run drawing the same texts needs to load no font at all.
// The file is read when this is made, and written again when it goes, if the run added anything.
// It is keyed by the program (its version and its file), Qt's version, the font configuration's
// files and folders, and each font's file (path, size and time); a file that is missing, damaged
// or stale is rebuilt silently, and one that cannot be written changes nothing.
class PanelFontCacheFile {
public:
    explicit PanelFontCacheFile(std::string path);
    ~PanelFontCacheFile();
    PanelFontCacheFile(const PanelFontCacheFile&) = delete;
    PanelFontCacheFile& operator=(const PanelFontCacheFile&) = delete;

    // Writes the file now if the run has added anything since it was read or last written.
    void save();

private:
    std::string m_path;
    std::size_t m_known = 0;
};

// Where the program keeps its panel font cache: a file in the user's cache folder for it; empty
// when the platform names none. Needs the application object.
std::string panelFontCachePath();

}  // namespace vun
