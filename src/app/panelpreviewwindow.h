// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QWidget>

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "document/previewrunner.h"

class QLabel;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTimer;
class QFormLayout;

namespace vun {

class DesignDocument;
class PreviewPicture;

// The page as the panel shows it, running the scripts that a save of the design writes: taps with
// the mouse switch buttons as a latching host program does, bargraph values are set by field or
// slider, and the saved states live in memory cells that a power cycle reads back. It follows the
// design as it is edited, a few times a second at most. The scripts run on a thread of their own:
// the window shows the last page that finished while the next is made, and never holds up the
// canvas.
class PanelPreviewWindow : public QWidget {
    Q_OBJECT

public:
    PanelPreviewWindow(DesignDocument& document, QWidget* parent);
    ~PanelPreviewWindow() override;

    // The page as the preview shows it now: the last that finished.
    QImage picture() const;
    QString statusText() const;
    // Taps page point (x, y), as a click on the picture does.
    void tapAt(int x, int y);
    void powerCycle();
    void resetMemory();
    // Sets bargraph variable `name` as its field does.
    void setBargraphValue(const std::string& name, int value);
    // A memory cell of a button that saves its state, as the last finished step left it.
    int memoryCell(int cell) const;
    int zoom() const;
    void setZoom(int zoom);
    // Asks for a pending rebuild at once instead of at the timer.
    void refreshNow();
    // Waits until every step asked for has run and shows the last; for tests and scripted use.
    void finishRuns();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRefresh();
    void rebuild();
    void rebuildControls();
    void ask(PreviewStep step);
    void showStep(const PreviewState& state);
    void showValues();
    QString doneText(const PreviewState& state) const;
    void showWaiting();
    // The window as large as its page and controls want, within the screen's available area.
    void fitToScreen();

    DesignDocument& m_document;
    PreviewRunner m_runner;
    QTimer* m_refresh = nullptr;
    QTimer* m_waiting = nullptr;
    PreviewPicture* m_picture = nullptr;
    QLabel* m_zoom = nullptr;
    QWidget* m_side = nullptr;
    QScrollArea* m_side_view = nullptr;
    QLabel* m_status = nullptr;
    QFormLayout* m_values = nullptr;
    QFormLayout* m_cells = nullptr;
    PreviewState m_state;
    std::uint64_t m_asked = 0;
    std::map<std::string, int> m_set_values;
    struct ValueControls {
        QSpinBox* field;
        QSlider* slider;
    };
    std::map<std::string, ValueControls> m_value_fields;
    std::map<int, QSpinBox*> m_cell_fields;
    std::optional<std::string> m_controls_key;
    bool m_stale = true;
};

}  // namespace vun
