// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDialog>

class QCloseEvent;

namespace vun {

// A small modeless window beside the canvas: it stays above the canvas window that owns it, has
// the fixed client size of its template, and its close box and Escape only hide it.
class ToolWindow : public QDialog {
    Q_OBJECT

public:
    // A window titled `title` with a client area of `w` × `h` dialog units, owned by `owner`.
    ToolWindow(const QString& title, int w, int h, QWidget* owner);
};

}  // namespace vun
