// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/propertywindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>

#include "dialogs/controls.h"

namespace vun {

PropertyWindow::PropertyWindow(DesignDocument& document, Prompts& prompts, const QString& title, int w, int h,
                               QWidget* owner)
    : ToolWindow(title, w, h, owner), m_document(document), m_prompts(prompts) {
    connect(&m_document, &DesignDocument::changed, this, [this](const DesignUpdate& update) {
        const QScopedValueRollback<bool> sparing(m_sparing, true);
        refreshFrom(update);
    });
    connect(&m_document, &DesignDocument::aboutToChange, this, &PropertyWindow::commitFields);
}

PropertyWindow::~PropertyWindow() {
    // The controls go after this object; a field that loses the focus as it goes applies nothing.
    disconnect(&m_document, nullptr, this, nullptr);
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void PropertyWindow::showAnotherObject(const std::function<void()>& refresh) {
    const QScopedValueRollback<bool> all(m_sparing, false);
    refresh();
}

void PropertyWindow::showText(QLineEdit* field, const QString& text) const {
    if (m_sparing && field->hasFocus()) return;
    field->setText(text);
}

void PropertyWindow::showText(TextField* field, const QString& text) const {
    if (m_sparing && field->hasFocus()) return;
    field->setFieldText(text);
}

void PropertyWindow::whenEdited(FieldEdit* field, const std::function<void()>& commit) {
    m_fields.push_back({field, commit});
    connect(field, &FieldEdit::focusLost, this, [this, field] {
        for (const EditedField& edited : m_fields)
            if (edited.field == field) commitField(edited);
        m_document.endMergeRun();
    });
}

void PropertyWindow::endsTypingRun(TextField* field) {
    connect(field, &TextField::focusLost, this, [this] { m_document.endMergeRun(); });
}

void PropertyWindow::commitFields() {
    if (m_entering) return;
    for (const EditedField& edited : m_fields) commitField(edited);
}

void PropertyWindow::commitField(const EditedField& edited) {
    // A field that the user did not change applies nothing, so leaving it changes nothing.
    if (!edited.field->isModified()) return;
    edited.field->setModified(false);
    edited.commit();
}

void PropertyWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    if (!event->spontaneous()) refreshFrom(DesignUpdate::of(kWholeDesign));
}

void PropertyWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        ToolWindow::keyPressEvent(event);
        return;
    }
    // Enter on a push button presses it, as in every dialog; elsewhere it is the window's Enter.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
        button->click();
    } else {
        const QScopedValueRollback<bool> entering(m_entering, true);
        enterPressed();
    }
    event->accept();
}

}  // namespace vun
