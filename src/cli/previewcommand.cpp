// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>
#include <QImage>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <future>
#include <memory>
#include <optional>
#include <string_view>

#include "cli/commands.h"
#include "cli/statejson.h"
#include "files/atomicfile.h"
#include "files/windows1252.h"
#include "model/buttonorder.h"
#include "preview/panelpreview.h"
#include "render/panelscreen.h"

namespace vun::cli {

namespace {

using Json = nlohmann::ordered_json;

const char kUsage[] =
    "preview PROJECT.vun -o OUT.png|OUT.ppm [--tap X,Y | --key N]... [--set NAME=VALUE]... "
    "[--memory CELL=VALUE]... [--trace] [--state STATE.json]";
const Syntax kSyntax{"preview", kUsage, 1, "preview takes one project file and -o"};

// One step after the build-up, in the order of the command line.
struct Step {
    enum class Kind { Tap, Key, Set } kind;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::string name;
};

struct PreviewRequest {
    std::string project;
    std::string out;
    const char* format = nullptr;
    std::vector<Step> steps;
    std::vector<std::pair<std::int32_t, std::int32_t>> memory;
    bool trace = false;
    std::optional<std::string> state;
};

std::optional<std::int32_t> number(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<std::int32_t>(value) : std::nullopt;
}

// "A<sep>B" as two numbers.
bool numberPair(const QString& text, QChar separator, std::int32_t& a, std::int32_t& b) {
    const qsizetype at = text.indexOf(separator);
    if (at < 0) return false;
    const auto first = number(text.left(at));
    const auto second = number(text.mid(at + 1));
    if (!first || !second) return false;
    a = *first;
    b = *second;
    return true;
}

// The value of option `name` at argument `i`, given as "--name VALUE" or "--name=VALUE".
std::optional<QString> optionValue(const QStringList& args, qsizetype& i, const QString& name) {
    const QString flag = QStringLiteral("--") + name;
    if (args[i] == flag && i + 1 < args.size()) return args[++i];
    if (args[i].startsWith(flag + QLatin1Char('='))) return args[i].mid(flag.size() + 1);
    return std::nullopt;
}

// The taps, keys and values in the order given; false for a value that does not read.
bool orderedSteps(const QStringList& args, std::vector<Step>& steps) {
    for (qsizetype i = 0; i < args.size(); ++i) {
        Step step{};
        if (const auto tap = optionValue(args, i, QStringLiteral("tap"))) {
            step.kind = Step::Kind::Tap;
            if (!numberPair(*tap, QLatin1Char(','), step.a, step.b)) return false;
        } else if (const auto key = optionValue(args, i, QStringLiteral("key"))) {
            step.kind = Step::Kind::Key;
            const auto n = number(*key);
            if (!n) return false;
            step.a = *n;
        } else if (const auto set = optionValue(args, i, QStringLiteral("set"))) {
            step.kind = Step::Kind::Set;
            const qsizetype at = set->lastIndexOf(QLatin1Char('='));
            const auto n = at > 0 ? number(set->mid(at + 1)) : std::nullopt;
            if (!n) return false;
            step.name = set->left(at).toLatin1().toStdString();
            step.a = *n;
        } else {
            continue;
        }
        steps.push_back(std::move(step));
    }
    return true;
}

std::optional<int> parseRequest(const Invocation& call, PreviewRequest& request) {
    QCommandLineParser parser;
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("the picture to write (.png or .ppm)"),
                                    QStringLiteral("file"));
    const QCommandLineOption tap(
        QStringLiteral("tap"),
        QStringLiteral(
            "tap the page at page point X,Y; as a latching button, the first tap of a key runs its on "
            "routine, the next its off routine, a saved button starts from its memory cell"),
        QStringLiteral("X,Y"));
    const QCommandLineOption key(QStringLiteral("key"), QStringLiteral("tap the button with key N"),
                                 QStringLiteral("N"));
    const QCommandLineOption set(QStringLiteral("set"),
                                 QStringLiteral("give bargraph variable NAME the value and run its routine"),
                                 QStringLiteral("NAME=VALUE"));
    const QCommandLineOption memory(
        QStringLiteral("memory"), QStringLiteral("the value of a memory cell at power-on (all 0 otherwise)"),
        QStringLiteral("CELL=VALUE"));
    const QCommandLineOption trace(QStringLiteral("trace"),
                                   QStringLiteral("print every line run, with file and line"));
    const QCommandLineOption state(QStringLiteral("state"),
                                   QStringLiteral("write memory cells, variables and touch areas as JSON"),
                                   QStringLiteral("STATE.json"));
    // A call with --test runs a panel test instead (paneltestcommand.cpp); these two show in the help.
    const QCommandLineOption test(
        QStringLiteral("test"),
        QStringLiteral("run the steps and expectations of a panel test file instead (-o optional); "
                       "with a FOLDER and --test alone, every PAGE.test.txt beside its PAGE.vun"),
        QStringLiteral("TEST.txt"));
    const QCommandLineOption update(
        QStringLiteral("update"), QStringLiteral("with --test: write the pictures of expect picture steps"));
    parser.addOptions({output, tap, key, set, memory, trace, state, test, update});
    parser.addPositionalArgument(QStringLiteral("project"), QStringLiteral("the project file to run"));
    if (const auto status = parseArguments(parser, call, kSyntax, {&output})) return *status;
    if (parser.isSet(update)) return usageError(QStringLiteral("--update goes with --test"), kUsage);
    request.format = pictureFormatFor(parser.value(output));
    if (request.format == nullptr)
        return usageError(QStringLiteral("the output file must end in .png or .ppm"), kUsage);
    if (!orderedSteps(call.args, request.steps))
        return usageError(QStringLiteral("--tap takes X,Y, --key a number, --set NAME=VALUE"), kUsage);
    for (const QString& cell : parser.values(memory)) {
        std::int32_t c = 0;
        std::int32_t v = 0;
        if (!numberPair(cell, QLatin1Char('='), c, v))
            return usageError(QStringLiteral("--memory takes CELL=VALUE"), kUsage);
        if (c < stateCell(kLowestDrawnKey) || c > stateCell(kHighestDrawnKey))
            return usageError(QStringLiteral("--memory %1: the panel's cells are %2 to %3")
                                  .arg(c)
                                  .arg(stateCell(kLowestDrawnKey))
                                  .arg(stateCell(kHighestDrawnKey)),
                              kUsage);
        request.memory.emplace_back(c, v);
    }
    if (parser.isSet(state)) {
        if (parser.value(state).isEmpty())
            return usageError(QStringLiteral("a file's path is empty"), kUsage);
        request.state = localPath(parser.value(state));
    }
    request.project = localPath(parser.positionalArguments().front());
    request.out = localPath(parser.value(output));
    request.trace = parser.isSet(trace);
    return std::nullopt;
}

std::optional<ScriptError> runStep(PanelPreview& preview, const Step& step) {
    switch (step.kind) {
        case Step::Kind::Tap: {
            const TapResult result = preview.tap(step.a, step.b);
            if (!result.key)
                std::fprintf(stderr, "vun-cli: warning: no touch area at %d,%d\n", static_cast<int>(step.a),
                             static_cast<int>(step.b));
            return result.error;
        }
        case Step::Kind::Key:
            return preview.pressKey(step.a).error;
        case Step::Kind::Set:
            break;
    }
    return preview.setValue(step.name, step.a);
}

}  // namespace

