// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/helpwindow.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <utility>

#include "dialogs/dialoglayout.h"

namespace vun {

namespace {

constexpr int kOk = 1;

constexpr std::array kControls = {
    ControlSpec{kOk, ControlKind::DefaultPushButton, "OK", 65, 90, 50, 14},
    ControlSpec{0, ControlKind::Text, "Button move:\t\tCursorkeys", 10, 5, 170, 10, "text1"},
    ControlSpec{0, ControlKind::Text, "Button change size:\tShift + Cursorkeys", 10, 15, 170, 10, "text2"},
    ControlSpec{0, ControlKind::Text, "Button delete:\t\tEntf.", 10, 30, 165, 10, "text3"},
    ControlSpec{0, ControlKind::Text, "Get Button Style/Size:\tG", 10, 50, 165, 10, "text4"},
    ControlSpec{0, ControlKind::Text, "Change Button Style:\tS", 10, 60, 165, 10, "text5"},
    ControlSpec{0, ControlKind::Text, "Change Button Size:\tW", 10, 70, 165, 10, "text6"},
};

// The menu keys stand in a column right of the canvas keys, one line of 10 dialog units each.
constexpr int kKeysWidth = 187;
constexpr int kKeysHeight = 111;
constexpr int kMenuColumn = 190;
constexpr int kMenuCommandWidth = 80;
constexpr int kMenuKeyWidth = 95;
constexpr int kLine = 10;

// The commands of the main window's menus that have a shortcut, as the menus name them, each with
// all of its keys, and the wheel's gestures on the canvas.
std::vector<std::pair<QString, QString>> menuShortcuts(QWidget* parent) {
    std::vector<std::pair<QString, QString>> shortcuts;
    QMainWindow* main = nullptr;
    for (QWidget* w = parent; w != nullptr && main == nullptr; w = w->parentWidget())
        main = qobject_cast<QMainWindow*>(w);
    if (main == nullptr) return shortcuts;
    for (const QAction* menu : main->menuBar()->actions()) {
        if (menu->menu() == nullptr) continue;
        for (const QAction* action : menu->menu()->actions()) {
            if (action->shortcut().isEmpty()) continue;
            QString command = action->text();
            // The undo and redo commands carry the step's name; the list names the command alone.
            if (const QString name = action->property("commandName").toString(); !name.isEmpty())
                command = name;
            command.remove(QLatin1Char('&'));
            QStringList keys;
            for (const QKeySequence& key : action->shortcuts())
                keys << key.toString(QKeySequence::NativeText);
            shortcuts.emplace_back(command, keys.join(QStringLiteral(", ")));
        }
    }
    // The canvas's wheel, which no menu shows.
    shortcuts.emplace_back(HelpWindow::tr("Zoom about the pointer"), HelpWindow::tr("Ctrl+Wheel"));
    shortcuts.emplace_back(HelpWindow::tr("Scroll across"), HelpWindow::tr("Shift+Wheel"));
    return shortcuts;
}

QLabel* helpLine(const QString& text, int x, int y, int w, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(dialogRect(x, y, w, kLine));
    return label;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Hilfe"));
    setModal(true);
    const std::vector<QWidget*> controls = placeControls(this, kControls);
    const auto shortcuts = menuShortcuts(parent);
    int height = kKeysHeight;
    int width = kKeysWidth;
    if (!shortcuts.empty()) {
        int y = 5;
        helpLine(tr("Menu keys:"), kMenuColumn, y, kMenuCommandWidth + kMenuKeyWidth, this)
            ->setObjectName(QStringLiteral("menuKeys"));
        for (const auto& [command, key] : shortcuts) {
            y += kLine;
            helpLine(command, kMenuColumn, y, kMenuCommandWidth, this);
            helpLine(key, kMenuColumn + kMenuCommandWidth, y, kMenuKeyWidth, this);
        }
        width = kMenuColumn + kMenuCommandWidth + kMenuKeyWidth + 5;
        height = std::max(height, y + kLine + 5);
    }
    setFixedSize(dialogClientSize(width, height));
    auto* ok = static_cast<QPushButton*>(controls.front());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void HelpWindow::run(QWidget* parent) {
    HelpWindow dialog(parent);
    dialog.exec();
}

}  // namespace vun
