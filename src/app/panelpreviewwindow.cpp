// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/panelpreviewwindow.h"

#include <QAction>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "app/canvaszoom.h"
#include "app/previewpicture.h"
#include "document/designdocument.h"
#include "render/pagepainter.h"
#include "render/textcodec.h"

namespace vun {

namespace {

// A design edit shows in the preview after this long, so a drag redraws it a few times a second.
constexpr int kRefreshMilliseconds = 250;
// A step that takes longer than this says that it runs, over the last page that finished.
constexpr int kWaitingMilliseconds = 400;
// The range of the value and memory fields: wider than any bargraph, so its clamping can be tried.
constexpr int kFieldRange = 99999;
// A row label shows this many average characters at most; the rest of a name is in its tooltip.
constexpr int kLabelCharacters = 24;

QString scriptMessage(const ScriptError& error) {
    return QObject::tr("Script stopped: %1").arg(fromWindows1252(error.message()));
}

// The bargraphs and saved buttons that the controls show, as one text that changes when they do.
std::string controlsKey(const Design& design) {
    std::string key;
    for (const int r : usedBargraphSlots(design)) {
        const BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(r)];
        key += g.name + '\n' + std::to_string(g.min) + ' ' + std::to_string(g.max) + '\n';
    }
    for (const int r : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(r)];
        if (savesState(b)) key += std::to_string(b.key) + ' ' + b.name + '\n';
    }
    return key;
}

// A row label that keeps the window narrow: a long name ends in "…", and its tooltip holds it whole.
QLabel* rowLabel(const QString& text) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    const QFontMetrics metrics(label->font());
    const QString shown =
        metrics.elidedText(text, Qt::ElideRight, metrics.averageCharWidth() * kLabelCharacters);
    label->setText(shown);
    if (shown != text) label->setToolTip(text);
    return label;
}

void clearForm(QFormLayout* form) {
    while (form->rowCount() > 0) form->removeRow(0);
}

void showValue(QSpinBox* field, int value) {
    const QSignalBlocker block(field);
    field->setValue(value);
}

}  // namespace

PanelPreviewWindow::PanelPreviewWindow(DesignDocument& document, QWidget* parent)
    : QWidget(parent, Qt::Window), m_document(document) {
    setWindowTitle(tr("Panel preview"));
    m_refresh = new QTimer(this);
    m_refresh->setSingleShot(true);
    m_refresh->setInterval(kRefreshMilliseconds);
    connect(m_refresh, &QTimer::timeout, this, &PanelPreviewWindow::rebuild);
    m_waiting = new QTimer(this);
    m_waiting->setSingleShot(true);
    m_waiting->setInterval(kWaitingMilliseconds);
    connect(m_waiting, &QTimer::timeout, this, &PanelPreviewWindow::showWaiting);
    connect(&m_document, &DesignDocument::changed, this, &PanelPreviewWindow::scheduleRefresh);
    connect(&m_runner, &PreviewRunner::stepDone, this, &PanelPreviewWindow::showStep);

    m_picture = new PreviewPicture;
    connect(m_picture, &PreviewPicture::tapped, this, &PanelPreviewWindow::tapAt);
    connect(m_picture, &PreviewPicture::extentChanged, this, &PanelPreviewWindow::fitToScreen);
    // The window is placed before the page's scripts have run: it takes the page's room at once.
    const CanvasSize extent = canvasSize(m_document.design());
    m_picture->reserve(QSize(extent.width, extent.height));
    m_zoom = new QLabel;
    connect(m_picture, &PreviewPicture::zoomChanged, this,
            [this](int zoom) { m_zoom->setText(tr("%1 %").arg(zoom * 100)); });
    m_zoom->setText(tr("%1 %").arg(100));
    auto zoomButton = [this](const QString& text, const QString& tip, const QList<QKeySequence>& keys,
                             int step) {
        auto* action = new QAction(text, this);
        action->setToolTip(tip);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, step] { setZoom(zoom() + step); });
        addAction(action);
        auto* button = new QToolButton;
        button->setDefaultAction(action);
        return button;
    };
    auto* zoom_out = zoomButton(QStringLiteral("−"), tr("Zoom out"), zoomOutKeys(), -1);
    auto* zoom_in = zoomButton(QStringLiteral("+"), tr("Zoom in"), zoomInKeys(), 1);
    auto* actual = new QAction(this);
    actual->setShortcut(actualSizeKey());
    connect(actual, &QAction::triggered, this, [this] { setZoom(kMinZoom); });
    addAction(actual);

    m_status = new QLabel;
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A message never widens the window: what does not fit its width is in its tooltip.
    m_status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* note = new QLabel(
        tr("A tap switches a button as a latching host program does: the first tap of a key runs its on "
           "routine, the next its off routine. A button that saves its state starts from its memory cell."));
    note->setWordWrap(true);

    auto* values = new QGroupBox(tr("Bargraph values"));
    m_values = new QFormLayout(values);
    auto* cells = new QGroupBox(tr("Memory cells of saved buttons"));
    m_cells = new QFormLayout(cells);
    auto* power = new QPushButton(tr("Power cycle"));
    power->setToolTip(
        tr("Build the page again with the memory kept, as when the panel is switched off and on"));
    connect(power, &QPushButton::clicked, this, &PanelPreviewWindow::powerCycle);
    auto* reset = new QPushButton(tr("Reset"));
    reset->setToolTip(tr("Every memory cell to 0, then build the page again"));
    connect(reset, &QPushButton::clicked, this, &PanelPreviewWindow::resetMemory);

    m_side = new QWidget;
    auto* side_layout = new QVBoxLayout(m_side);
    side_layout->addWidget(values);
    side_layout->addWidget(cells);
    auto* commands = new QHBoxLayout;
    commands->addWidget(power);
    commands->addWidget(reset);
    side_layout->addLayout(commands);
    side_layout->addWidget(note);
    side_layout->addStretch();
    // Many bargraphs or saved buttons scroll, instead of making the window taller than the screen.
    m_side_view = new QScrollArea;
    m_side_view->setWidget(m_side);
    m_side_view->setWidgetResizable(true);
    m_side_view->setFrameShape(QFrame::NoFrame);
    m_side_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* zoom_row = new QHBoxLayout;
    zoom_row->addWidget(zoom_out);
    zoom_row->addWidget(m_zoom);
    zoom_row->addWidget(zoom_in);
    zoom_row->addStretch();
    auto* page = new QVBoxLayout;
    page->addWidget(m_picture, 1);
    page->addLayout(zoom_row);
    page->addWidget(m_status);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(page, 1);
    layout->addWidget(m_side_view);
    rebuild();
}

