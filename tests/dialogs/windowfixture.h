// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "app/canvasfixture.h"
#include "dialogs/controls.h"
#include "dialogs/dialoglayout.h"

namespace vun::test {

// The designer with one of its property windows open, and the ways a user works its controls.
class WindowFixture : public CanvasFixture {
protected:
    // Starts the designer and opens the window that `opener` opens and `getter` gives.
    template <typename Window>
    Window* startWith(void (CanvasWindow::*opener)(), Window* (CanvasWindow::*getter)() const) {
        start();
        (window().*opener)();
        Window* opened = (window().*getter)();
        EXPECT_NE(opened, nullptr);
        activate(opened);
        return opened;
    }

    // Makes `w`'s window the active one, as a user's click into it does.
    static void activate(QWidget* w) {
        w->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w->window()));
        // The application learns of the new active window from the events that follow.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), w->window());
    }

    template <typename Control = QWidget>
    static Control* find(const QWidget* window, int id) {
        Control* control = findControl<Control>(window, id);
        EXPECT_NE(control, nullptr) << "c" << id;
        return control;
    }

    static void click(const QWidget* window, int id) {
        QTest::mouseClick(find<QPushButton>(window, id), Qt::LeftButton);
    }

    // Types `text` key by key; characters beyond ASCII come as the keys of a keyboard that has them.
    static void typeKeys(QWidget* widget, const QString& text) {
        for (const QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(widget, c.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
            }
        }
    }

    // Types `text` into field `id` in place of what it holds, leaving the keyboard focus in it.
    static FieldEdit* type(const QWidget* window, int id, const QString& text) {
        auto* field = find<FieldEdit>(window, id);
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(field, Qt::Key_Delete);
        } else {
            typeKeys(field, text);
        }
        return field;
    }

    // Types `text` into field `id` and leaves the field with Tab, which applies it.
    static void enter(const QWidget* window, int id, const QString& text) {
        QTest::keyClick(type(window, id, text), Qt::Key_Tab);
    }

    static void pressEnter(const QWidget* window, int field_id) {
        QTest::keyClick(find<QWidget>(window, field_id), Qt::Key_Return);
    }

    static QString text(const QWidget* window, int id) {
        if (auto* field = findControl<QLineEdit>(window, id)) return field->text();
        if (auto* label = findControl<QLabel>(window, id)) return label->text();
        ADD_FAILURE() << "no field or label c" << id;
        return {};
    }

    static bool latched(const QWidget* window, int id) { return find<LatchButton>(window, id)->isLatched(); }

    const ButtonRecord& button(int slot) const { return design().buttons[static_cast<std::size_t>(slot)]; }
    const BargraphRecord& bargraph(int slot) const {
        return design().bargraphs[static_cast<std::size_t>(slot)];
    }

    // Selects a button or a bargraph as a click on the canvas does.
    void selectButton(int slot) {
        document().changeEditingState([slot](EditingState& s) { s.cur_button = slot; });
    }
    void selectBargraph(int slot) {
        document().changeEditingState([slot](EditingState& s) { s.cur_bargraph = slot; });
    }

    // As after a save: no unsaved change.
    void markSaved() { document().undoStack().setClean(); }

    // Changes the design from outside the window, as a load would.
    void editElsewhere(const std::function<void(Design&)>& change) { setUpDesign(change); }
};

}  // namespace vun::test
