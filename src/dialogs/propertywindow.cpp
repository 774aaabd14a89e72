#include "dialogs/propertywindow.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>

#include "dialogs/controls.h"

namespace vun {

namespace {

constexpr DesignChanges kEverything = DesignChange::Objects | DesignChange::Selection | DesignChange::Page |
                                      DesignChange::PageSize | DesignChange::Loaded |
                                      DesignChange::CurrentButton;

}  // namespace

PropertyWindow::PropertyWindow(DesignDocument& document, Prompts& prompts, const QString& title, int w, int h,
                               QWidget* owner)
    : ToolWindow(title, w, h, owner), m_document(document), m_prompts(prompts) {
    connect(&m_document, &DesignDocument::changed, this, [this](DesignChanges what) {
        if (!m_changing) refreshFrom(what);
    });
}

PropertyWindow::~PropertyWindow() {
    // The controls go after this object; a field that loses the focus as it goes applies nothing.
    disconnect(&m_document, nullptr, this, nullptr);
    for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void PropertyWindow::change(DesignChanges what, const std::function<Touched(Design&)>& change) {
    const QScopedValueRollback<bool> own(m_changing, true);
    m_document.change(what, change);
}

EditResult PropertyWindow::apply(const std::function<EditResult(Design&, StyleClipboard&)>& rule) {
    const QScopedValueRollback<bool> own(m_changing, true);
    return m_document.apply(rule);
}

std::optional<ColorRef> PropertyWindow::chooseColor(ColorRef initial) {
    const QScopedValueRollback<bool> own(m_changing, true);
    return m_document.chooseColor(m_prompts, this, initial);
}

void PropertyWindow::whenFocusLost(FieldEdit* field, const std::function<void()>& handler) {
    connect(field, &FieldEdit::focusLost, this, handler);
}

void PropertyWindow::whenFocusLost(TextField* field, const std::function<void()>& handler) {
    connect(field, &TextField::focusLost, this, handler);
}

void PropertyWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    if (!event->spontaneous()) refreshFrom(kEverything);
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
        enterPressed();
    }
    event->accept();
}

}  // namespace vun
