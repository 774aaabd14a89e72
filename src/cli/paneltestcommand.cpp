// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <QCommandLineParser>
#include <QImage>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "cli/commands.h"
#include "files/atomicfile.h"
#include "preview/paneltest.h"
#include "render/panelscreen.h"

namespace vun::cli {

namespace {

const char kUsage[] =
    "preview PROJECT.vun --test TEST.txt [--update] [-o OUT.png] | preview FOLDER --test [--update]";
constexpr std::string_view kTestSuffix = ".test.txt";

// As the checks of a build answer: all held, one failed, or the test could not run.
constexpr int kExitFailed = 1;
constexpr int kExitTrouble = 2;

// "on.png" → "on.actual.png".
std::string besidePicture(const std::string& path, const char* what) {
    const std::filesystem::path p(path);
    return (p.parent_path() / (p.stem().string() + what + p.extension().string())).string();
}

// The page of the panel screen, compared with picture files beside the test file.
class ScreenForTest : public PanelTestScreen {
public:
    ScreenForTest(const PanelScreen& screen, std::filesystem::path folder)
        : m_screen(screen), m_folder(std::move(folder)) {}

    std::optional<std::uint32_t> pixel(std::int32_t x, std::int32_t y) const override {
        const QImage picture = m_screen.picture();
        if (!picture.rect().contains(x, y)) return std::nullopt;
        return picture.pixel(x, y) & 0xFFFFFFu;
    }

