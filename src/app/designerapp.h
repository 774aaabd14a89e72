// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QIcon>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vun {

// What the designer's command line asks for.
struct DesignerCommandLine {
    enum class Action { Run, Help, Version, UsageError };
    Action action = Action::Run;
    std::optional<std::string> project_path;  // the file system's bytes of the path given
    QString text;                             // help, version or the usage error, to print
    // For measuring start-up: end the program as soon as the canvas is first on the screen.
    bool quit_after_first_paint = false;
};

// Parses `vun-design [PROJECT.vun]` with --help and --version (and --quit-after-first-paint, which
// the help leaves out); `raw` holds the arguments as the
// bytes the program received, so that a path reaches the file system unchanged.
DesignerCommandLine parseDesignerCommandLine(const QStringList& args, const std::vector<std::string>& raw);

// Installs the translations for the language of `locale`: the designer's own texts and Qt's own, for
// German. Under any other language none are installed and the program stays in English. The texts
// that a user of the panel knows ("Änderungen speichern ?", "Auswahl", "fett") stay as they are in
// every language. The translators stay installed while the returned objects live.
std::vector<std::unique_ptr<QTranslator>> installTranslations(const QLocale& locale);

// The program's own icon, in the sizes the desktop asks for.
QIcon designerIcon();

// The designer program: parses the command line, opens the canvas window and runs until it closes.
int runDesigner(int argc, char** argv);

}  // namespace vun
