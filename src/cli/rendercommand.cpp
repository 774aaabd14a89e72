#include <QBuffer>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "cli/commands.h"
#include "files/atomicfile.h"
#include "files/projectload.h"
#include "render/pagepainter.h"

namespace vun::cli {

namespace {

const char kUsage[] = "render PROJECT.vun -o OUT.png|OUT.ppm [--canvas] [--button N] [--bargraph N]";

// Drawing needs a platform; without a display the offscreen one serves.
void chooseOffscreenWithoutDisplay() {
    if (std::getenv("QT_QPA_PLATFORM") != nullptr) return;
    if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// The image format named by the output file's extension, or nothing for one we do not write.
const char* formatFor(const QString& path) {
    if (path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return "PNG";
    if (path.endsWith(QStringLiteral(".ppm"), Qt::CaseInsensitive)) return "PPM";
    return nullptr;
}

// The slot an option names, or nothing when the option is not given; -1 when it is not a number.
std::optional<int> slotOption(const QCommandLineParser& parser, const QCommandLineOption& option) {
    if (!parser.isSet(option)) return std::nullopt;
    bool ok = false;
    const int slot = parser.value(option).toInt(&ok);
    return ok ? slot : -1;
}

std::optional<FileError> writeImage(const QImage& image, const std::string& path, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) return FileError{path, "the picture cannot be encoded"};
    return writeFileAtomically(path,
                               std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace

// Draws the canvas of a project as it shows right after the project is loaded.
int runRender(Invocation& call) {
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
    if (!parser.parse(QStringList{QStringLiteral("render")} + call.args))
        return usageError(parser.errorText(), kUsage);
    if (parser.positionalArguments().size() != 1 || !parser.isSet(output))
        return usageError(QStringLiteral("render takes one project file and -o"), kUsage);
    const char* format = formatFor(parser.value(output));
    if (format == nullptr)
        return usageError(QStringLiteral("the output file must end in .png or .ppm"), kUsage);
    const std::optional<int> current_button = slotOption(parser, button);
    const std::optional<int> current_bargraph = slotOption(parser, bargraph);
    if (current_button == -1 || current_bargraph == -1)
        return usageError(QStringLiteral("--button and --bargraph take a slot number"), kUsage);

    chooseOffscreenWithoutDisplay();
    QGuiApplication app(call.argc, call.argv);

    const std::string path = localPath(parser.positionalArguments().front());
    const std::string out = localPath(parser.value(output));
    auto design = std::make_unique<Design>();
    initDesign(*design);
    const LoadResult loaded = loadProject(*design, path);
    if (!loaded.ok()) return fail(path + ": " + loaded.project.reason);
    if (loaded.bitmap_library)
        std::fprintf(stderr, "vun-cli: warning: %s (drawn without bitmaps)\n",
                     loaded.bitmap_library->message().c_str());

    if (current_button) {
        if (*current_button < 1 || *current_button >= design->lastbutton)
            return fail(path + ": no button " + std::to_string(*current_button) + " (the page has " +
                        std::to_string(design->lastbutton - 1) + ")");
        design->cur_button = *current_button;
    }
    if (current_bargraph) {
        if (*current_bargraph < 1 || *current_bargraph >= design->lastbargraph)
            return fail(path + ": no bargraph " + std::to_string(*current_bargraph) + " (the page has " +
                        std::to_string(design->lastbargraph - 1) + ")");
        design->cur_bargraph = *current_bargraph;
    }

    const QImage picture = canvasPicture(*design);
    const QImage image = parser.isSet(canvas) ? picture : pagePicture(*design, picture);
    if (image.isNull())
        return fail(path + ": the page of " + std::to_string(design->page.res_x) + " x " +
                    std::to_string(design->page.res_y) + " pixels has nothing to draw");
    if (auto error = writeImage(image, out, format)) return fail(error->message());
    return 0;
}

}  // namespace vun::cli
