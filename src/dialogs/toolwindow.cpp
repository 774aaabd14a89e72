// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/toolwindow.h"

#include "dialogs/dialoglayout.h"

namespace vun {

ToolWindow::ToolWindow(const QString& title, int w, int h, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(title);
    setModal(false);
    setFixedSize(dialogClientSize(w, h));
    setSizeGripEnabled(false);
}

}  // namespace vun