PanelPreviewWindow::~PanelPreviewWindow() = default;

QImage PanelPreviewWindow::picture() const {
    return m_state.picture;
}

QString PanelPreviewWindow::statusText() const {
    return m_status->text();
}

int PanelPreviewWindow::zoom() const {
    return m_picture->zoom();
}

void PanelPreviewWindow::setZoom(int zoom) {
    m_picture->setZoom(zoom);
}

void PanelPreviewWindow::scheduleRefresh() {
    m_stale = true;
    if (!m_refresh->isActive()) m_refresh->start();
}

void PanelPreviewWindow::refreshNow() {
    m_refresh->stop();
    rebuild();
}

void PanelPreviewWindow::finishRuns() {
    m_runner.finish();
}

void PanelPreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_stale) rebuild();
    fitToScreen();
}

void PanelPreviewWindow::ask(PreviewStep step) {
    m_asked = m_runner.ask(std::move(step));
    if (!m_waiting->isActive()) m_waiting->start();
}

// The scripts of the design as it stands, with the memory and the values set so far.
void PanelPreviewWindow::rebuild() {
    m_stale = false;
    const Design& design = m_document.design();
    const std::string path = design.project_path == "*.vun" ? std::string() : design.project_path;
    PreviewStep step;
    step.kind = PreviewStep::Kind::Build;
    step.design = std::make_shared<const Design>(design);
    step.page_name = previewPageName(path);
    step.values = m_set_values;
    ask(std::move(step));
    rebuildControls();
}

void PanelPreviewWindow::rebuildControls() {
    const Design& design = m_document.design();
    const std::string key = controlsKey(design);
    if (key == m_controls_key) return;
    m_controls_key = key;
    clearForm(m_values);
    clearForm(m_cells);
    m_value_fields.clear();
    m_cell_fields.clear();
    for (const int r : usedBargraphSlots(design)) {
        const BargraphRecord& g = design.bargraphs[static_cast<std::size_t>(r)];
        if (m_value_fields.count(g.name) > 0) continue;
        auto* field = new QSpinBox;
        field->setRange(-kFieldRange, kFieldRange);
        auto* slider = new QSlider(Qt::Horizontal);
        slider->setRange(std::min(g.min, g.max), std::max(g.min, g.max));
        auto* row = new QHBoxLayout;
        row->addWidget(field);
        row->addWidget(slider, 1);
        const std::string name = g.name;
        connect(field, &QSpinBox::valueChanged, this, [this, name, slider](int v) {
            const QSignalBlocker block(slider);
            slider->setValue(v);
            setBargraphValue(name, v);
        });
        connect(slider, &QSlider::valueChanged, field, &QSpinBox::setValue);
        m_values->addRow(rowLabel(fromWindows1252(g.name)), row);
        m_value_fields[name] = ValueControls{field, slider};
    }
    for (const int r : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(r)];
        const int cell = stateCell(b.key);
        if (!savesState(b) || m_cell_fields.count(cell) > 0) continue;
        auto* field = new QSpinBox;
        field->setRange(-kFieldRange, kFieldRange);
        connect(field, &QSpinBox::valueChanged, this, [this, cell](int v) {
            PreviewStep step;
            step.kind = PreviewStep::Kind::SetMemory;
            step.cell = cell;
            step.value = v;
            ask(std::move(step));
        });
        m_cells->addRow(rowLabel(tr("%1 (key %2, %3)").arg(cell).arg(b.key).arg(fromWindows1252(b.name))),
                        field);
        m_cell_fields[cell] = field;
    }
    // The controls scroll up and down only: their column is as wide as they are, with room for
    // the scroll bar.
    m_values->activate();
    m_cells->activate();
    m_side->layout()->activate();
    m_side_view->setMinimumWidth(m_side->sizeHint().width() +
                                 m_side_view->verticalScrollBar()->sizeHint().width());
    showValues();
}

