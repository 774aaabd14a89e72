// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QBuffer>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>

#include "cli/commands.h"
#include "files/atomicfile.h"
#include "project/projectload.h"
#include "render/buttonstyle.h"
#include "render/fontfile.h"
#include "render/pagepainter.h"
#include "render/pngwriter.h"

namespace vun::cli {

namespace {

// Qt's own notes about the session (a missing runtime folder, say) are no concern of a picture
// written to a file; only its critical and fatal messages reach standard error.
void reportSeriousQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vun-cli: %s\n", message.toLocal8Bit().constData());
}

}  // namespace

const char* pictureFormatFor(const QString& path) {
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return "PNG";
    if (path.endsWith(QStringLiteral(".ppm"), Qt::CaseInsensitive)) return "PPM";
    return nullptr;
}

std::optional<FileError> writePicture(const QImage& picture, const QRect& area, const std::string& path,
                                      const char* format) {
    if (QByteArray(format) == "PNG") {
        const std::string png = encodePng(picture, area);
        if (png.empty()) return FileError{path, "the picture cannot be encoded"};
        return writeFileAtomically(path, png);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(picture.copy(area))) return FileError{path, "the picture cannot be encoded"};
    return writeFileAtomically(path,
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<int> writePagePicture(const QImage& picture, const QRect& area, const Design& design,
                                    const std::string& project, const std::string& out, const char* format) {
    if (area.isEmpty())
        return fail(project + ": the page of " + std::to_string(design.page.res_x) + " x " +
                    std::to_string(design.page.res_y) + " pixels has nothing to draw");
    if (auto error = writePicture(picture, area, out, format)) return fail(error->message());
    return std::nullopt;
}

std::unique_ptr<Design> loadForDrawing(const std::string& path) {
    LoadResult loaded;
    std::unique_ptr<Design> design = loadForCommand(path, loaded);
    if (design && loaded.bitmap_library)
        std::fprintf(stderr, "vun-cli: warning: %s (drawn without bitmaps)\n",
                     loaded.bitmap_library->message().c_str());
    return design;
}

Drawing::~Drawing() {
    fonts.reset();
    // A run that drew from the cache alone leaves the font configuration unread to the end.
    spareUnusedFontConfiguration();
    app.reset();
}

Drawing startDrawing(Invocation& call) {
    // A picture written to a file needs no display, whatever the session's variables name.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(reportSeriousQtMessages);
    Drawing drawing;
    drawing.app = std::make_unique<QGuiApplication>(call.argc, call.argv);
    // The cache is the program's, whatever its file is called.
    QGuiApplication::setApplicationName(QStringLiteral("vun-cli"));
    // Where the run has to load a font, it loads the panel's faces straight from their files when
    // the cache lists them and the font configuration sets nothing for them.
    drawing.fonts = std::make_unique<PanelFontCacheFile>(panelFontCachePath(), PanelFontCacheFile::kMostBytes,
                                                         everyButtonFont());
    return drawing;
}

}  // namespace vun::cli
