// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QWidget>

class QToolButton;

namespace vun {

class FittingLabel;

// The status bar's word that another program changed the open page's file, with the two answers:
// Reload takes the file as it is now, Keep Mine keeps the design over it. It stays until one is
// chosen or the file is again the one the design knows.
class DiskChangeBar : public QWidget {
    Q_OBJECT

public:
    explicit DiskChangeBar(QWidget* parent);

    // Tells that the page file `file_name` was changed on disk.
    void tell(const QString& file_name);
    QToolButton* reloadButton() const { return m_reload; }
    QToolButton* keepMineButton() const { return m_keep; }

signals:
    void reloadChosen();
    void keepMineChosen();

private:
    FittingLabel* m_text = nullptr;
    QToolButton* m_reload = nullptr;
    QToolButton* m_keep = nullptr;
};

}  // namespace vun
