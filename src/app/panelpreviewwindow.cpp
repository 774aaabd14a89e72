// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/panelpreviewwindow.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "document/designdocument.h"
#include "preview/panelpreview.h"
#include "render/panelscreen.h"
#include "render/textcodec.h"

namespace vun {

namespace {

// A design edit shows in the preview after this long, so a drag redraws it a few times a second.
constexpr int kRefreshMilliseconds = 250;
// The range of the value and memory fields: wider than any bargraph, so its clamping can be tried.
constexpr int kFieldRange = 99999;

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
    connect(&m_document, &DesignDocument::changed, this, &PanelPreviewWindow::scheduleRefresh);

    m_picture = new QLabel;
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_picture->setCursor(Qt::PointingHandCursor);
    m_picture->installEventFilter(this);
    m_status = new QLabel;
    m_status->setWordWrap(true);
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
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

    auto* side = new QVBoxLayout;
    side->addWidget(values);
    side->addWidget(cells);
    auto* commands = new QHBoxLayout;
    commands->addWidget(power);
    commands->addWidget(reset);
    side->addLayout(commands);
    side->addWidget(note);
    side->addStretch();
    auto* page = new QVBoxLayout;
    page->addWidget(m_picture);
    page->addWidget(m_status);
    page->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(page, 1);
    layout->addLayout(side);
    rebuild();
}

PanelPreviewWindow::~PanelPreviewWindow() = default;

QImage PanelPreviewWindow::picture() const {
    return m_screen ? m_screen->picture() : QImage();
}

QString PanelPreviewWindow::statusText() const {
    return m_status->text();
}

void PanelPreviewWindow::scheduleRefresh() {
    m_stale = true;
    if (!m_refresh->isActive()) m_refresh->start();
}

void PanelPreviewWindow::refreshNow() {
    m_refresh->stop();
    rebuild();
}

void PanelPreviewWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (m_stale) rebuild();
}

// The scripts of the design as it stands, with the memory and the values set so far.
void PanelPreviewWindow::rebuild() {
    m_stale = false;
    if (m_preview && m_preview->machine()) m_memory = m_preview->machine()->memoryCells();
    const Design& design = m_document.design();
    m_preview.reset();
    m_screen = std::make_unique<PanelScreen>(design);
    const std::string path = design.project_path == "*.vun" ? std::string() : design.project_path;
    m_preview = std::make_unique<PanelPreview>(design, previewPageName(path), *m_screen);
    for (const auto& [cell, value] : m_memory) m_preview->setMemory(cell, value);
    std::optional<ScriptError> error = m_preview->powerCycle();
    for (const auto& [name, value] : m_set_values) {
        if (error) break;
        if (m_preview->machine()->variable(name)) error = m_preview->setValue(name, value);
    }
    rebuildControls();
    report(error, tr("Page built."));
}

void PanelPreviewWindow::rebuildControls() {
    const Design& design = m_document.design();
    const std::string key = controlsKey(design);
    if (key == m_controls_key) return showState();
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
        m_values->addRow(fromWindows1252(g.name), row);
        m_value_fields[name] = ValueControls{field, slider};
    }
    for (const int r : usedButtonSlots(design)) {
        const ButtonRecord& b = design.buttons[static_cast<std::size_t>(r)];
        const int cell = stateCell(b.key);
        if (!savesState(b) || m_cell_fields.count(cell) > 0) continue;
        auto* field = new QSpinBox;
        field->setRange(-kFieldRange, kFieldRange);
        connect(field, &QSpinBox::valueChanged, this, [this, cell](int v) {
            if (m_preview) m_preview->setMemory(cell, v);
        });
        m_cells->addRow(tr("%1 (key %2, %3)").arg(cell).arg(b.key).arg(fromWindows1252(b.name)), field);
        m_cell_fields[cell] = field;
    }
    showState();
}

// The picture, the memory cells and the bargraph variables as the machine holds them.
void PanelPreviewWindow::showState() {
    const QImage image = picture();
    m_picture->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    m_picture->setFixedSize(image.size());
    const ScriptMachine* machine = m_preview ? m_preview->machine() : nullptr;
    if (machine == nullptr) return;
    for (const auto& [cell, field] : m_cell_fields) showValue(field, machine->memory(cell));
    for (const auto& [name, controls] : m_value_fields) {
        const ScriptValue* v = machine->variable(name);
        const bool number = v != nullptr && !v->is_text;
        controls.field->setEnabled(number);
        controls.slider->setEnabled(number);
        if (!number) continue;
        showValue(controls.field, v->number);
        const QSignalBlocker block(controls.slider);
        controls.slider->setValue(v->number);
    }
}

void PanelPreviewWindow::report(const std::optional<ScriptError>& error, const QString& done) {
    m_status->setText(error ? scriptMessage(*error) : done);
    showState();
}

void PanelPreviewWindow::tapAt(int x, int y) {
    if (!m_preview) return;
    const TapResult result = m_preview->tap(x, y);
    QString done;
    if (!result.key) {
        done = tr("(%1, %2): no touch area").arg(x).arg(y);
    } else if (result.routine.empty()) {
        done = tr("(%1, %2): key %3, which has no routine").arg(x).arg(y).arg(*result.key);
    } else {
        done = tr("(%1, %2): key %3 %4")
                   .arg(x)
                   .arg(y)
                   .arg(*result.key)
                   .arg(m_preview->isOn(*result.key) ? tr("on") : tr("off"));
    }
    report(result.error, done);
}

void PanelPreviewWindow::powerCycle() {
    if (!m_preview) return;
    m_set_values.clear();
    report(m_preview->powerCycle(), tr("Power cycled: the page built again with the memory kept."));
}

void PanelPreviewWindow::resetMemory() {
    if (!m_preview) return;
    m_set_values.clear();
    m_preview->resetMemory();
    report(m_preview->powerCycle(), tr("Memory reset to 0 and the page built again."));
}

void PanelPreviewWindow::setBargraphValue(const std::string& name, int value) {
    if (!m_preview) return;
    m_set_values[name] = value;
    report(m_preview->setValue(name, value), tr("%1 = %2").arg(fromWindows1252(name)).arg(value));
}

int PanelPreviewWindow::memoryCell(int cell) const {
    const ScriptMachine* machine = m_preview ? m_preview->machine() : nullptr;
    return machine == nullptr ? 0 : machine->memory(cell);
}

bool PanelPreviewWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_picture && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            const QPoint at = mouse->position().toPoint();
            tapAt(at.x(), at.y());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace vun
