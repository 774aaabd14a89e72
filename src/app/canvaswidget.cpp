#include "app/canvaswidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "render/pagepainter.h"

namespace vun {

CanvasWidget::CanvasWidget(DesignDocument& document, QWidget* parent)
    : QWidget(parent), m_document(document), m_surface(0, 0) {
    setObjectName(QStringLiteral("canvas"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    fitPage();
    connect(&m_document, &DesignDocument::changed, this, &CanvasWidget::onChanged);
}

const QImage& CanvasWidget::picture() {
    if (m_stale) {
        redrawPage(m_document.design(), m_surface);
        m_stale = false;
    }
    return m_surface.image();
}

void CanvasWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, picture());
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit pointerMoved(at.x() - kCanvasBorder, at.y() - kCanvasBorder);
    QWidget::mouseMoveEvent(event);
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit closeRequested();
            return;
        case Qt::Key_Escape:
            // Escape never closes the canvas window.
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void CanvasWidget::onChanged(DesignChanges what) {
    if (what & DesignChange::PageSize) fitPage();
    m_stale = true;
    update();
}

void CanvasWidget::fitPage() {
    const CanvasSize size = canvasSize(m_document.design());
    if (QSize(size.width, size.height) == this->size() && m_surface.width() == size.width &&
        m_surface.height() == size.height)
        return;
    m_surface.resize(size.width, size.height);
    m_stale = true;
    setFixedSize(size.width, size.height);
    emit resized();
}

}  // namespace vun
