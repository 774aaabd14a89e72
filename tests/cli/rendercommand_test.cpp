#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "files/bitmaplibrary.h"
#include "files/projectfile.h"
#include "project/projectload.h"
#include "render/pagepainter.h"
#include "render/renderfixture.h"
#include "support/runcli.h"
#include "support/testfiles.h"

namespace vun {
namespace {

using test::CliRun;

// Runs `vun-cli render` with `args`; without the platform it also has no display to find, unless
// `display` names one.
CliRun runCli(const QStringList& args, bool with_platform = true, const QString& display = {}) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!with_platform) {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            env.remove(QString::fromLatin1(name));
        if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    }
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VUN_CLI_PATH), QStringList{QStringLiteral("render")} + args);
    process.waitForFinished(60000);
    return CliRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                  process.readAllStandardOutput().toStdString(),
                  process.readAllStandardError().toStdString()};
}

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A project with two buttons and a bargraph whose first button shows bitmap 0 of lib.hob.
class RenderCommand : public ::testing::Test {
protected:
    RenderCommand() {
        auto design = test::startupDesign();
        design->page.last_bmp_filename = "lib.hob";
        for (int i = 0; i < 2; ++i) {
            const int slot = test::addButton(*design, 60 + 100 * i, 50);
            ButtonRecord& b = design->buttons[static_cast<std::size_t>(slot)];
            b.key = 40 + i;
            b.text = {"", ""};
            if (i == 1) b.text = {"Pump\r\nOff", "Pump\r\nOn"};
            b.bitmap = {0, 0};
            b.bitmap_color = {0x0000FF, 0x0000FF};
        }
        test::addBargraph(*design, 160, 160);
        EXPECT_FALSE(writeProjectFile(*design, project).has_value());
        test::writeBytes(dir.file("lib.hob"), "1\nbox\n4\n8\n4\n" + std::string(5, '\0') + "\n");
    }

    // What the canvas shows of the project after a load in this process.
    QImage expectedPage(int cur_button = 0, int cur_bargraph = 0) const {
        auto design = test::startupDesign();
        loadProject(*design, project);
        design->cur_button = cur_button;
        design->cur_bargraph = cur_bargraph;
        return pagePicture(*design, canvasPicture(*design));
    }

    test::TempDir dir;
    const std::string project = dir.file("page.vun");
};

TEST_F(RenderCommand, WritesThePageAsTheCanvasShowsItAfterALoad) {
    const std::string png = dir.file("page.png");
    const CliRun run = runCli({q(project), QStringLiteral("-o"), q(png)});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image(q(png));
    ASSERT_EQ(image.size(), QSize(320, 240));
    EXPECT_EQ(image.convertToFormat(QImage::Format_RGB32), expectedPage());
    // The bitmap of the first button is in the picture: 8 × 4 red pixels centred on (60, 50).
    EXPECT_EQ(image.pixel(56, 50), qRgb(255, 0, 0));
}

