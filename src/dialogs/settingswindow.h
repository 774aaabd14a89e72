// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "dialogs/propertywindow.h"

class QCheckBox;

namespace vun {

class FieldEdit;
class LatchButton;
class TextField;

// The ids of the settings window's controls.
enum SettingsWindowId : int {
    kGridX = 1071,
    kGridY = 1072,
    kGridSet = 32777,
    kGridOff = 32778,
    kPageWidth = 1073,
    kPageHeight = 1074,
    kSizeSet = 32779,
    kSetBackcolor = 32780,
    kNormalPage = 32781,
    kSubpage = 32782,
    kLoadLibrary = 32783,
    kLibraryPath = 1001,
    kPanelLcd = 1002,
    kPanelTft = 1003,
    kHelp = 32784,
};

// The tool window "Settings": grid, page size, background, page kind, panel type and bitmap
// library of the page. Its fields take effect with their "set" buttons; the other controls at once.
class SettingsWindow : public PropertyWindow {
    Q_OBJECT

public:
    SettingsWindow(DesignDocument& document, Prompts& prompts, QWidget* owner);

    // Shows the stored settings.
    void Refresh();

protected:
    void refreshFrom(const DesignUpdate& update) override;
    // Enter only hides the window; it applies no field.
    void enterPressed() override;

private:
    void setGrid();
    void gridOff();
    void setSize();
    void chooseBackground();
    void setPageKind(int subpage);
    void loadLibrary();
    void setPanelType(int paneltyp);
    void showSize();
    void showGrid();
    void showPageKind();
    void showPanelType();
    void showLibrary();

    FieldEdit* m_grid_x;
    FieldEdit* m_grid_y;
    FieldEdit* m_width;
    FieldEdit* m_height;
    TextField* m_library;
    LatchButton* m_normal;
    LatchButton* m_subpage;
    QCheckBox* m_lcd;
    QCheckBox* m_tft;
};

}  // namespace vun
