// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "files/projectfile.h"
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

// A copy of the stored project with two buttons and a bargraph whose buttons show bitmap 0 of
// lib.hob, and the pictures that vun-cli must draw of it.
class RenderCommand : public ::testing::Test {
protected:
    RenderCommand() {
        for (const char* name : {"page.vun", "lib.hob"})
            test::writeBytes(dir.file(name), test::readBytes(data(name)));
    }

    static std::string data(const std::string& name) {
        return std::string(VUN_TEST_DATA) + "/render/" + name;
    }

    // A stored picture as the command writes it.
    static QImage expected(const std::string& name) {
        const QImage image(q(data("expected/" + name)));
        EXPECT_FALSE(image.isNull()) << name;
        return image.convertToFormat(QImage::Format_RGB32);
    }

    static QImage written(const std::string& path) {
        return QImage(q(path)).convertToFormat(QImage::Format_RGB32);
    }

    test::TempDir dir;
    const std::string project = dir.file("page.vun");
};

TEST_F(RenderCommand, WritesThePageAsTheCanvasShowsItAfterALoad) {
    const std::string png = dir.file("page.png");
    const CliRun run = runCli({q(project), QStringLiteral("-o"), q(png)});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image = written(png);
    ASSERT_EQ(image.size(), QSize(320, 240));
    EXPECT_EQ(image, expected("page.png"));
    EXPECT_EQ(QImage(q(png)).format(), QImage::Format_Indexed8) << "a panel's colours fit a colour table";
    // The bitmap of the first button is in the picture: 8 × 4 red pixels centred on (60, 50).
    EXPECT_EQ(image.pixel(56, 50), qRgb(255, 0, 0));
}

// A display variable left from another session must not matter to a picture written to a file.
TEST_F(RenderCommand, DrawsWhateverDisplayTheSessionNames) {
    const std::string out = dir.file("page.png");
    const CliRun run = runCli({q(project), QStringLiteral("-o"), q(out)}, false, QStringLiteral(":99"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(written(out), expected("page.png"));
}

// The whole canvas has the fixed window colour around the frame, whatever the platform's theme.
TEST_F(RenderCommand, CanvasOptionPpmAndCurrentObjects) {
    const std::string ppm = dir.file("canvas.ppm");
    CliRun run = runCli({q(project), QStringLiteral("--canvas"), QStringLiteral("-o"), q(ppm)}, false);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(test::readBytes(ppm).substr(0, 15), "P6\n328 248\n255\n");
    const QImage canvas = written(ppm);
    EXPECT_EQ(canvas, expected("canvas.png"));
    EXPECT_EQ(canvas.pixel(3, 3), qRgb(0, 0, 255));
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(0xF0, 0xF0, 0xF0));

    const std::string png = dir.file("selected.png");
    run = runCli({q(project), QStringLiteral("-o"), q(png), QStringLiteral("--button"), QStringLiteral("2"),
                  QStringLiteral("--bargraph"), QStringLiteral("1")});
    ASSERT_EQ(run.status, 0) << run.err;
    const QImage image = written(png);
    EXPECT_EQ(image, expected("selected.png"));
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
