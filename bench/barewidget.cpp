// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

// The yardstick for the designer's start-up as a whole process: a bare QApplication with one
// empty QWidget of the designer's window size (or WIDTH HEIGHT given), shown, painted once, and
// the program ends, as `vun-design --quit-after-first-paint` does. With --text first it paints one
// line of text in the application's font, so that the yardstick sets up fonts as the designer
// does. Time both with /usr/bin/time.
#include <QApplication>
#include <QMetaObject>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <cstring>

namespace {

// Ends the program once the widget has been painted and flushed.
class QuitAfterPaint : public QWidget {
public:
    explicit QuitAfterPaint(bool text) : m_text(text) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (m_text) QPainter(this).drawText(10, 20, QStringLiteral("VUN-Design"));
        QMetaObject::invokeMethod(
            qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }

private:
    bool m_text;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const bool text = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    const int size_at = text ? 2 : 1;
    QuitAfterPaint widget(text);
    const bool sized = argc > size_at + 1;
    widget.resize(sized ? std::atoi(argv[size_at]) : 328, sized ? std::atoi(argv[size_at + 1]) : 296);
    widget.show();
    return QApplication::exec();
}
