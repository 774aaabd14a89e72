// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSettings>

#include <cstdlib>
#include <functional>
#include <memory>

#include "app/canvasview.h"
#include "app/canvaswidget.h"
#include "app/canvaswindow.h"
#include "benchdesign.h"
#include "document/previewrunner.h"
#include "document/selectionsteps.h"
#include "files/projectfile.h"

namespace {

using vun::Design;

// Waits until `widget` has been painted once.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    void wait() {
        while (!m_painted) QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    // Waits for the next paint from now on.
    void reset() { m_painted = false; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) m_painted = true;
        return false;
    }

private:
    bool m_painted = false;
};

std::unique_ptr<Design> fullPage() {
    auto design = vun::bench::makeDesign(299, 299, 1024, 1024);
    design->page.grid_x = 2;
    design->page.grid_y = 2;
    return design;
}

// A project file of `design` in the temporary folder, written once.
std::string projectFile(const Design& design, const char* name) {
    const std::string path = QDir::temp().filePath(QString::fromLatin1(name)).toStdString();
    if (vun::writeProjectFile(design, path)) std::abort();
    return path;
}

// What the designer remembers, kept apart from the user's own settings.
QSettings& benchSettings() {
    static QSettings settings(QDir::temp().filePath(QStringLiteral("vun-bench-settings.ini")),
                              QSettings::IniFormat);
    return settings;
}

// The designer from its window's construction to the first painted canvas.
void startDesigner(benchmark::State& state, const std::optional<std::string>& path) {
    vun::QtPrompts prompts;
    for (auto _ : state) {
        vun::DesignDocument document;
        vun::CanvasWindow window(document, prompts, benchSettings());
        PaintWatch watch(window.canvas());
        window.start(path);
        watch.wait();
    }
}

void BM_StartEmptyDesign(benchmark::State& state) {
    startDesigner(state, std::nullopt);
}
BENCHMARK(BM_StartEmptyDesign)->Unit(benchmark::kMillisecond);

void BM_StartFullDesign(benchmark::State& state) {
    startDesigner(state, projectFile(*fullPage(), "vun-bench-full.vun"));
}
BENCHMARK(BM_StartFullDesign)->Unit(benchmark::kMillisecond);

// The yardstick: one empty widget shown and painted.
void BM_StartBareWidget(benchmark::State& state) {
    for (auto _ : state) {
        QWidget widget;
        PaintWatch watch(&widget);
        widget.resize(328, 248);
        widget.show();
        watch.wait();
    }
}
BENCHMARK(BM_StartBareWidget)->Unit(benchmark::kMillisecond);

void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Posts a mouse event to `widget`, to be delivered by the event loop.
void postMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QCoreApplication::postEvent(
        widget,
        new QMouseEvent(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier));
}

// How a drag step is timed: from the mouse move sent to the canvas up to the finished canvas
// image, or as the user has it, from the move handed to the event loop up to the canvas painted
// and flushed to the screen with the status bar (the window repaints in the same pass of the
// loop that paints the canvas, so the step ends when the loop has painted it).
enum class Delivery { Direct, EventLoop };

// Drag steps of button 1 at zoom `zoom`, two grid steps back and forth, so that every step moves it;
// with `everything` selected first, every object of the page moves with it.
void dragSteps(benchmark::State& state, const std::string& path, Delivery delivery, int zoom = 1,
               bool everything = false) {
    vun::QtPrompts prompts;
    vun::DesignDocument document;
    vun::CanvasWindow window(document, prompts, benchSettings());
    window.start(path);
    vun::CanvasWidget* canvas = window.canvas();
    PaintWatch watch(canvas);
    watch.wait();
    if (everything) vun::selectEverything(document);
    window.view()->setZoom(zoom);
    const vun::ButtonRecord& button = document.design().buttons[1];
    window.view()->ensureVisible((button.pos_x + 4) * zoom, (button.pos_y + 4) * zoom, 200, 200);
    QCoreApplication::processEvents();
    auto mouse = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        if (delivery == Delivery::Direct) {
            sendMouse(canvas, type, at, buttons);
        } else {
            postMouse(canvas, type, at, buttons);
            QCoreApplication::processEvents();
        }
    };
    const QPoint grab = QPoint(button.pos_x + 4, button.pos_y + 4) * zoom;
    mouse(QEvent::MouseButtonPress, grab, Qt::LeftButton);
    if (document.design().drag_button != 1) std::abort();
    const int distance = 2 * document.design().page.grid_x * zoom;
    const int start_x = button.pos_x;
    int step = 0;
    for (auto _ : state) {
        const QPoint at = grab + QPoint((1 + step++ % 2) * distance, 0);
        if (delivery == Delivery::Direct) {
            sendMouse(canvas, QEvent::MouseMove, at, Qt::LeftButton);
            benchmark::DoNotOptimize(canvas->picture().constBits());
        } else {
            watch.reset();
            postMouse(canvas, QEvent::MouseMove, at, Qt::LeftButton);
            watch.wait();
        }
    }
    if (button.pos_x == start_x) std::abort();
    mouse(QEvent::MouseButtonRelease, grab, Qt::NoButton);
}

void BM_DragStepTypicalPage(benchmark::State& state) {
    auto design = vun::bench::makeDesign(30, 5, 320, 240);
    dragSteps(state, projectFile(*design, "vun-bench-typical.vun"), Delivery::Direct);
}
BENCHMARK(BM_DragStepTypicalPage)->Unit(benchmark::kMillisecond);

