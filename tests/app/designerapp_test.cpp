// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/designerapp.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSettings>

#include "app/canvaswindow.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/buttonwindowlayout.h"
#include "dialogs/controls.h"
#include "dialogs/dialoglayout.h"
#include "document/selectionsteps.h"
#include "edit/windowrules.h"
#include "files/projectfile.h"
#include "support/scriptedprompts.h"
#include "support/testfiles.h"

namespace vun {
namespace {

using Action = DesignerCommandLine::Action;

struct CommandLineCase {
    std::vector<std::string> args;
    Action action;
    std::optional<std::string> path;
};

TEST(DesignerCommandLineTest, OptionsAndTheProjectPath) {
    const CommandLineCase cases[] = {
        {{"vun-design"}, Action::Run, std::nullopt},
        {{"vun-design", "/home/u/page1.vun"}, Action::Run, "/home/u/page1.vun"},
        {{"vun-design", "--", "-odd.vun"}, Action::Run, "-odd.vun"},
        {{"vun-design", "--help"}, Action::Help, std::nullopt},
        {{"vun-design", "--version"}, Action::Version, std::nullopt},
        {{"vun-design", "--verbose"}, Action::UsageError, std::nullopt},
        {{"vun-design", "a.vun", "b.vun"}, Action::UsageError, std::nullopt},
        {{"vun-design", ""}, Action::UsageError, std::nullopt},
        // Bytes that are not UTF-8 reach the file system unchanged.
        {{"vun-design",
          "K\xfc"
          "che.vun"},
         Action::Run,
         "K\xfc"
         "che.vun"},
    };
    for (const CommandLineCase& c : cases) {
        QStringList args;
        for (const std::string& a : c.args) args.append(QString::fromLocal8Bit(a));
        const DesignerCommandLine parsed = parseDesignerCommandLine(args, c.args);
        const std::string shown = c.args.size() > 1 ? c.args[1] : "(none)";
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.project_path, c.path) << shown;
        if (c.action == Action::UsageError) {
            EXPECT_FALSE(parsed.text.isEmpty()) << shown;
        }
    }
}

TEST(DesignerCommandLineTest, VersionAndHelpNameTheProgram) {
    const std::vector<std::string> version = {"vun-design", "--version"};
    EXPECT_EQ(
        parseDesignerCommandLine({QStringLiteral("vun-design"), QStringLiteral("--version")}, version).text,
        QStringLiteral("vun-design VUN-Design V1.77\n"));
    const std::vector<std::string> help = {"vun-design", "--help"};
    const QString text =
        parseDesignerCommandLine({QStringLiteral("vun-design"), QStringLiteral("--help")}, help).text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: vun-design [options] [PROJECT.vun | FOLDER]")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("first-paint"))) << "the measuring option is not the user's";
    const std::vector<std::string> measuring = {"vun-design", "--quit-after-first-paint", "a.vun"};
    const DesignerCommandLine parsed = parseDesignerCommandLine(
        {QStringLiteral("vun-design"), QStringLiteral("--quit-after-first-paint"), QStringLiteral("a.vun")},
        measuring);
    EXPECT_EQ(parsed.action, Action::Run);
    EXPECT_TRUE(parsed.quit_after_first_paint);
    EXPECT_EQ(parsed.project_path, "a.vun");
}

// A run that measures start-up ends by itself once the canvas has been painted, and takes the
// lock of its page with it although its window was never closed.
TEST(DesignerProgramTest, AMeasuringRunEndsAtTheFirstPaint) {
    test::TempDir dir;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), QString::fromStdString(dir.file("data")));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VUN_DESIGN_PATH),
                  {QStringLiteral("--quit-after-first-paint"), QString::fromStdString(dir.file("new.vun"))});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.file("data")))
        EXPECT_NE(entry.path().extension(), ".lock") << entry.path();
}

// Started where no display can be reached, the designer says so in one line instead of aborting.
TEST(DesignerProgramTest, WithoutADisplayItSaysSoAndEnds) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(VUN_DESIGN_PATH), {});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_EQ(process.readAllStandardError().toStdString(), "vun-design: cannot open the display :99\n");
}