    std::optional<std::string> comparePicture(const std::string& file, bool update) override {
        const std::string path = (m_folder / file).string();
        const QImage actual = m_screen.picture().convertToFormat(QImage::Format_RGB32);
        if (update) {
            if (auto error = writePicture(actual, actual.rect(), path, "PNG"))
                return "no picture: " + error->message();
            return std::nullopt;
        }
        const QImage expected =
            QImage(QString::fromLocal8Bit(path.c_str())).convertToFormat(QImage::Format_RGB32);
        QImage diff = actual.convertToFormat(QImage::Format_Grayscale8).convertToFormat(QImage::Format_RGB32);
        int differing = 0;
        for (int y = 0; y < actual.height(); ++y) {
            for (int x = 0; x < actual.width(); ++x) {
                const bool same = expected.rect().contains(x, y) &&
                                  ((expected.pixel(x, y) ^ actual.pixel(x, y)) & 0xFFFFFFu) == 0;
                if (same) continue;
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
        if (differing == 0 && expected.size() == actual.size()) return std::nullopt;
        const std::string actual_path = besidePicture(path, ".actual");
        const std::string diff_path = besidePicture(path, ".diff");
        if (auto error = writePicture(actual, actual.rect(), actual_path, "PNG")) return error->message();
        if (auto error = writePicture(diff, diff.rect(), diff_path, "PNG")) return error->message();
        std::string got =
            expected.isNull() ? "no picture in " + file
            : expected.size() != actual.size()
                ? "a picture of " + std::to_string(actual.width()) + " x " + std::to_string(actual.height()) +
                      " pixels, not " + std::to_string(expected.width()) + " x " +
                      std::to_string(expected.height())
                : std::to_string(differing) + (differing == 1 ? " pixel" : " pixels") + " different";
        return got + " (" + actual_path + ", " + diff_path + ")";
    }

private:
    const PanelScreen& m_screen;
    std::filesystem::path m_folder;
};

// How one test ended.
struct TestOutcome {
    int status = 0;
    int expectations = 0;
    int failed = 0;
};

// Runs the test file `test` on the page `project`, printing each failed expectation and, when one
// is given, writing the screen at the end to `out`.
TestOutcome runOneTest(const std::string& project, const std::string& test, bool update,
                       const std::optional<std::string>& out) {
    std::string text;
    if (auto error = readWholeFile(test, text, kLargestTextFile)) {
        fail(error->message());
        return {kExitTrouble};
    }
    auto read = readPanelTest(text);
    if (auto* error = std::get_if<std::string>(&read)) {
        fail(test + " " + *error);
        return {kExitTrouble};
    }
    const std::unique_ptr<Design> design = loadForDrawing(project);
    if (!design) return {kExitTrouble};
    PanelScreen screen(*design);
    PanelPreview preview(*design, previewPageName(project), screen);
    if (preview.loadError()) {
        fail(project + ": " + preview.loadError()->message());
        return {kExitTrouble};
    }
    if (auto error = preview.powerCycle()) {
        fail(project + ": " + error->message());
        return {kExitTrouble};
    }
    ScreenForTest checked(screen, std::filesystem::path(test).parent_path());
    const PanelTestReport report =
        runPanelTest(*design, preview, std::get<std::vector<PanelTestStep>>(read), checked, update);
    for (const std::string& note : report.notes)
        std::fprintf(stderr, "vun-cli: warning: %s %s\n", test.c_str(), note.c_str());
    for (const std::string& failure : report.failures) std::printf("%s %s\n", test.c_str(), failure.c_str());
    if (report.stopped) {
        fail(test + " " + *report.stopped);
        return {kExitTrouble, report.expectations, static_cast<int>(report.failures.size())};
    }
    if (out) {
        const QImage picture = screen.picture();
        if (writePagePicture(picture, picture.rect(), *design, project, *out,
                             pictureFormatFor(QString::fromLocal8Bit(out->c_str()))))
            return {kExitTrouble};
    }
    const int failed = static_cast<int>(report.failures.size());
    return {failed > 0 ? kExitFailed : 0, report.expectations, failed};
}

std::string outcomeText(const TestOutcome& outcome) {
    if (outcome.status == kExitTrouble) return "could not run";
    if (outcome.failed > 0)
        return std::to_string(outcome.failed) + " of " + std::to_string(outcome.expectations) +
               " expectations failed";
    if (outcome.expectations == 1) return "1 expectation holds";
    return "all " + std::to_string(outcome.expectations) + " expectations hold";
}

// Every PAGE.test.txt of the folder beside its PAGE.vun: one line a page, then a summary.
int runFolder(const std::string& folder, bool update) {
    std::vector<std::string> tests;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > kTestSuffix.size() && name.ends_with(kTestSuffix))
            tests.push_back(entry.path().string());
    }
    if (error) return fail(folder + ": " + error.message()), kExitTrouble;
    if (tests.empty()) return fail(folder + ": no PAGE.test.txt beside a PAGE.vun"), kExitTrouble;
    std::sort(tests.begin(), tests.end());
    int passed = 0, failed = 0, troubled = 0;
    for (const std::string& test : tests) {
        const std::string project = test.substr(0, test.size() - kTestSuffix.size()) + ".vun";
        const TestOutcome outcome = runOneTest(project, test, update, std::nullopt);
        std::printf("%s: %s\n", project.c_str(), outcomeText(outcome).c_str());
        std::fflush(stdout);
        (outcome.status == 0 ? passed : outcome.status == kExitFailed ? failed : troubled) += 1;
    }
    std::printf("%zu %s: %d passed, %d failed, %d could not run\n", tests.size(),
                tests.size() == 1 ? "page" : "pages", passed, failed, troubled);
    if (troubled > 0) return kExitTrouble;
    return failed > 0 ? kExitFailed : 0;
}

}  // namespace

bool isPanelTestCall(const QStringList& args) {
    return std::any_of(args.begin(), args.end(), [](const QString& a) {
        return a == QStringLiteral("--test") || a.startsWith(QStringLiteral("--test="));
    });
}

// Runs a page's test file, or those of every page of a folder.
int runPanelTests(Invocation& call) {
    // "--test" alone, last or before another option, asks for the tests of a folder.
    QStringList args = call.args;
    bool folder_run = false;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QStringLiteral("--test") &&
            (i + 1 == args.size() || args[i + 1].startsWith(QLatin1Char('-')))) {
            args.removeAt(i);
            folder_run = true;
            break;
        }
    }
    QCommandLineParser parser;
    const QCommandLineOption test(
        QStringLiteral("test"),
        QStringLiteral(
            "run the steps and expectations of a test file (alone: every PAGE.test.txt of FOLDER)"),
        QStringLiteral("TEST.txt"));
    const QCommandLineOption update(
        QStringLiteral("update"),
        QStringLiteral("write the pictures of the expect picture steps instead of comparing them"));
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("the picture to write at the end (.png or .ppm)"),
                                    QStringLiteral("file"));
    parser.addOptions({test, update, output});
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QStringLiteral("the project file, or the folder of pages"));
    const Syntax syntax{"preview", kUsage, 1,
                        "preview --test takes one project file and a test file, or a folder"};
    Invocation parsed{call.argc, call.argv, args};
    if (const auto status = parseArguments(parser, parsed, syntax)) return *status;
    const std::string target = localPath(parser.positionalArguments().front());
    if (folder_run && parser.isSet(output))
        return usageError(QStringLiteral("-o is for the test of one page"), kUsage);
    if (!folder_run && parser.value(test).isEmpty())
        return usageError(QStringLiteral("a file's path is empty"), kUsage);
    std::optional<std::string> out;
    if (parser.isSet(output)) {
        if (pictureFormatFor(parser.value(output)) == nullptr)
            return usageError(QStringLiteral("the output file must end in .png or .ppm"), kUsage);
        out = localPath(parser.value(output));
    }
    const auto app = startDrawing(call);
    if (folder_run) return runFolder(target, parser.isSet(update));
    return runOneTest(target, localPath(parser.value(test)), parser.isSet(update), out).status;
}

}  // namespace vun::cli
