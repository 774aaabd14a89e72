// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

// The yardstick for the designer's start-up as a whole process: a bare QApplication with one
// empty QWidget of the designer's window size (or WIDTH HEIGHT given), shown, painted once, and
// the program ends, as `vun-design --quit-after-first-paint` does. Time both with /usr/bin/time.
#include <QApplication>
#include <QMetaObject>
#include <QWidget>

#include <cstdlib>

namespace {

// Ends the program once the widget has been painted and flushed.
class QuitAfterPaint : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QuitAfterPaint widget;
    widget.resize(argc > 2 ? std::atoi(argv[1]) : 328, argc > 2 ? std::atoi(argv[2]) : 296);
    widget.show();
    return QApplication::exec();
}
