// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/prompts.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <vector>

#include "dialogs/scalepagedialog.h"

namespace vun {

namespace {

// What a file dialog looks for: its title, its name filter and the suffix that a typed name gets.
struct FileKind {
    QString title;
    QString filter;
    QString suffix;
};

FileKind projectFiles(const QString& title) {
    return {title, QStringLiteral("VUN-Files (*.vun)"), QStringLiteral("vun")};
}

QColor toQColor(ColorRef c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

ColorRef toColorRef(const QColor& c) {
    return static_cast<ColorRef>(c.red() | (c.green() << 8) | (c.blue() << 16));
}

// A file dialog on the filter of `kind` that starts at `initial`: its folder and, when it names
// one, its file. It never moves the process's current folder.
std::optional<QString> runFileDialog(QWidget* parent, const QString& initial, QFileDialog::AcceptMode mode,
                                     const FileKind& kind) {
    QFileDialog dialog(parent, kind.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(kind.filter);
    dialog.setDefaultSuffix(kind.suffix);
    const QFileInfo start(initial);
    if (!start.path().isEmpty()) dialog.setDirectory(start.absolutePath());
    if (!start.fileName().contains(QLatin1Char('*'))) dialog.selectFile(start.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

}  // namespace

ColorChoice chooseColor(Prompts& prompts, QWidget* parent, const Design& design, ColorRef initial) {
    ColorChoice choice;
    choice.user_colors = design.user_color;
    choice.color = prompts.chooseColor(parent, initial, choice.user_colors);
    return choice;
}

QString messageTitle() {
    return QStringLiteral("VUN-Design");
}

SaveAnswer QtPrompts::askSaveChanges(QWidget* parent) {
    const auto answer =
        QMessageBox::question(parent, messageTitle(), QStringLiteral("Änderungen speichern ?"),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) return SaveAnswer::Yes;
    if (answer == QMessageBox::No) return SaveAnswer::No;
    return SaveAnswer::Cancel;
}

void QtPrompts::inform(QWidget* parent, const QString& text) {
    QMessageBox::information(parent, messageTitle(), text, QMessageBox::Ok);
}

void QtPrompts::warn(QWidget* parent, const QString& text) {
    QMessageBox::warning(parent, messageTitle(), text, QMessageBox::Ok);
}

OverwriteAnswer QtPrompts::confirmOverwriteChanged(QWidget* parent, const QString& file_name) {
    const int answer = ask(
        parent, {tr("%1 was changed by another program since it was opened. Overwrite it?").arg(file_name),
                 {tr("Overwrite"), tr("Save &As…"), tr("Cancel")},
                 2,
                 2});
    return answer == 0   ? OverwriteAnswer::Overwrite
           : answer == 1 ? OverwriteAnswer::SaveAs
                         : OverwriteAnswer::Cancel;
}

int QtPrompts::ask(QWidget* parent, const Question& question) {
    QMessageBox box(QMessageBox::Question, messageTitle(), question.text, QMessageBox::NoButton, parent);
    std::vector<QPushButton*> buttons;
    for (const QString& answer : question.answers)
        buttons.push_back(box.addButton(answer, QMessageBox::ActionRole));
    box.setDefaultButton(buttons.at(static_cast<std::size_t>(question.default_answer)));
    box.setEscapeButton(buttons.at(static_cast<std::size_t>(question.escape_answer)));
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    return chosen == buttons.end() ? question.escape_answer : static_cast<int>(chosen - buttons.begin());
}

std::optional<QString> QtPrompts::chooseFolder(QWidget* parent, const QString& initial) {
    QFileDialog dialog(parent, tr("Open folder of pages"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (!initial.isEmpty()) dialog.setDirectory(QFileInfo(initial).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtPrompts::askPageName(QWidget* parent, const QString& question,
                                              const QString& initial) {
    bool ok = false;
    const QString name =
        QInputDialog::getText(parent, messageTitle(), question, QLineEdit::Normal, initial, &ok);
    if (!ok || name.isEmpty()) return std::nullopt;
    return name;
}

bool QtPrompts::confirm(QWidget* parent, const QString& question, const QString& action) {
    QMessageBox box(QMessageBox::Question, messageTitle(), question, QMessageBox::Cancel, parent);
    const QPushButton* yes = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == yes;
}

std::optional<QString> QtPrompts::chooseSaveFile(QWidget* parent, const QString& initial) {
    return runFileDialog(parent, initial, QFileDialog::AcceptSave, projectFiles(QtPrompts::tr("Save page")));
}

std::optional<QString> QtPrompts::chooseOpenFile(QWidget* parent, const QString& initial) {
    return runFileDialog(parent, initial, QFileDialog::AcceptOpen, projectFiles(QtPrompts::tr("Open page")));
}

std::optional<QString> QtPrompts::chooseBitmapFile(QWidget* parent, const QString& initial) {
    return runFileDialog(parent, initial, QFileDialog::AcceptOpen,
                         {tr("Bitmap library"), QStringLiteral("*.hob"), QStringLiteral("hob")});
}

std::optional<ColorRef> QtPrompts::chooseColor(QWidget* parent, ColorRef initial,
                                               std::array<ColorRef, kUserColors>& user_colors) {
    for (int i = 0; i < kUserColors; ++i) QColorDialog::setCustomColor(i, toQColor(user_colors[i]));
    const QColor chosen = QColorDialog::getColor(toQColor(initial), parent);
    for (int i = 0; i < kUserColors; ++i) user_colors[i] = toColorRef(QColorDialog::customColor(i));
    if (!chosen.isValid()) return std::nullopt;
    return toColorRef(chosen);
}

std::optional<std::pair<int, int>> QtPrompts::askPageSize(QWidget* parent, int width, int height) {
    ScalePageDialog dialog(parent, width, height);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return std::pair{dialog.pageWidth(), dialog.pageHeight()};
}

}  // namespace vun