// Runs the scripts of a project as the panel would and writes the picture they leave.
int runPreview(Invocation& call) {
    if (isPanelTestCall(call.args)) return runPanelTests(call);
    PreviewRequest request;
    if (const auto status = parseRequest(call, request)) return *status;
    const std::string& path = request.project;
    const std::unique_ptr<Design> design = loadForDrawing(path);
    if (!design) return kExitError;

    for (const Step& step : request.steps) {
        if (step.kind == Step::Kind::Key && !hasButtonWithKey(*design, step.a))
            return usageError(QStringLiteral("--key %1: the page has no button with key %1").arg(step.a),
                              kUsage);
    }

    // The scripts are made and read, and the screen's image is laid out, each on a thread of its
    // own while the application is set up: the screen's megabytes cost the process their first
    // touch, page by page.
    const std::string page = previewPageName(path);
    std::future<std::variant<ScriptProgram, ScriptError>> scripts = std::async(
        std::launch::async | std::launch::deferred, [&] { return readPreviewScripts(*design, page); });
    std::future<std::unique_ptr<PanelScreen>> screen_made = std::async(
        std::launch::async | std::launch::deferred, [&] { return std::make_unique<PanelScreen>(*design); });
    const Drawing drawing = startDrawing(call);
    const std::unique_ptr<PanelScreen> made = screen_made.get();
    PanelScreen& screen = *made;
    PanelPreview preview(*design, page, screen, scripts.get());
    if (preview.loadError()) return fail(path + ": " + preview.loadError()->message());
    if (request.trace) {
        const ScriptProgram& program = preview.machine()->program();
        preview.machine()->setTrace([&program](const ScriptLine& line) {
            std::string_view text = program.sourceText(line);
            while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
            std::printf("%s:%d: %.*s\n", program.files()[static_cast<std::size_t>(line.file)].name.c_str(),
                        line.number, static_cast<int>(text.size()), text.data());
        });
    }
    for (const auto& [cell, value] : request.memory) preview.setMemory(cell, value);
    if (auto error = preview.powerCycle()) return fail(path + ": " + error->message());
    for (const Step& step : request.steps) {
        if (auto error = runStep(preview, step)) return fail(path + ": " + error->message());
    }
    if (std::fflush(stdout) != 0) return fail("standard output: write failed");
    // The page is written from the screen's own image, not from a copy of it.
    if (const auto status = writePagePicture(screen.surface().image(), screen.pictureArea(), *design, path,
                                             request.out, request.format))
        return *status;
    if (request.state) {
        if (auto error = writeFileAtomically(*request.state, stateJson(preview)))
            return fail(error->message());
    }
    return 0;
}

}  // namespace vun::cli
