#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QSettings>

#include <cstdlib>
#include <memory>

#include "app/canvasview.h"
#include "app/canvaswidget.h"
#include "app/canvaswindow.h"
#include "benchdesign.h"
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

// One drag step: a mouse move on the canvas up to the finished canvas image, or, with `zoom`, up
// to the canvas painted on the screen at that zoom.
void dragSteps(benchmark::State& state, const std::string& path, std::optional<int> zoom = std::nullopt) {
    vun::QtPrompts prompts;
    vun::DesignDocument document;
    vun::CanvasWindow window(document, prompts, benchSettings());
    window.start(path);
    vun::CanvasWidget* canvas = window.canvas();
    const int z = zoom.value_or(1);
    window.view()->setZoom(z);
    const vun::ButtonRecord& button = document.design().buttons[1];
    window.view()->ensureVisible((button.pos_x + 4) * z, (button.pos_y + 4) * z, 200, 200);
    QCoreApplication::processEvents();
    const QPoint grab = QPoint(button.pos_x + 4, button.pos_y + 4) * z;
    sendMouse(canvas, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    if (document.design().drag_button != 1) std::abort();
    // Two grid steps back and forth, so that every step moves the button.
    const int distance = 2 * document.design().page.grid_x * z;
    const int start_x = button.pos_x;
    sendMouse(canvas, QEvent::MouseMove, grab + QPoint(distance, 0), Qt::LeftButton);
    if (button.pos_x == start_x) std::abort();
    int step = 0;
    for (auto _ : state) {
        const QPoint at = grab + QPoint((2 - step++ % 2) * distance, 0);
        if (zoom) {
            PaintWatch watch(canvas);
            sendMouse(canvas, QEvent::MouseMove, at, Qt::LeftButton);
            watch.wait();
        } else {
            sendMouse(canvas, QEvent::MouseMove, at, Qt::LeftButton);
            benchmark::DoNotOptimize(canvas->picture().constBits());
        }
    }

    sendMouse(canvas, QEvent::MouseButtonRelease, grab, Qt::NoButton);
}

void BM_DragStepTypicalPage(benchmark::State& state) {
    auto design = vun::bench::makeDesign(30, 5, 320, 240);
    dragSteps(state, projectFile(*design, "vun-bench-typical.vun"));
}
BENCHMARK(BM_DragStepTypicalPage)->Unit(benchmark::kMillisecond);

void BM_DragStepFullPage(benchmark::State& state) {
    dragSteps(state, projectFile(*fullPage(), "vun-bench-full.vun"));
}
BENCHMARK(BM_DragStepFullPage)->Unit(benchmark::kMillisecond);

// The same step up to the painted screen image, at 1 ×, 4 × and 8 ×.
void BM_DragStepFullPageShown(benchmark::State& state) {
    dragSteps(state, projectFile(*fullPage(), "vun-bench-full.vun"), static_cast<int>(state.range(0)));
}
BENCHMARK(BM_DragStepFullPageShown)->ArgName("zoom")->Arg(1)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace

// The designer's windows run on the offscreen platform, without a display.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
