// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/fittinglabel.h"

#include <QFontMetrics>

namespace vun {

FittingLabel::FittingLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void FittingLabel::setForms(const QStringList& forms) {
    if (forms == m_forms) return;
    m_forms = forms;
    updateGeometry();
    choose();
}

int FittingLabel::textWidth(const QString& text) const {
    const QMargins m = contentsMargins();
    return fontMetrics().horizontalAdvance(text) + 2 * margin() + m.left() + m.right() + 2 * indent();
}

QSize FittingLabel::minimumSizeHint() const {
    const QSize base = QLabel::minimumSizeHint();
    if (m_forms.isEmpty()) return QSize(0, base.height());
    return QSize(textWidth(m_forms.constLast()), base.height());
}

QSize FittingLabel::sizeHint() const {
    const QSize base = QLabel::sizeHint();
    if (m_forms.isEmpty()) return QSize(0, base.height());
    return QSize(textWidth(m_forms.constFirst()), base.height());
}

void FittingLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    choose();
}

void FittingLabel::choose() {
    for (const QString& form : m_forms) {
        if (textWidth(form) <= width() || &form == &m_forms.constLast()) {
            if (text() != form) setText(form);
            return;
        }
    }
    setText(QString());
}

}  // namespace vun