void PanelPreviewWindow::showStep(const PreviewState& state) {
    m_state = state;
    m_picture->setPicture(state.picture);
    // A memory cell typed in runs nothing: the message of the last run stays.
    if (state.error || state.step.kind != PreviewStep::Kind::SetMemory) {
        const QString text = state.error ? scriptMessage(*state.error) : doneText(state);
        m_status->setText(text);
        m_status->setToolTip(state.error ? text : QString());
    }
    // The fields follow only the newest step, so that one being moved does not jump back.
    if (state.serial == m_asked) showValues();
    if (!m_runner.busy()) m_waiting->stop();
}

// The memory cells and the bargraph variables as the last finished step left them.
void PanelPreviewWindow::showValues() {
    for (const auto& [cell, field] : m_cell_fields) showValue(field, memoryCell(cell));
    for (const auto& [name, controls] : m_value_fields) {
        const auto found = m_state.values.find(name);
        const bool number = found != m_state.values.end();
        controls.field->setEnabled(number);
        controls.slider->setEnabled(number);
        if (!number) continue;
        showValue(controls.field, found->second);
        const QSignalBlocker block(controls.slider);
        controls.slider->setValue(found->second);
    }
}

QString PanelPreviewWindow::doneText(const PreviewState& state) const {
    const PreviewStep& step = state.step;
    switch (step.kind) {
        case PreviewStep::Kind::Build:
        case PreviewStep::Kind::SetMemory:
            break;
        case PreviewStep::Kind::PowerCycle:
            return tr("Power cycled: the page built again with the memory kept.");
        case PreviewStep::Kind::Reset:
            return tr("Memory reset to 0 and the page built again.");
        case PreviewStep::Kind::SetValue:
            return tr("%1 = %2").arg(fromWindows1252(step.name)).arg(step.value);
        case PreviewStep::Kind::Tap: {
            const TapResult& tap = state.tap;
            if (!tap.key) return tr("(%1, %2): no touch area").arg(step.x).arg(step.y);
            if (tap.routine.empty())
                return tr("(%1, %2): key %3, which has no routine").arg(step.x).arg(step.y).arg(*tap.key);
            return tr("(%1, %2): key %3 %4")
                .arg(step.x)
                .arg(step.y)
                .arg(*tap.key)
                .arg(state.tapped_on ? tr("on") : tr("off"));
        }
    }
    return tr("Page built.");
}

void PanelPreviewWindow::showWaiting() {
    if (m_runner.busy()) m_status->setText(tr("Running the page's scripts…"));
}

void PanelPreviewWindow::fitToScreen() {
    const QScreen* s = screen();
    if (s == nullptr || !isVisible()) return;
    // The picture's new size reaches the window's size hint once the layouts are worked out anew.
    layout()->activate();
    const QRect area = s->availableGeometry();
    // The frame that the window system adds stays inside the available area too.
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize size = sizeHint().expandedTo(minimumSizeHint()).boundedTo(area.size() - frame);
    resize(size);
    const QRect outer(frameGeometry().topLeft(), size + frame);
    const QPoint inside(
        std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() - outer.width() + 1)),
        std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() - outer.height() + 1)));
    // A window that lies inside stays where the window system put it.
    if (inside != outer.topLeft()) move(inside);
}

void PanelPreviewWindow::tapAt(int x, int y) {
    PreviewStep step;
    step.kind = PreviewStep::Kind::Tap;
    step.x = x;
    step.y = y;
    ask(std::move(step));
}

void PanelPreviewWindow::powerCycle() {
    m_set_values.clear();
    PreviewStep step;
    step.kind = PreviewStep::Kind::PowerCycle;
    ask(std::move(step));
}

void PanelPreviewWindow::resetMemory() {
    m_set_values.clear();
    PreviewStep step;
    step.kind = PreviewStep::Kind::Reset;
    ask(std::move(step));
}

void PanelPreviewWindow::setBargraphValue(const std::string& name, int value) {
    m_set_values[name] = value;
    PreviewStep step;
    step.kind = PreviewStep::Kind::SetValue;
    step.name = name;
    step.value = value;
    ask(std::move(step));
}

int PanelPreviewWindow::memoryCell(int cell) const {
    const auto found = m_state.saved_cells.find(cell);
    return found == m_state.saved_cells.end() ? 0 : found->second;
}

}  // namespace vun
