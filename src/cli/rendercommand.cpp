#include <QBuffer>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "files/atomicfile.h"
#include "project/projectload.h"
#include "render/imagesurface.h"
#include "render/pagepainter.h"

namespace vun::cli {

namespace {

const char kUsage[] = "render PROJECT.vun -o OUT.png|OUT.ppm [--canvas] [--button N] [--bargraph N]";
const Syntax kSyntax{"render", kUsage, 1, "render takes one project file and -o"};

// The image format named by the output file's extension, or nothing for one we do not write.
const char* formatFor(const QString& path) {
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return "PNG";
    if (path.endsWith(QStringLiteral(".ppm"), Qt::CaseInsensitive)) return "PPM";
    return nullptr;
}

// Reads a slot option into `slot`; false when it is given something that is not a number.
bool slotOption(const QCommandLineParser& parser, const QCommandLineOption& option,
                std::optional<int>& slot) {
    slot.reset();
    if (!parser.isSet(option)) return true;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (ok) slot = value;
    return ok;
}

// Qt's own notes about the session (a missing runtime folder, say) are no concern of a picture
// written to a file; only its critical and fatal messages reach standard error.
void reportSeriousQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "vun-cli: %s\n", message.toLocal8Bit().constData());
}

// zlib's fastest level, as Qt's scale of 0 to 100 names it: pictures of few colours in long runs
// pack nearly as well at it as at the default.
constexpr int kFastPngCompression = 11;

// Writes the part `area` of `picture`.
std::optional<FileError> writeImage(const QImage& picture, const QRect& area, const std::string& path,
                                    const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    std::optional<QImage> indexed;
    if (QByteArray(format) == "PNG") {
        writer.setCompression(kFastPngCompression);
        indexed = indexedPicture(picture, area);
    }
    const bool written = writer.write(indexed ? *indexed : picture.copy(area));
    if (!written) return FileError{path, "the picture cannot be encoded"};
    return writeFileAtomically(path,
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

// What one render call asks for.
struct RenderRequest {
    std::string project;
    std::string out;
    const char* format = nullptr;
    bool whole_canvas = false;
    std::optional<int> button;
    std::optional<int> bargraph;
};

// Reads the arguments into `request`; an exit status when the call ends with its help or a usage error.
std::optional<int> parseRequest(const Invocation& call, RenderRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("the picture to write (.png or .ppm)"),
                                    QStringLiteral("file"));
    const QCommandLineOption canvas(QStringLiteral("canvas"),
                                    QStringLiteral("the whole canvas, frame included, not the page alone"));
    const QCommandLineOption button(
        QStringLiteral("button"), QStringLiteral("draw this button as the current one"), QStringLiteral("N"));
    const QCommandLineOption bargraph(QStringLiteral("bargraph"),
                                      QStringLiteral("draw this bargraph as the current one"),
                                      QStringLiteral("N"));
    parser.addOptions({output, canvas, button, bargraph});
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("the project file to draw"));
    if (const auto status = parseArguments(parser, call, kSyntax, {&output})) return *status;
    request.format = formatFor(parser.value(output));
    if (request.format == nullptr)
        return usageError(QStringLiteral("the output file must end in .png or .ppm"), kUsage);
    if (!slotOption(parser, button, request.button) || !slotOption(parser, bargraph, request.bargraph))
        return usageError(QStringLiteral("--button and --bargraph take a slot number"), kUsage);
    request.project = localPath(parser.positionalArguments().front());
    request.out = localPath(parser.value(output));
    request.whole_canvas = parser.isSet(canvas);
    return std::nullopt;
}

// Makes `slot` the current object; the reason when the page has no such object.
std::optional<std::string> selectSlot(std::optional<int> slot, UsedSlots used, const char* kind,
                                      int& current) {
    if (!slot) return std::nullopt;
    if (!used.contains(*slot))
        return "no " + std::string(kind) + " " + std::to_string(*slot) + " (the page has " +
               std::to_string(used.bound - 1) + ")";
    current = *slot;
    return std::nullopt;
}

}  // namespace

// Draws the canvas of a project as it shows right after the project is loaded.
int runRender(Invocation& call) {
    RenderRequest request;
    if (const auto status = parseRequest(call, request)) return *status;

    const std::string& path = request.project;
    auto design = std::make_unique<Design>();
    initDesign(*design);
    const LoadResult loaded = loadProject(*design, path);
    if (!loaded.ok()) return fail(path + ": " + loaded.project.reason);
    warnOfUnreadObjects(path, loaded.project);
    if (loaded.bitmap_library)
        std::fprintf(stderr, "vun-cli: warning: %s (drawn without bitmaps)\n",
                     loaded.bitmap_library->message().c_str());
    if (auto reason = selectSlot(request.button, usedButtonSlots(*design), "button", design->cur_button))
        return fail(path + ": " + *reason);
    if (auto reason =
            selectSlot(request.bargraph, usedBargraphSlots(*design), "bargraph", design->cur_bargraph))
        return fail(path + ": " + *reason);

    // A picture written to a file needs no display, whatever the session's variables name.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    qInstallMessageHandler(reportSeriousQtMessages);
    QGuiApplication app(call.argc, call.argv);
    // A picture written to a file is the same under every desktop theme.
    const QImage picture = canvasPicture(*design, kFixedWindowColor);
    const QRect area = request.whole_canvas ? picture.rect() : pageArea(*design, picture);
    if (area.isEmpty())
        return fail(path + ": the page of " + std::to_string(design->page.res_x) + " x " +
                    std::to_string(design->page.res_y) + " pixels has nothing to draw");
    if (auto error = writeImage(picture, area, request.out, request.format)) return fail(error->message());
    return 0;
}

}  // namespace vun::cli
