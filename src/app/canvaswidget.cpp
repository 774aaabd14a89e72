// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/canvaswidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

#include "app/canvaszoom.h"

#include "render/objectgeometry.h"
#include "render/pagepainter.h"

namespace vun {

CanvasWidget::CanvasWidget(DesignDocument& document, CanvasTool& tool, QWidget* parent)
    : QWidget(parent), m_document(document), m_tool(tool), m_surface(0, 0) {
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitPage();
    connect(&m_document, &DesignDocument::changed, this, &CanvasWidget::onChanged);
    connect(&m_tool, &CanvasTool::overlayChanged, this, &CanvasWidget::onOverlayChanged);
    updateSnapTolerance();
}

const QImage& CanvasWidget::picture() {
    refresh();
    return m_surface.image();
}

// The picture is drawn again where the design changed, and only that part of the widget repaints.
void CanvasWidget::refresh() {
    if (m_drawn_ahead) settleDrawnAhead();
    const PageUpdate drawn = m_damage.bringUpToDate(m_document.design(), m_surface);
    if (drawn.whole) {
        update();
        return;
    }
    for (const CanvasRect& a : drawn.areas)
        update(shownRect(QRect(static_cast<int>(a.l), static_cast<int>(a.t), static_cast<int>(a.r - a.l),
                               static_cast<int>(a.b - a.t))));
}

void CanvasWidget::drawAhead(const Design& design) {
    const CanvasSize size = canvasSize(design);
    if (m_surface.width() != size.width || m_surface.height() != size.height)
        m_surface.resize(size.width, size.height);
    m_damage.redrawAll(design, m_surface);
    m_drawn_ahead = true;
}

// The picture is the document's once its size is; what differs is drawn again as after any change.
void CanvasWidget::settleDrawnAhead() {
    m_drawn_ahead = false;
    const CanvasSize size = canvasSize(m_document.design());
    if (m_surface.width() != size.width || m_surface.height() != size.height) {
        m_surface.resize(size.width, size.height);
        m_damage.forget();
    }
    m_damage.bringUpToDate(m_document.design(), m_surface);
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
    if (m_drawn_ahead) settleDrawnAhead();
    if (!m_damage.holdsPicture()) {
        m_damage.redrawAll(m_document.design(), m_surface);
        if (event->rect() != rect()) update();
    }
    QPainter painter(this);
    const double dpr = devicePixelRatioF();
    const int b = block();
    const QImage& picture = m_surface.image();
    // Only the exposed part is blown up, in whole blocks drawn pixel for pixel on the device.
    for (const QRect& exposed : event->region()) {
        // At one device pixel a canvas pixel, the picture is shown as it stands.
        if (b == 1 && dpr == 1.0) {
            painter.drawImage(exposed.topLeft(), picture, exposed);
            continue;
        }
        const QRect part = canvasRectUnder(exposed, b, dpr, picture.rect());
        if (part.isEmpty()) continue;
        QImage shown = zoomedPart(picture, part, b);
        shown.setDevicePixelRatio(dpr);
        painter.drawImage(QPointF(part.left() * b / dpr, part.top() * b / dpr), shown);
    }
    paintMarks(painter);
    paintOverlay(painter);
}

namespace {

// Editor colours, outside the panel's 64 colours so that nobody takes them for part of the page.
const QColor kBandColor(0x00, 0x60, 0xC0);
const QColor kGuideColor(0xF0, 0x30, 0xA0);

}  // namespace

QRegion CanvasWidget::overlayRegion() const {
    QRegion region;
    const auto canvasPart = [this](const CanvasRect& c) {
        return shownRect(QRect(QPoint(static_cast<int>(c.l), static_cast<int>(c.t)),
                               QPoint(static_cast<int>(c.r) - 1, static_cast<int>(c.b) - 1)));
    };
    if (const std::optional<PageRect> band = m_tool.band()) {
        const QRect r = canvasPart(canvasRect(*band));
        // The outline only: the four edges, each a canvas pixel wide.
        region += QRect(r.left(), r.top(), r.width(), block()) |
                  QRect(r.left(), r.bottom() - block(), r.width(), block() + 1);
        region += QRect(r.left(), r.top(), block(), r.height()) |
                  QRect(r.right() - block(), r.top(), block() + 1, r.height());
    }
    const Design& d = m_document.design();
    for (const GuideLine& g : m_tool.guides()) {
        const std::int64_t at = g.at;
        region += canvasPart(canvasRect(g.axis == Axis::Horizontal
                                            ? PageRect{at, 0, at, std::int64_t{d.page.res_y} - 1}
                                            : PageRect{0, at, std::int64_t{d.page.res_x} - 1, at}));
    }
    return region;
}

void CanvasWidget::paintOverlay(QPainter& painter) const {
    const std::optional<PageRect> band = m_tool.band();
    const std::vector<GuideLine> guides = m_tool.guides();
    if (!band && guides.empty()) return;
    const double half = block() / devicePixelRatioF() / 2;
    // The centre of canvas pixel `at` along one axis, in widget coordinates.
    const auto centre = [&](std::int64_t at) {
        return static_cast<double>(at) * block() / devicePixelRatioF() + half;
    };
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (band) {
        QPen pen(kBandColor, 0, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const CanvasRect c = canvasRect(*band);
        painter.drawRect(
            QRectF(QPointF(centre(c.l), centre(c.t)), QPointF(centre(c.r - 1), centre(c.b - 1))));
    }
    const Design& d = m_document.design();
    painter.setPen(QPen(kGuideColor, 0));
    for (const GuideLine& g : guides) {
        const double at = centre(std::int64_t{g.at} + kPageOffset);
        const double from = centre(kPageOffset);
        if (g.axis == Axis::Horizontal) {
            painter.drawLine(QPointF(at, from),
                             QPointF(at, centre(std::int64_t{d.page.res_y} + kPageOffset - 1)));
        } else {
            painter.drawLine(QPointF(from, at),
                             QPointF(centre(std::int64_t{d.page.res_x} + kPageOffset - 1), at));
        }
    }
}

void CanvasWidget::onOverlayChanged() {
    const QRegion now = overlayRegion();
    update(m_overlay | now);
    m_overlay = now;
}

void CanvasWidget::updateSnapTolerance() {
    m_tool.setSnapTolerance(static_cast<int>(4 * devicePixelRatioF() / block()));
}

void CanvasWidget::setMarkedObjects(std::vector<int> buttons, std::vector<int> bargraphs) {
    if (buttons == m_marked_buttons && bargraphs == m_marked_bargraphs) return;
    m_marked_buttons = std::move(buttons);
    m_marked_bargraphs = std::move(bargraphs);
    update();
}

// The marks lie 2 canvas pixels outside each object's rectangle, held to the page and its frame.
void CanvasWidget::paintMarks(QPainter& painter) {
    const Design& d = m_document.design();
    const QColor color(kMarkColor & 0xFF, (kMarkColor >> 8) & 0xFF, (kMarkColor >> 16) & 0xFF);
    const QRect canvas = m_surface.image().rect();
    auto mark = [&](int x, int y, int w, int h) {
        const CanvasRect r = outerRect(x, y, w, h);
        const auto at = [](std::int64_t v) {
            return static_cast<int>(std::clamp<std::int64_t>(v, -8, kSnapSize * 2));
        };
        const QRect inner(QPoint(at(r.l), at(r.t)), QPoint(at(r.r) - 1, at(r.b) - 1));
        const QRect outer = inner.adjusted(-kMarkWidth, -kMarkWidth, kMarkWidth, kMarkWidth);
        for (const QRect& band : {QRect(outer.left(), outer.top(), outer.width(), kMarkWidth),
                                  QRect(outer.left(), inner.bottom() + 1, outer.width(), kMarkWidth),
                                  QRect(outer.left(), inner.top(), kMarkWidth, inner.height()),
                                  QRect(inner.right() + 1, inner.top(), kMarkWidth, inner.height())}) {
            const QRect shown = band.intersected(canvas);
            if (!shown.isEmpty()) painter.fillRect(shownRect(shown), color);
        }
    };
    for (const int s : m_marked_buttons) {
        if (!isButtonSlot(d, s)) continue;
        const ButtonRecord& b = d.buttons[static_cast<std::size_t>(s)];
        mark(b.pos_x, b.pos_y, b.size_x, b.size_y);
    }
    for (const int s : m_marked_bargraphs) {
        if (!isBargraphSlot(d, s)) continue;
        const BargraphRecord& g = d.bargraphs[static_cast<std::size_t>(s)];
        mark(g.pos_x, g.pos_y, g.size_x, g.size_y);
    }
}
void CanvasWidget::setZoom(int zoom) {
    zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    if (zoom == m_zoom) return;
    m_zoom = zoom;
    fitPage();
    updateSnapTolerance();
    update();
}

int CanvasWidget::block() const {
    return zoomBlock(m_zoom, devicePixelRatioF());
}

QPoint CanvasWidget::canvasPoint(const QPointF& position) const {
    return canvasPointAt(position, block(), devicePixelRatioF());
}

QRect CanvasWidget::shownRect(const QRect& canvas) const {
    return zoomedRect(canvas, block(), devicePixelRatioF());
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = canvasPoint(event->position());
    bool consumed = false;
    if (event->button() == Qt::LeftButton) {
        consumed = carryOut(m_tool.pressLeft(at.x(), at.y(), event->modifiers() & Qt::ShiftModifier));
    } else if (event->button() == Qt::RightButton) {
        consumed = carryOut(m_tool.pressRight(at.x(), at.y()));
    }
    setFocus(Qt::MouseFocusReason);
    if (!consumed) QWidget::mousePressEvent(event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = canvasPoint(event->position());
    emit pointerMoved(at.x() - kPageOffset, at.y() - kPageOffset);
    if (!carryOut(m_tool.moveMouse(at.x(), at.y()))) QWidget::mouseMoveEvent(event);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        carryOut(m_tool.releaseLeft());
    } else if (event->button() == Qt::RightButton) {
        carryOut(m_tool.releaseRight());
    }
    QWidget::mouseReleaseEvent(event);
}

namespace {

// The canvas command of a key, if it is one. Letters with Ctrl, Alt or Meta held belong to the
// menus (Ctrl+S saves), not to the canvas.
EditKey editKeyOf(const QKeyEvent& event) {
    const bool with_command = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event.key()) {
        case Qt::Key_Left:
            return EditKey::Left;
        case Qt::Key_Right:
            return EditKey::Right;
        case Qt::Key_Up:
            return EditKey::Up;
        case Qt::Key_Down:
            return EditKey::Down;
        case Qt::Key_Delete:
            return EditKey::Delete;
        case Qt::Key_Escape:
            return EditKey::Escape;
        case Qt::Key_ssharp:
        case Qt::Key_Question:
        case Qt::Key_F1:
            return EditKey::Help;
        case Qt::Key_G:
            return with_command ? EditKey::Other : EditKey::G;
        case Qt::Key_S:
            return with_command ? EditKey::Other : EditKey::S;
        case Qt::Key_W:
            return with_command ? EditKey::Other : EditKey::W;
        default:
            return EditKey::Other;
    }
}

}  // namespace

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    const EditKey key = editKeyOf(*event);
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    if (carryOut(m_tool.pressKey(key, shift))) return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit closeRequested();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CanvasWidget::carryOut(const EditResult& result) {
    emit windowsRequested(result);
    return result.consumed;
}

void CanvasWidget::onChanged(const DesignUpdate& update) {
    if (update.what & DesignChange::PageSize) fitPage();
    refresh();
    // A mark may stand outside what the change drew again.
    if (!m_marked_buttons.empty() || !m_marked_bargraphs.empty()) QWidget::update();
}

void CanvasWidget::fitPage() {
    const CanvasSize size = canvasSize(m_document.design());
    const double dpr = devicePixelRatioF();
    const QSize shown(zoomedLength(size.width, block(), dpr), zoomedLength(size.height, block(), dpr));
    if (shown == this->size() && m_surface.width() == size.width && m_surface.height() == size.height) return;
    if (m_surface.width() != size.width || m_surface.height() != size.height) {
        m_surface.resize(size.width, size.height);
        m_damage.forget();
    }
    setFixedSize(shown);
}

}  // namespace vun
