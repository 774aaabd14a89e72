// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QDialog>

class QSpinBox;

namespace vun {

// The modal question of Scale Page…: the new page width and height, each within the page sizes
// that the panel takes.
class ScalePageDialog : public QDialog {
    Q_OBJECT

public:
    ScalePageDialog(QWidget* parent, int width, int height);

    int pageWidth() const;
    int pageHeight() const;

private:
    QSpinBox* m_width;
    QSpinBox* m_height;
};

}  // namespace vun
