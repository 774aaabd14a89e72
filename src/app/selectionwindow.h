// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "dialogs/toolwindow.h"

namespace vun {

// The commands of the selection window, by the ids of its buttons.
enum class SelectCommand { Button = 1073, Bargraph = 1078, Settings = 1074, Store = 1075, Load = 1077 };

// The selection window "Auswahl": opens the property windows, stores and loads the project.
class SelectionWindow : public ToolWindow {
    Q_OBJECT

public:
    explicit SelectionWindow(QWidget* owner);

signals:
    void command(vun::SelectCommand which);
};

}  // namespace vun
