// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/selectionwindow.h"

#include <QPushButton>

#include <array>

#include "dialogs/dialoglayout.h"

namespace vun {

namespace {

constexpr std::array kControls = {
    ControlSpec{static_cast<int>(SelectCommand::Button), ControlKind::PushButton, "Button", 5, 5, 60, 15},
    ControlSpec{static_cast<int>(SelectCommand::Bargraph), ControlKind::PushButton, "Bargraph", 5, 21, 60,
                15},
    ControlSpec{static_cast<int>(SelectCommand::Settings), ControlKind::PushButton, "Settings", 5, 40, 60,
                15},
    ControlSpec{static_cast<int>(SelectCommand::Store), ControlKind::PushButton, "Store", 5, 56, 30, 20},
    ControlSpec{static_cast<int>(SelectCommand::Load), ControlKind::PushButton, "Load", 35, 56, 30, 20},
};

}  // namespace

SelectionWindow::SelectionWindow(QWidget* owner) : ToolWindow(QStringLiteral("Auswahl"), 72, 81, owner) {
    const std::vector<QWidget*> buttons = placeControls(this, kControls);
    for (std::size_t i = 0; i < kControls.size(); ++i) {
        const auto which = static_cast<SelectCommand>(kControls[i].id);
        connect(static_cast<QPushButton*>(buttons[i]), &QPushButton::clicked, this,
                [this, which] { emit command(which); });
    }
}

}  // namespace vun
