// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

#include "model/design.h"

class QWidget;

namespace vun {

// The three answers to "Änderungen speichern ?": Cancel goes back to the design.
enum class SaveAnswer { Yes, No, Cancel };

// The answers to the question about a project file that another program changed.
enum class OverwriteAnswer { Overwrite, SaveAs, Cancel };

// A question with answers of its own: their captions ("&Discard" gives Alt+D), the one that Return
// gives and the one that Escape and the close box give.
struct Question {
    QString text;
    QStringList answers;
    int default_answer = 0;
    int escape_answer = 0;
};

// Every modal question and chooser of the designer. The windows call it; the program answers with
// the Qt dialogs, tests with scripted answers.
class Prompts {
public:
    virtual ~Prompts() = default;

    // Asks "Änderungen speichern ?" with Yes, No and Cancel.
    virtual SaveAnswer askSaveChanges(QWidget* parent) = 0;
    // Shows a message with an OK button.
    virtual void inform(QWidget* parent, const QString& text) = 0;
    // Shows a failure with the warning icon and an OK button.
    virtual void warn(QWidget* parent, const QString& text) = 0;
    // Asks "… was changed by another program since it was opened. Overwrite it?" about the
    // project file `file_name`, with Overwrite, Save As… and Cancel.
    virtual OverwriteAnswer confirmOverwriteChanged(QWidget* parent, const QString& file_name) = 0;
    // Asks `question`; the index of the answer chosen.
    virtual int ask(QWidget* parent, const Question& question) = 0;
    // The project file to save to, starting at `initial`; nothing when the user cancels.
    virtual std::optional<QString> chooseSaveFile(QWidget* parent, const QString& initial) = 0;
    // The project file to open, starting at `initial`; nothing when the user cancels.
    virtual std::optional<QString> chooseOpenFile(QWidget* parent, const QString& initial) = 0;
    // The bitmap library file to read, starting at `initial`; nothing when the user cancels.
    virtual std::optional<QString> chooseBitmapFile(QWidget* parent, const QString& initial) = 0;
    // A colour, starting at `initial`, with the design's 16 user colours offered and updated.
    virtual std::optional<ColorRef> chooseColor(QWidget* parent, ColorRef initial,
                                                std::array<ColorRef, kUserColors>& user_colors) = 0;
    // Scale Page…: the new page width and height, starting at the page's; nothing on Cancel.
    virtual std::optional<std::pair<int, int>> askPageSize(QWidget* parent, int width, int height) = 0;
    // A folder of pages to open, starting at `initial`; nothing when the user cancels.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& initial) = 0;
    // A page's file name, asked with `question` and offered as `initial`; nothing on Cancel.
    virtual std::optional<QString> askPageName(QWidget* parent, const QString& question,
                                               const QString& initial) = 0;
    // Asks `question` with `action` (a button named for what it does) and Cancel: true for `action`.
    virtual bool confirm(QWidget* parent, const QString& question, const QString& action) = 0;
};

// The prompts as the program shows them: message boxes, file dialogs and the colour dialog.
class QtPrompts : public Prompts {
    Q_DECLARE_TR_FUNCTIONS(vun::QtPrompts)

public:
    SaveAnswer askSaveChanges(QWidget* parent) override;
    void inform(QWidget* parent, const QString& text) override;
    void warn(QWidget* parent, const QString& text) override;
    OverwriteAnswer confirmOverwriteChanged(QWidget* parent, const QString& file_name) override;
    int ask(QWidget* parent, const Question& question) override;
    std::optional<QString> chooseSaveFile(QWidget* parent, const QString& initial) override;
    std::optional<QString> chooseOpenFile(QWidget* parent, const QString& initial) override;
    std::optional<QString> chooseBitmapFile(QWidget* parent, const QString& initial) override;
    std::optional<ColorRef> chooseColor(QWidget* parent, ColorRef initial,
                                        std::array<ColorRef, kUserColors>& user_colors) override;
    std::optional<std::pair<int, int>> askPageSize(QWidget* parent, int width, int height) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& initial) override;
    std::optional<QString> askPageName(QWidget* parent, const QString& question,
                                       const QString& initial) override;
    bool confirm(QWidget* parent, const QString& question, const QString& action) override;
};

// What the colour chooser gave: the colour, nothing on Cancel, and the user colours after it.
struct ColorChoice {
    std::optional<ColorRef> color;
    std::array<ColorRef, kUserColors> user_colors{};
};

// Opens the colour chooser on `initial` with the design's 16 user colours.
ColorChoice chooseColor(Prompts& prompts, QWidget* parent, const Design& design, ColorRef initial);

// The title of every message box of the designer.
QString messageTitle();

}  // namespace vun
