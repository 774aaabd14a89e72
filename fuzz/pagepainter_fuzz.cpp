// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>

#include "files/bitmaplibrary.h"
#include "files/projectfile.h"
#include "fuzzdesign.h"
#include "render/imagesurface.h"
#include "render/pagepainter.h"

namespace {

// An input may carry a bitmap library after the project file, behind this line.
constexpr std::string_view kLibraryMark = "\n--- Bitmaps ---\n";
// The canvas is the page's, up to this size: big enough for every rule, small enough to be quick.
constexpr int kCanvasLimit = 400;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

// The page painter on any design the reader makes, drawn as the canvas shows it after a load.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vun::BitmapLibrary library;
    const std::string_view input = vun::fuzz::inputText(data, size);
    const std::size_t mark = input.find(kLibraryMark);
    vun::Design& design = vun::fuzz::freshDesign();
    if (!vun::readProjectText(design, input.substr(0, mark)).ok()) return 0;
    if (mark != std::string_view::npos)
        vun::readBitmapLibraryBytes(library, input.substr(mark + kLibraryMark.size()));
    const int filled = library.count;
    std::swap(design.bitmaps, library);
    vun::rebuildSnapTables(design);

    const vun::CanvasSize size_wanted = vun::canvasSize(design);
    vun::ImageSurface surface(std::min(size_wanted.width, kCanvasLimit),
                              std::min(size_wanted.height, kCanvasLimit));
    vun::redrawPage(design, surface);

    std::swap(design.bitmaps, library);
    vun::fuzz::forgetLibrary(library, filled);
    return 0;
}
