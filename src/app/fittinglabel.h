// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QLabel>
#include <QStringList>

namespace vun {

// A status bar label that never cuts its text short: of its forms, longest first, it shows the
// first that fits its width, and asks for the room of the shortest.
class FittingLabel : public QLabel {
    Q_OBJECT

public:
    explicit FittingLabel(QWidget* parent);

    void setForms(const QStringList& forms);
    const QStringList& forms() const { return m_forms; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int textWidth(const QString& text) const;
    void choose();

    QStringList m_forms;
};

}  // namespace vun
