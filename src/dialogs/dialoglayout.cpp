#include "dialogs/dialoglayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPushButton>
#include <QTextOption>
#include <QWidget>

#include <cmath>

namespace vun {

namespace {

constexpr double kLargestPointSize = 8.0;
constexpr double kSmallestPointSize = 6.0;
// Room that a push button's frame takes from its caption, in pixels.
constexpr int kButtonMargin = 6;
// Tab stops of static texts lie every eight average characters.
constexpr int kTabStopCharacters = 8;

int toPixels(int units, double scale) {
    return static_cast<int>(std::lround(units * scale));
}

// Static text that shows its tabs as tab stops, as the window templates lay them out.
class TemplateText : public QWidget {
public:
    TemplateText(const QString& text, QWidget* parent) : QWidget(parent), m_text(text) {}
    QString text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QTextOption option(Qt::AlignLeft | Qt::AlignTop);
        option.setTabStopDistance(kTabStopCharacters * fontMetrics().averageCharWidth());
        option.setWrapMode(QTextOption::NoWrap);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRectF(rect()), m_text, option);
    }

private:
    QString m_text;
};

bool captionsFit(const QFont& font, std::span<const ControlSpec> controls) {
    const QFontMetrics metrics(font);
    for (const ControlSpec& c : controls) {
        if (c.kind == ControlKind::Text) continue;
        const QRect r = dialogRect(c.x, c.y, c.w, c.h);
        if (metrics.horizontalAdvance(QString::fromUtf8(c.caption)) + kButtonMargin > r.width()) return false;
    }
    return true;
}

}  // namespace

QRect dialogRect(int x, int y, int w, int h) {
    const int left = toPixels(x, kUnitX);
    const int top = toPixels(y, kUnitY);
    return QRect(QPoint(left, top), QPoint(toPixels(x + w, kUnitX) - 1, toPixels(y + h, kUnitY) - 1));
}

QSize dialogClientSize(int w, int h) {
    return QSize(toPixels(w, kUnitX), toPixels(h, kUnitY));
}

QString controlName(const ControlSpec& spec) {
    if (spec.name != nullptr) return QString::fromUtf8(spec.name);
    return QStringLiteral("c%1").arg(spec.id);
}

QFont dialogFont(std::span<const ControlSpec> controls) {
    QFont font = QApplication::font();
    font.setStyleHint(QFont::SansSerif);
    for (double size = kLargestPointSize; size >= kSmallestPointSize; size -= 0.5) {
        font.setPointSizeF(size);
        if (captionsFit(font, controls)) break;
    }
    return font;
}

std::vector<QWidget*> placeControls(QWidget* client, std::span<const ControlSpec> controls) {
    client->setFont(dialogFont(controls));
    std::vector<QWidget*> placed;
    QWidget* previous = nullptr;
    for (const ControlSpec& c : controls) {
        const QString caption = QString::fromUtf8(c.caption);
        QWidget* widget = nullptr;
        if (c.kind == ControlKind::Text) {
            widget = new TemplateText(caption, client);
            widget->setFocusPolicy(Qt::NoFocus);
        } else {
            auto* button = new QPushButton(caption, client);
            button->setAutoDefault(false);
            button->setDefault(c.kind == ControlKind::DefaultPushButton);
            widget = button;
        }
        widget->setObjectName(controlName(c));
        widget->setGeometry(dialogRect(c.x, c.y, c.w, c.h));
        if (previous != nullptr && widget->focusPolicy() != Qt::NoFocus)
            QWidget::setTabOrder(previous, widget);
        if (widget->focusPolicy() != Qt::NoFocus) previous = widget;
        placed.push_back(widget);
    }
    return placed;
}

}  // namespace vun
