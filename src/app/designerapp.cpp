// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/designerapp.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFontDatabase>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMetaObject>
#include <QSettings>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <utility>

#include "app/canvaswidget.h"
#include "app/canvaswindow.h"
#include "model/design.h"
#include "render/panelfontcache.h"

namespace vun {

namespace {

constexpr int kExitUsage = 2;
constexpr int kExitNoDisplay = 1;

// While the application connects to the display, Qt's notes are held back; a display that cannot
// be reached ends the program with one line that names it instead of Qt's abort.
void reportUnreachableDisplay(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg) return;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (display == nullptr && wayland == nullptr) {
        std::fputs("vun-design: no display to open: neither DISPLAY nor WAYLAND_DISPLAY is set\n", stderr);
    } else {
        std::fprintf(stderr, "vun-design: cannot open the display %s\n",
                     display != nullptr ? display : wayland);
    }
    std::_Exit(kExitNoDisplay);
}

QCommandLineParser& describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Designs the pages of a touch panel and writes their scripts."));
    parser.addPositionalArgument(QStringLiteral("PROJECT.vun"),
                                 QStringLiteral("The project file to open, or a folder: its first page."),
                                 QStringLiteral("[PROJECT.vun | FOLDER]"));
    return parser;
}

// The raw arguments that the parser took as positional: everything after the program's name that
// is not an option, and everything after "--".
std::vector<std::string> positionalBytes(const std::vector<std::string>& raw) {
    std::vector<std::string> positional;
    bool options_end = false;
    for (std::size_t i = 1; i < raw.size(); ++i) {
        if (!options_end && raw[i] == "--") {
            options_end = true;
        } else if (options_end || raw[i].empty() || raw[i].front() != '-' || raw[i] == "-") {
            positional.push_back(raw[i]);
        }
    }
    return positional;
}

// What waits until the canvas is first on the screen: the window icon, whose eight sizes would
// otherwise be decoded before the first paint, or the end of a run that measures start-up.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget* canvas, bool quit) : m_quit(quit) { canvas->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        watched->removeEventFilter(this);
        // Queued, so that the paint and its flush to the screen finish first.
        if (m_quit) {
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        } else {
            QMetaObject::invokeMethod(
                qApp, [] { QApplication::setWindowIcon(designerIcon()); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool m_quit;
};

}  // namespace

DesignerCommandLine parseDesignerCommandLine(const QStringList& args, const std::vector<std::string>& raw) {
    QCommandLineParser parser;
    describe(parser);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    QCommandLineOption quit_after_first_paint(QStringLiteral("quit-after-first-paint"));
    quit_after_first_paint.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(quit_after_first_paint);
    DesignerCommandLine result;
    if (!parser.parse(args)) {
        result.action = DesignerCommandLine::Action::UsageError;
        result.text = parser.errorText();
        return result;
    }
    if (parser.isSet(help)) {
        result.action = DesignerCommandLine::Action::Help;
        // The usage line names the program as users call it, whatever path started it.
        QString text = parser.helpText();
        const qsizetype options = text.indexOf(QStringLiteral(" [options]"));
        if (options > 0) text.replace(0, options, QStringLiteral("Usage: vun-design"));
        result.text = text;
        return result;
    }
    if (parser.isSet(version)) {
        result.action = DesignerCommandLine::Action::Version;
        result.text = QStringLiteral("vun-design %1\n").arg(QString::fromUtf8(kTitleBase));
        return result;
    }
    result.quit_after_first_paint = parser.isSet(quit_after_first_paint);
    const std::vector<std::string> positional = positionalBytes(raw);
    if (positional.size() > 1) {
        result.action = DesignerCommandLine::Action::UsageError;
        result.text = QStringLiteral("Only one project file can be opened.");
    } else if (positional.size() == 1 && positional.front().empty()) {
        result.action = DesignerCommandLine::Action::UsageError;
        result.text = QStringLiteral("The project file's path is empty.");
    } else if (positional.size() == 1) {
        result.project_path = positional.front();
    }
    return result;
}

int runDesigner(int argc, char** argv) {
    std::vector<std::string> raw(argv, argv + argc);
    QStringList args;
    for (const std::string& a : raw) args.append(QString::fromLocal8Bit(a));
    const DesignerCommandLine command = parseDesignerCommandLine(args, raw);
    switch (command.action) {
        case DesignerCommandLine::Action::Help:
        case DesignerCommandLine::Action::Version:
            std::fputs(command.text.toLocal8Bit().constData(), stdout);
            return 0;
        case DesignerCommandLine::Action::UsageError:
            std::fprintf(stderr, "vun-design: %s (try --help)\n", command.text.toLocal8Bit().constData());
            return kExitUsage;
        case DesignerCommandLine::Action::Run:
            break;
    }

    // The project file is read beside the application's start; the load takes the read if the
    // file is still as it was. A thread that cannot start leaves the read to the load.
    std::future<ProjectReadAhead> ahead;
    if (command.project_path)
        ahead =
            std::async(std::launch::async | std::launch::deferred, readProjectAhead, *command.project_path);

    const QtMessageHandler previous = qInstallMessageHandler(reportUnreachableDisplay);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    // Qt fills its font database from the system's font configuration at the first text, the
    // longest step before the first paint; it is filled here beside the window's making instead.
    // The database's functions are thread-safe, and the window's first text waits for it.
    const std::future<void> font_database =
        std::async(std::launch::async | std::launch::deferred, [] { (void)QFontDatabase::families(); });
    QApplication::setOrganizationName(QStringLiteral("vun-design"));
    QApplication::setApplicationName(QStringLiteral("vun-design"));
    // The installed desktop entry, so that desktops group the windows under the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.vun_design.vun_design"));
    const auto translators = installTranslations(QLocale());
    // The panel fonts of earlier runs, before the canvas first draws, and kept again at the end.
    PanelFontCacheFile fonts(panelFontCachePath());
    DesignDocument document;
    if (ahead.valid()) document.expectLoad(std::move(ahead));
    QtPrompts prompts;
    QSettings settings;
    CanvasWindow window(document, prompts, settings);
    AfterFirstPaint after(window.canvas(), command.quit_after_first_paint);
    window.start(command.project_path);
    const int code = QApplication::exec();
    // The run may end without the window's close (quit after the first paint, the session's
    // end): no lock stays behind to ask the next designer about a window that is gone.
    window.flows().unlockPage();
    return code;
}

std::vector<std::unique_ptr<QTranslator>> installTranslations(const QLocale& locale) {
    std::vector<std::unique_ptr<QTranslator>> installed;
    if (locale.language() != QLocale::German) return installed;
    const QString qt_folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // The designer's own texts, those whose English words come from the core, and Qt's.
    const std::pair<QString, QString> files[] = {
        {QStringLiteral("vun-design"), QStringLiteral(":/i18n")},
        {QStringLiteral("vun-design-core"), QStringLiteral(":/i18n")},
        {QStringLiteral("qtbase"), qt_folder}};
    for (const auto& [name, folder] : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(locale, name, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator.get()))
            installed.push_back(std::move(translator));
    }
    return installed;
}

QIcon designerIcon() {
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/vun-design-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace vun
