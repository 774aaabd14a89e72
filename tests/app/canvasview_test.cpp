// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/canvasview.h"

#include <gtest/gtest.h>

#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "app/canvasfixture.h"
#include "app/canvaszoom.h"
#include "files/projectfile.h"

namespace vun::test {
namespace {

using CanvasViewTest = CanvasFixture;

TEST(CanvasZoom, BlocksAreWholeDevicePixelsOfOneSize) {
    const struct {
        int zoom;
        double dpr;
        int block;
    } cases[] = {{1, 1.0, 1}, {3, 1.0, 3}, {8, 1.0, 8}, {1, 2.0, 2}, {3, 1.5, 5}, {1, 1.25, 1}, {2, 1.25, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(zoomBlock(c.zoom, c.dpr), c.block) << c.zoom << " " << c.dpr;
        // Every widget point maps back to the canvas pixel whose block holds it.
        for (int p = 0; p < 20; ++p) {
            const double first = p * c.block / c.dpr;
            EXPECT_EQ(canvasPointAt(QPointF(first, first), c.block, c.dpr), QPoint(p, p));
            EXPECT_EQ(canvasPointAt(QPointF(first + 0.99 * c.block / c.dpr, 0), c.block, c.dpr).x(), p);
        }
    }
    QImage picture(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) picture.setPixel(x, y, qRgb(x * 80, y * 120, 7));
    EXPECT_EQ(zoomedPart(picture, picture.rect(), 4),
              picture.scaled(12, 8, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    EXPECT_EQ(zoomedPart(picture, QRect(1, 1, 2, 1), 2), picture.copy(1, 1, 2, 1).scaled(4, 2));
}

TEST_F(CanvasViewTest, ZoomStepsFromOneToEightAndIsRemembered) {
    start();
    for (int i = 0; i < 9; ++i) trigger("actionZoomIn");
    EXPECT_EQ(window().view()->zoom(), 8);
    trigger("actionZoomOut");
    EXPECT_EQ(window().view()->zoom(), 7);
    EXPECT_EQ(window().canvas()->size(), QSize(328 * 7, 248 * 7));
    restart();
    EXPECT_EQ(window().view()->zoom(), 7) << "the next run starts at the zoom left";
    trigger("actionActualSize");
    trigger("actionZoomOut");
    EXPECT_EQ(window().view()->zoom(), 1);
    EXPECT_EQ(window().canvas()->size(), QSize(328, 248));
}

TEST_F(CanvasViewTest, TheZoomedCanvasIsThePictureInBlocksWithoutSmoothing) {
    start(examplePage());
    window().view()->setZoom(3);
    const QImage shown = window().canvas()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage& picture = window().canvas()->picture();
    EXPECT_EQ(shown, picture.scaled(picture.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// A drag at zoom z through the points z·p gives the design that the drag at 1 × through p gives.
TEST_F(CanvasViewTest, ADragAtZoomThreeEqualsTheDragAtActualSize) {
    const auto drag = [this](int zoom) {
        start(examplePage());
        window().view()->setZoom(zoom);
        const ButtonRecord& b = design().buttons[1];
        const QPoint grab(b.pos_x + 4, b.pos_y + 4);
        QWidget* canvas = window().canvas();
        QTest::mousePress(canvas, Qt::LeftButton, {}, grab * zoom);
        for (const QPoint step : {QPoint(13, 7), QPoint(41, 22), QPoint(-9, 30)})
            QTest::mouseMove(canvas, (grab + step) * zoom);
        QTest::mouseRelease(canvas, Qt::LeftButton, {}, (grab + QPoint(-9, 30)) * zoom);
        QTest::mouseClick(canvas, Qt::RightButton, {}, QPoint(2, 2) * zoom);
        return projectFileText(design());
    };
    const std::string actual = drag(1);
    EXPECT_EQ(drag(3), actual);
    EXPECT_NE(actual, readBytes(dir.file("start.vun"))) << "the drag moved the button";
}

TEST_F(CanvasViewTest, CtrlWheelZoomsAboutThePointUnderTheMouse) {
    start();
    setUpDesign([](Design& d) {
        d.page.res_x = 1024;
        d.page.res_y = 1024;
    });
    QApplication::processEvents();
    CanvasView* view = window().view();
    QWidget* viewport = view->viewport();
    view->horizontalScrollBar()->setValue(150);
    view->verticalScrollBar()->setValue(90);
    const QPoint global = viewport->mapToGlobal(QPoint(201, 117));
    const auto underMouse = [&] {
        return window().canvas()->canvasPoint(QPointF(window().canvas()->mapFromGlobal(global)));
    };
    const QPoint before = underMouse();
    for (const int zoom : {2, 3, 2}) {
        const int notch = zoom > view->zoom() ? 120 : -120;
        QWheelEvent wheel(QPointF(viewport->mapFromGlobal(global)), QPointF(global), QPoint(),
                          QPoint(0, notch), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QApplication::processEvents();
        EXPECT_EQ(view->zoom(), zoom);
        EXPECT_EQ(underMouse(), before) << zoom;
    }
}

// The window grows and shrinks with the zoom about the pointer, and moves so that the point under
// it stays there; once it fills the screen, the scroll bars keep the point.
TEST_F(CanvasViewTest, CtrlWheelKeepsThePointUnderTheMouseWhileTheWindowGrowsAndShrinks) {
    start();
    window().move(300, 200);
    QApplication::processEvents();
    QWidget* viewport = window().view()->viewport();
    // A point that stays in reach at every zoom: at 3 × the window is nearly as tall as the screen.
    const QPoint global = viewport->mapToGlobal(QPoint(101, 97));
    const auto underMouse = [&] {
        return window().canvas()->canvasPoint(QPointF(window().canvas()->mapFromGlobal(global)));
    };
    const QPoint before = underMouse();
    for (const int zoom : {2, 3, 4, 3, 2, 1}) {
        const QPoint mouse = viewport->mapFromGlobal(global);
        const int notch = zoom > window().view()->zoom() ? 120 : -120;
        QWheelEvent wheel(QPointF(mouse), QPointF(global), QPoint(), QPoint(0, notch), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
        QApplication::processEvents();  // the window system tells of the window's new size
        ASSERT_EQ(window().view()->zoom(), zoom);
        EXPECT_EQ(underMouse(), before) << zoom;
        EXPECT_TRUE(window().screen()->availableGeometry().contains(window().frameGeometry())) << zoom;
    }
    EXPECT_EQ(window().size().width(), 328) << "back to the page's size";
}

TEST_F(CanvasViewTest, APageTallerThanTheScreenOpensInsideItWithScrollBars) {
    const std::string path = dir.file("tall.vun");
    setUpDesign([](Design& d) {
        d.page.res_x = 1024;
        d.page.res_y = 1024;
    });
    ASSERT_FALSE(document().save(path).has_value());
    start(path);
    const QRect area = window().screen()->availableGeometry();
    EXPECT_EQ(area.size(), QSize(1280, 800));
    EXPECT_TRUE(area.contains(window().frameGeometry())) << window().frameGeometry().height();
    EXPECT_TRUE(window().view()->verticalScrollBar()->isVisible());
    EXPECT_GT(window().view()->verticalScrollBar()->maximum(), 0);
    EXPECT_LE(window().width(), window().maximumWidth());
}

TEST_F(CanvasViewTest, ACursorMoveScrollsTheCurrentButtonIntoView) {
    start();
    setUpDesign([](Design& d) {
        d.page.res_x = 1024;
        d.page.res_y = 1024;
        insertButton(d, d.buttons[0]);
        d.buttons[1].pos_x = 900;
        d.buttons[1].pos_y = 950;
        d.cur_button = 1;
    });
    window().view()->setZoom(2);
    window().view()->horizontalScrollBar()->setValue(0);
    window().view()->verticalScrollBar()->setValue(0);
    window().canvas()->setFocus();
    QTest::keyClick(window().canvas(), Qt::Key_Left);
    const ButtonRecord& b = design().buttons[1];
    ASSERT_EQ(b.pos_x, 880);
    const QRect shown = window().canvas()->shownRect(
        QRect(b.pos_x + 4 - b.size_x / 2, b.pos_y + 4 - b.size_y / 2, b.size_x, b.size_y));
    const QRect visible = window().canvas()->visibleRegion().boundingRect();
    EXPECT_TRUE(visible.contains(shown)) << visible.x() << "," << visible.y();
}

}  // namespace
}  // namespace vun::test
