#include "dialogs/helpwindow.h"

#include <QPushButton>

#include <array>

#include "dialogs/dialoglayout.h"

namespace vun {

namespace {

constexpr int kOk = 1;

constexpr std::array kControls = {
    ControlSpec{kOk, ControlKind::DefaultPushButton, "OK", 65, 90, 50, 14},
    ControlSpec{0, ControlKind::Text, "Button move:\t\tCursorkeys", 10, 5, 170, 10, "text1"},
    ControlSpec{0, ControlKind::Text, "Button change size:\tShift + Cursorkeys", 10, 15, 170, 10, "text2"},
    ControlSpec{0, ControlKind::Text, "Button delete:\t\tEntf.", 10, 30, 165, 10, "text3"},
    ControlSpec{0, ControlKind::Text, "Get Button Style/Size:\tG", 10, 50, 165, 10, "text4"},
    ControlSpec{0, ControlKind::Text, "Change Button Style:\tS", 10, 60, 165, 10, "text5"},
    ControlSpec{0, ControlKind::Text, "Change Button Size:\tW", 10, 70, 165, 10, "text6"},
};

}  // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QDialog(parent,
              Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
    setWindowTitle(QStringLiteral("Hilfe"));
    setModal(true);
    setFixedSize(dialogClientSize(187, 111));
    const std::vector<QWidget*> controls = placeControls(this, kControls);
    auto* ok = static_cast<QPushButton*>(controls.front());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
}

void HelpWindow::run(QWidget* parent) {
    HelpWindow dialog(parent);
    dialog.exec();
}

}  // namespace vun
