// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/controls.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "dialogs/fieldvalues.h"

namespace vun {

namespace {

// A context menu of the field itself keeps the field's edit going; every other way of losing the
// keyboard focus ends it.
bool endsTheEdit(const QFocusEvent& event) {
    return event.reason() != Qt::PopupFocusReason;
}

}  // namespace

FieldEdit::FieldEdit(bool digits_only, QWidget* parent) : QLineEdit(parent), m_digits_only(digits_only) {
    setAlignment(Qt::AlignCenter);
    // A paste may bring line breaks and other control characters: the field makes them one line at
    // once, so it never shows what it would not store.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
        const QString line = oneLineText(text);
        if (line == text) return;
        const int cursor = std::max(0, cursorPosition() - static_cast<int>(text.size() - line.size()));
        setText(line);
        setModified(true);
        setCursorPosition(std::min(cursor, static_cast<int>(line.size())));
    });
}

void FieldEdit::keyPressEvent(QKeyEvent* event) {
    // Only typed characters are filtered: editing keys, shortcuts and pasting stay as they are.
    const QString typed = event->text();
    const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (m_digits_only && !command && !typed.isEmpty() && typed.at(0).isPrint()) {
        for (const QChar c : typed) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
                event->accept();
                return;
            }
        }
    }
    QLineEdit::keyPressEvent(event);
}

void FieldEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (endsTheEdit(*event)) emit focusLost();
}

TextField::TextField(bool centred, bool scroll_bar, QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    if (centred) {
        QTextOption option = document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        document()->setDefaultTextOption(option);
    }
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!m_setting) emit edited();
    });
}

QString TextField::fieldText() const {
    // The raw text keeps no-break spaces, which the plain text would turn into blanks.
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

void TextField::setFieldText(const QString& text) {
    m_setting = true;
    setPlainText(text);
    m_setting = false;
}

void TextField::leaveOut(QChar c) {
    m_setting = true;
    QTextCursor found = document()->find(QString(c));
    while (!found.isNull()) {
        found.removeSelectedText();
        found = document()->find(QString(c), found);
    }
    m_setting = false;
}

void TextField::focusOutEvent(QFocusEvent* event) {
    QTextEdit::focusOutEvent(event);
    if (endsTheEdit(*event)) emit focusLost();
}

LatchButton::LatchButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setCheckable(true);
}

void showShared(FieldEdit* field, const QStringList& texts) {
    const bool shared = texts.count(texts.value(0)) == texts.size();
    field->setPlaceholderText(shared ? QString() : FieldEdit::tr("(several)"));
    if (!shared) field->setText(QString());
}

bool leftAlone(const FieldEdit* field) {
    return field->text().isEmpty() && !field->placeholderText().isEmpty();
}

std::optional<int> typedNumber(const FieldEdit* field) {
    if (leftAlone(field)) return std::nullopt;
    return fieldNumber(field->text());
}

}  // namespace vun
