// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>

#include <QStringList>

#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace vun {

// A one-line field of a window template: its text centred, optionally taking only digit keys. It
// tells when it loses the keyboard focus, also to another window, which is when most fields apply.
class FieldEdit : public QLineEdit {
    Q_OBJECT

public:
    FieldEdit(bool digits_only, QWidget* parent);

signals:
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_digits_only;
};

// A field of a window that shows several objects: their value when they agree, else empty with
// the placeholder "(several)". Such a field that was not typed into leaves every object as it is.
void showShared(FieldEdit* field, const QStringList& texts);
bool leftAlone(const FieldEdit* field);
// The field's number, or nothing when it was left alone.
std::optional<int> typedNumber(const FieldEdit* field);

// A multi-line field: Enter starts a new line and the text scrolls. Only what the user types counts
// as an edit; a text that the window puts in does not.
class TextField : public QTextEdit {
    Q_OBJECT

public:
    TextField(bool centred, bool scroll_bar, QWidget* parent);

    // The text with its line breaks as '\n' and every character as typed.
    QString fieldText() const;
    // Shows `text` without announcing it as an edit.
    void setFieldText(const QString& text);
    // Takes every `c` out of the text without announcing it, keeping the cursor and the field's
    // own undo steps.
    void leaveOut(QChar c);

signals:
    void edited();
    void focusLost();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_setting = false;
};

// A push button that is shown pressed in while it is latched. Only the window latches it: a click
// runs its command and never toggles it.
class LatchButton : public QPushButton {
    Q_OBJECT

public:
    LatchButton(const QString& caption, QWidget* parent);

    void setLatched(bool latched) { setChecked(latched); }
    bool isLatched() const { return isChecked(); }

protected:
    void nextCheckState() override {}
};

}  // namespace vun
