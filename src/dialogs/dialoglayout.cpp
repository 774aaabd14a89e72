// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/dialoglayout.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextOption>
#include <QWidget>

#include <cmath>

#include "dialogs/controls.h"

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

bool isPushButton(ControlKind kind) {
    return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton ||
           kind == ControlKind::LatchButton;
}

// Room that a check box's mark and its spacing take from its caption, in pixels.
int checkBoxMargin() {
    const QStyle* style = QApplication::style();
    return style->pixelMetric(QStyle::PM_IndicatorWidth) +
           style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing) + kButtonMargin;
}

// Whether every line of every push button and check box caption fits its control.
bool captionsFit(const QFont& font, std::span<const ControlSpec> controls) {
    const QFontMetrics metrics(font);
    for (const ControlSpec& c : controls) {
        int margin = kButtonMargin;
        if (c.kind == ControlKind::CheckBox) {
            margin = checkBoxMargin();
        } else if (!isPushButton(c.kind)) {
            continue;
        }
        const QRect r = dialogRect(c.x, c.y, c.w, c.h);
        for (const QString& line : QString::fromUtf8(c.caption).split(QLatin1Char('\n')))
            if (metrics.horizontalAdvance(line) + margin > r.width()) return false;
    }
    return true;
}

QLabel* templateLabel(const QString& caption, Qt::Alignment alignment, bool framed, QWidget* parent) {
    auto* label = new QLabel(caption, parent);
    label->setAlignment(alignment);
    if (framed) {
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setLineWidth(1);
    }
    label->setFocusPolicy(Qt::NoFocus);
    return label;
}

QPushButton* templateButton(const ControlSpec& c, const QString& caption, QWidget* parent) {
    QPushButton* button = c.kind == ControlKind::LatchButton ? new LatchButton(caption, parent)
                                                             : new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(c.kind == ControlKind::DefaultPushButton);
    return button;
}

QWidget* createControl(const ControlSpec& c, QWidget* client) {
    const QString caption = QString::fromUtf8(c.caption);
    switch (c.kind) {
        case ControlKind::Text: {
            QWidget* text = new TemplateText(caption, client);
            text->setFocusPolicy(Qt::NoFocus);
            return text;
        }
        case ControlKind::Label:
            return templateLabel(caption, Qt::AlignCenter, true, client);
        case ControlKind::LeftLabel:
            return templateLabel(caption, Qt::AlignLeft | Qt::AlignTop, false, client);
        case ControlKind::VersionLabel:
            return templateLabel(caption, Qt::AlignLeft | Qt::AlignVCenter, true, client);
        case ControlKind::Edit:
        case ControlKind::DigitsEdit:
            return new FieldEdit(c.kind == ControlKind::DigitsEdit, client);
        case ControlKind::TextField:
            return new TextField(true, false, client);
        case ControlKind::PathField:
            return new TextField(false, true, client);
        case ControlKind::CheckBox:
            return new QCheckBox(caption, client);
        case ControlKind::ImageButton: {
            auto* button = new QPushButton(client);
            button->setAutoDefault(false);
            return button;
        }
        case ControlKind::PushButton:
        case ControlKind::DefaultPushButton:
        case ControlKind::LatchButton:
            break;
    }
    return templateButton(c, caption, client);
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

QString controlName(const ControlSpec& control) {
    if (control.name != nullptr) return QString::fromUtf8(control.name);
    return QStringLiteral("c%1").arg(control.id);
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

void setToolTips(QWidget* window, const char* context, std::span<const ControlTip> tips) {
    for (const ControlTip& t : tips)
        if (QWidget* control = findControl<QWidget>(window, t.id))
            control->setToolTip(QCoreApplication::translate(context, t.tip));
}

std::vector<QWidget*> placeControls(QWidget* client, std::span<const ControlSpec> controls) {
    client->setFont(dialogFont(controls));
    std::vector<QWidget*> placed;
    QWidget* previous = nullptr;
    for (const ControlSpec& c : controls) {
        QWidget* widget = createControl(c, client);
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