void BM_DragStepFullPage(benchmark::State& state) {
    dragSteps(state, projectFile(*fullPage(), "vun-bench-full.vun"), Delivery::Direct);
}
BENCHMARK(BM_DragStepFullPage)->Unit(benchmark::kMillisecond);

void BM_DragStepEventLoopTypicalPage(benchmark::State& state) {
    auto design = vun::bench::makeDesign(30, 5, 320, 240);
    dragSteps(state, projectFile(*design, "vun-bench-typical.vun"), Delivery::EventLoop);
}
BENCHMARK(BM_DragStepEventLoopTypicalPage)->Unit(benchmark::kMillisecond);

void BM_DragStepEventLoopFullPage(benchmark::State& state) {
    dragSteps(state, projectFile(*fullPage(), "vun-bench-full.vun"), Delivery::EventLoop);
}
BENCHMARK(BM_DragStepEventLoopFullPage)->Unit(benchmark::kMillisecond);

// The same step through the event loop up to the painted screen image, at 1 ×, 4 × and 8 ×.
void BM_DragStepFullPageShown(benchmark::State& state) {
    dragSteps(state, projectFile(*fullPage(), "vun-bench-full.vun"), Delivery::EventLoop,
              static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DragStepFullPageShown)->ArgName("zoom")->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// A drag step of all 598 objects of the full page at once, from the event to the painted canvas.
void BM_DragStepWholeSelectionFullPage(benchmark::State& state) {
    dragSteps(state, projectFile(*fullPage(), "vun-bench-full.vun"), Delivery::Direct, 1, true);
}
BENCHMARK(BM_DragStepWholeSelectionFullPage)->Unit(benchmark::kMillisecond);

// One Arrange step on all 598 objects of the full page up to the painted canvas; the undo that
// brings the page back for the next one is not timed.
void arrangeSteps(benchmark::State& state, const std::function<void(vun::DesignDocument&)>& step) {
    vun::QtPrompts prompts;
    vun::DesignDocument document;
    vun::CanvasWindow window(document, prompts, benchSettings());
    window.start(projectFile(*fullPage(), "vun-bench-full.vun"));
    PaintWatch watch(window.canvas());
    watch.wait();
    vun::selectEverything(document);
    for (auto _ : state) {
        step(document);
        benchmark::DoNotOptimize(window.canvas()->picture().constBits());
        state.PauseTiming();
        if (document.undoStack().count() != 1) std::abort();
        document.undo();
        document.undoStack().clear();
        window.canvas()->picture();
        state.ResumeTiming();
    }
}

void BM_AlignLeftFullSelection(benchmark::State& state) {
    arrangeSteps(state, [](vun::DesignDocument& d) { vun::alignObjects(d, vun::AlignEdge::Left); });
}
BENCHMARK(BM_AlignLeftFullSelection)->Unit(benchmark::kMillisecond);

void BM_DistributeFullSelection(benchmark::State& state) {
    arrangeSteps(state, [](vun::DesignDocument& d) { vun::distributeObjects(d, vun::Axis::Vertical); });
}
BENCHMARK(BM_DistributeFullSelection)->Unit(benchmark::kMillisecond);

void BM_SameSizeFullSelection(benchmark::State& state) {
    arrangeSteps(state, [](vun::DesignDocument& d) { vun::matchObjectSize(d, vun::Extent::Size); });
}
BENCHMARK(BM_SameSizeFullSelection)->Unit(benchmark::kMillisecond);

// Copy of the full page's 299 buttons and their paste onto an empty page, through the system
// clipboard, up to the painted canvas of the page pasted on.
void BM_CopyPaste299Buttons(benchmark::State& state) {
    vun::QtPrompts prompts;
    vun::DesignDocument from;
    vun::CanvasWindow source(from, prompts, benchSettings());
    auto buttons = vun::bench::makeDesign(299, 0, 1024, 1024);
    source.start(projectFile(*buttons, "vun-bench-buttons.vun"));
    vun::selectEverything(from);
    vun::DesignDocument to;
    vun::CanvasWindow target(to, prompts, benchSettings());
    target.start(projectFile(*vun::bench::makeDesign(0, 0, 1024, 1024), "vun-bench-empty.vun"));
    PaintWatch watch(target.canvas());
    watch.wait();
    QAction* copy = source.findChild<QAction*>(QStringLiteral("actionCopy"));
    QAction* paste = target.findChild<QAction*>(QStringLiteral("actionPaste"));
    for (auto _ : state) {
        copy->trigger();
        paste->trigger();
        benchmark::DoNotOptimize(target.canvas()->picture().constBits());
        state.PauseTiming();
        if (to.design().lastbutton != 300) std::abort();
        to.undo();
        to.undoStack().clear();
        target.canvas()->picture();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CopyPaste299Buttons)->Unit(benchmark::kMillisecond);

// What a design change costs the designer's thread in the panel preview: the full page (each
// button with a key of its own, so that it builds) copied and handed to the preview's thread,
// which builds it meanwhile, each newer build stopping the older one.
void BM_PreviewAskFullPage(benchmark::State& state) {
    auto design = fullPage();
    for (const int slot : vun::usedButtonSlots(*design))
        design->buttons[static_cast<std::size_t>(slot)].key = slot;
    vun::PreviewRunner runner;
    for (auto _ : state) {
        vun::PreviewStep step;
        step.design = std::make_shared<const Design>(*design);
        step.page_name = "start";
        benchmark::DoNotOptimize(runner.ask(std::move(step)));
    }
    runner.finish();
}
BENCHMARK(BM_PreviewAskFullPage)->Unit(benchmark::kMicrosecond);

}  // namespace