// A display variable left from another session must not matter to a picture written to a file.
TEST_F(RenderCommand, DrawsWhateverDisplayTheSessionNames) {
    const std::string out = dir.file("page.png");
    const CliRun run = runCli({q(project), QStringLiteral("-o"), q(out)}, false, QStringLiteral(":99"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(QImage(q(out)), expectedPage());
}

TEST_F(RenderCommand, CanvasOptionPpmAndCurrentObjects) {
    const std::string ppm = dir.file("canvas.ppm");
    CliRun run = runCli({q(project), QStringLiteral("--canvas"), QStringLiteral("-o"), q(ppm)}, false);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::readBytes(ppm).substr(0, 15), "P6\n328 248\n255\n");
    EXPECT_EQ(QImage(q(ppm)).pixel(3, 3), qRgb(0, 0, 255));

    const std::string png = dir.file("selected.png");
    run = runCli({q(project), QStringLiteral("-o"), q(png), QStringLiteral("--button"), QStringLiteral("2"),
                  QStringLiteral("--bargraph"), QStringLiteral("1")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image = QImage(q(png)).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(image, expectedPage(2, 1));
    // Markers at page (L, T): button 2 and the bargraph selected, button 1 not.
    EXPECT_EQ(image.pixel(124, 34), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(128, 154), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(24, 34), qRgb(200, 200, 255));
}

TEST_F(RenderCommand, AnUnreadableLibraryWarnsAndDrawsWithoutBitmaps) {
    std::filesystem::remove(dir.file("lib.hob"));
    const std::string png = dir.file("page.png");
    const CliRun run = runCli({q(project), QStringLiteral("-o"), q(png)});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("warning: " + dir.file("lib.hob") + ": "), std::string::npos) << run.err;
    EXPECT_EQ(QImage(q(png)).pixel(56, 50), qRgb(255, 255, 255));
}

// A library that is a FIFO nobody writes to, or a link to a device, warns at once instead of
// waiting or reading for ever.
TEST_F(RenderCommand, ALibraryThatIsNotAFileWarnsAtOnce) {
    const struct {
        void (*make)(const std::string& path);
        std::string reason;
    } kCases[] = {
        {[](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, "Is a FIFO, not a regular file"},
        {[](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "Is a character device, not a regular file"},
    };
    for (const auto& c : kCases) {
        std::filesystem::remove(dir.file("lib.hob"));
        c.make(dir.file("lib.hob"));
        const std::string png = dir.file("page.png");
        const CliRun run = runCli({q(project), QStringLiteral("-o"), q(png)});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.err.find("warning: " + dir.file("lib.hob") + ": " + c.reason), std::string::npos)
            << run.err;
        EXPECT_EQ(QImage(q(png)).pixel(56, 50), qRgb(255, 255, 255));
    }
}

TEST_F(RenderCommand, ErrorsNameTheFileAndUsageErrorsExitWithTwo) {
    test::writeBytes(dir.file("old.vun"), "HoK-VUN-V0.90\n");
    auto empty = test::startupDesign();
    empty->page.res_x = 0;
    ASSERT_FALSE(writeProjectFile(*empty, dir.file("zero.vun")).has_value());
    const std::string png = dir.file("out.png");
    struct Case {
        QStringList args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{q(dir.file("none.vun")), QStringLiteral("-o"), q(png)}, 1, dir.file("none.vun") + ": "},
        {{q(dir.file("old.vun")), QStringLiteral("-o"), q(png)},
         1,
         dir.file("old.vun") + ": falsche Dateiversion"},
        {{q(project), QStringLiteral("-o"), q(dir.file("no/such/folder/out.png"))},
         1,
         dir.file("no/such/folder")},
        {{q(project), QStringLiteral("-o"), q(png), QStringLiteral("--button"), QStringLiteral("3")},
         1,
         "no button 3"},
        {{q(project), QStringLiteral("-o"), q(png), QStringLiteral("--bargraph"), QStringLiteral("0")},
         1,
         "no bargraph 0"},
        {{q(project), QStringLiteral("-o"), q(png), QStringLiteral("--button"), QStringLiteral("-1")},
         1,
         "no button -1"},
        {{q(dir.file("zero.vun")), QStringLiteral("-o"), q(png)}, 1, "zero.vun: the page of 0 x 240 pixels"},
        {{q(project), QStringLiteral("-o"), q(dir.file("out.jpg"))}, 2, ".png or .ppm"},
        {{q(project)}, 2, "Usage: vun-cli render"},
        {{q(project), QStringLiteral("-o"), q(png), QStringLiteral("--button"), QStringLiteral("x")},
         2,
         "slot"},
        {{q(project), q(project), QStringLiteral("-o"), q(png)}, 2, "Usage"},
    };
    for (const Case& c : cases) {
        const CliRun run = runCli(c.args);
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.rfind("vun-cli: ", 0), 0u) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(png));
}

}  // namespace
}  // namespace vun
