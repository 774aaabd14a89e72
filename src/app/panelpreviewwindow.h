// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QWidget>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QLabel;
class QSlider;
class QSpinBox;
class QTimer;
class QVBoxLayout;
class QFormLayout;

namespace vun {

class DesignDocument;
class PanelPreview;
class PanelScreen;
struct ScriptError;

// The page as the panel shows it, running the scripts that a save of the design writes: taps with
// the mouse switch buttons as a latching host program does, bargraph values are set by field or
// slider, and the saved states live in memory cells that a power cycle reads back. It follows the
// design as it is edited, a few times a second at most.
class PanelPreviewWindow : public QWidget {
    Q_OBJECT

public:
    PanelPreviewWindow(DesignDocument& document, QWidget* parent);
    ~PanelPreviewWindow() override;

    // The page as the preview shows it now.
    QImage picture() const;
    QString statusText() const;
    // Taps page point (x, y), as a click on the picture does.
    void tapAt(int x, int y);
    void powerCycle();
    void resetMemory();
    // Sets bargraph variable `name` as its field does.
    void setBargraphValue(const std::string& name, int value);
    int memoryCell(int cell) const;
    // Runs a pending rebuild at once instead of at the timer.
    void refreshNow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void scheduleRefresh();
    void rebuild();
    void rebuildControls();
    void showState();
    void report(const std::optional<ScriptError>& error, const QString& done);

    DesignDocument& m_document;
    QTimer* m_refresh = nullptr;
    QLabel* m_picture = nullptr;
    QLabel* m_status = nullptr;
    QFormLayout* m_values = nullptr;
    QFormLayout* m_cells = nullptr;
    std::unique_ptr<PanelScreen> m_screen;
    std::unique_ptr<PanelPreview> m_preview;
    std::map<std::int32_t, std::int32_t> m_memory;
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
