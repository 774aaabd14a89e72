// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDialog>

namespace vun {

// The window "Hilfe" that lists the keys of the canvas; it lives only while it is shown.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    // Shows the help window modally over `parent` until the user closes it.
    static void run(QWidget* parent);
};

}  // namespace vun