// The program's own texts follow the system's language when it is German; the texts that the
// panel's users know stay as they are in every language.
TEST(DesignerTranslationsTest, GermanTranslatesTheProgramsOwnTextsOnly) {
    const auto menuTitles = [](CanvasWindow& window) {
        QStringList titles;
        for (const QAction* menu : window.menuBar()->actions()) titles << menu->text();
        return titles;
    };
    test::TempDir dir;
    QSettings settings(QString::fromStdString(dir.file("settings.ini")), QSettings::IniFormat);
    test::ScriptedPrompts prompts;
    {
        const auto none = installTranslations(QLocale(QLocale::French, QLocale::France));
        EXPECT_TRUE(none.empty());
        DesignDocument document;
        CanvasWindow window(document, prompts, settings);
        EXPECT_EQ(menuTitles(window).first(), QStringLiteral("&File"));
    }
    const auto german = installTranslations(QLocale(QLocale::German, QLocale::Germany));
    ASSERT_EQ(german.size(), 3u) << "the designer's, the core's words and Qt's translations";
    DesignDocument document;
    CanvasWindow window(document, prompts, settings);
    EXPECT_EQ(menuTitles(window), (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"),
                                               QStringLiteral("An&ordnen"), QStringLiteral("&Ansicht"),
                                               QStringLiteral("&Fenster"), QStringLiteral("&Hilfe")}));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"))
        << "Qt's own buttons";
    window.openSelectionWindow();
    EXPECT_EQ(window.selectionWindow()->windowTitle(), QStringLiteral("Auswahl"));
    EXPECT_EQ(window.selectionWindow()->findChild<QPushButton*>(QStringLiteral("c1075"))->text(),
              QStringLiteral("Store"));
    window.openButtonWindow();
    EXPECT_EQ(window.buttonWindow()->findChild<QPushButton*>(QStringLiteral("c32795"))->text(),
              QStringLiteral("fett"));
    EXPECT_EQ(window.buttonWindow()->findChild<QPushButton*>(QStringLiteral("c32786"))->toolTip(),
              QStringLiteral("Diesen Button löschen"));
    // A text of the editing rules, translated with its English text as the key.
    EXPECT_EQ(QCoreApplication::translate("vun::ButtonWindow", kNoRoomForButton).arg(kObjectsPerPage),
              QStringLiteral("kein Platz für einen weiteren Button: eine Seite fasst 299"));
    EXPECT_EQ(QCoreApplication::translate("vun::BargraphWindow", kNoRoomForBargraph).arg(kObjectsPerPage),
              QStringLiteral("kein Platz für einen weiteren Bargraph: eine Seite fasst 299"));
    EXPECT_EQ(
        QCoreApplication::translate("vun::ButtonWindow", kQuoteLeftOut),
        QStringLiteral("Ein Button-Text kann kein doppeltes Anführungszeichen enthalten: das Skript der "
                       "Seite würde den Text dort beenden"));

    // Texts of several objects, each put together from parts that different classes translate.
    auto three = std::make_unique<Design>();
    initDesign(*three);
    for (int i = 0; i < 3; ++i) {
        ButtonRecord b = three->buttons[0];
        b.pos_x = 60 + 90 * i;
        b.pos_y = 50 + 10 * i;
        b.key = 10 + i;
        b.name = "b" + std::to_string(i);
        b.size_x = i == 2 ? 70 : 80;
        insertButton(*three, b);
    }
    three->cur_button = 0;
    const std::string path = dir.file("three.vun");
    ASSERT_FALSE(writeProjectFile(*three, path));
    DesignDocument several;
    CanvasWindow several_window(several, prompts, settings);
    several_window.start(path);
    selectEverything(several);
    several_window.findChild<QAction*>(QStringLiteral("actionAlignTop"))->trigger();
    several_window.openButtonWindow();
    const ButtonWindow* button_window = several_window.buttonWindow();
    const struct {
        QString shown;
        QString want;
    } texts[] = {
        {several_window.findChild<QAction*>(QStringLiteral("actionScalePage"))->text(),
         QStringLiteral("Seite &skalieren…")},
        {several_window.findChild<QAction*>(QStringLiteral("actionCut"))->text(),
         QStringLiteral("Aus&schneiden")},
        {several.undoStack().undoText(), QStringLiteral("3 Objekte oben ausrichten")},
        {several_window.findChild<QLabel*>(QStringLiteral("selectedCount"))->text(),
         QStringLiteral("3 Objekte ausgewählt")},
        {button_window->windowTitle(), QStringLiteral("Button (und 2 weitere)")},
        {findControl<FieldEdit>(button_window, kSizeX)->placeholderText(), QStringLiteral("(mehrere)")},
    };
    for (const auto& t : texts) EXPECT_EQ(t.shown.toStdString(), t.want.toStdString());
    several_window.findChild<QAction*>(QStringLiteral("actionCut"))->trigger();
    EXPECT_EQ(several.undoStack().undoText(), QStringLiteral("3 Objekte ausschneiden"));
}

}  // namespace
}  // namespace vun
