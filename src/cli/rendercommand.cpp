// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>
#include <QImage>
#include <QImageWriter>

#include <memory>
#include <optional>

#include "cli/commands.h"
#include "render/imagesurface.h"
#include "render/pagepainter.h"

namespace vun::cli {

namespace {

const char kUsage[] = "render PROJECT.vun -o OUT.png|OUT.ppm [--canvas] [--button N] [--bargraph N]";
const Syntax kSyntax{"render", kUsage, 1, "render takes one project file and -o"};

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
    request.format = pictureFormatFor(parser.value(output));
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
    const std::unique_ptr<Design> design = loadForDrawing(path);
    if (!design) return kExitError;
    if (auto reason = selectSlot(request.button, usedButtonSlots(*design), "button", design->cur_button))
        return fail(path + ": " + *reason);
    if (auto reason =
            selectSlot(request.bargraph, usedBargraphSlots(*design), "bargraph", design->cur_bargraph))
        return fail(path + ": " + *reason);

    const Drawing drawing = startDrawing(call);
    // A picture written to a file is the same under every desktop theme.
    const QImage picture = canvasPicture(*design, kFixedWindowColor);
    const QRect area = request.whole_canvas ? picture.rect() : pageArea(*design, picture);
    if (const auto status = writePagePicture(picture, area, *design, path, request.out, request.format))
        return *status;
    return 0;
}

}  // namespace vun::cli
