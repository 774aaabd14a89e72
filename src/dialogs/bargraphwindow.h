// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <functional>
#include <vector>

#include "dialogs/propertywindow.h"

namespace vun {

class FieldEdit;
class LatchButton;

// The ids of the bargraph window's controls.
enum BargraphWindowId : int {
    kBarStyle1 = 1080,
    kBarStyle2 = 1081,
    kInsertBargraph = 1082,
    kMaxField = 1083,
    kMinField = 1084,
    kThicknessField = 1088,
    kTestValueField = 1089,
    kTestValuePlus = 1090,
    kTestValueMinus = 1091,
    kMultiField = 1094,
    kBarNameField = 1095,
    kDeleteBargraph = 1098,
    kColorValue = 1093,
    kColorRest = 1096,
    kBarPositionX = 1102,
    kBarPositionY = 1103,
};

// The tool window "Bargraph": range, test value, thickness, scale, colours, name and direction
// of the current bargraph, or of the template slot while none is current; inserts and deletes
// bargraphs. Each control acts on the design at once.
class BargraphWindow : public PropertyWindow {
    Q_OBJECT

public:
    BargraphWindow(DesignDocument& document, Prompts& prompts, QWidget* owner);

    // Shows the values of bargraph slot `slot`; slot 0 empties the fields.
    void Refresh(int slot);

protected:
    void refreshFrom(const DesignUpdate& update) override;
    void enterPressed() override;

private:
    const BargraphRecord& target() const;
    // One step of the bargraph the window was filled from (the template slot when none): `change`
    // gets a copy of it.
    // With several bargraphs selected a change reaches every one of them, unless `current_only`.
    void editBargraph(const QString& what, const std::function<void(BargraphRecord&)>& change,
                      MergeKey merge = {}, bool current_only = false);
    // The selected bargraphs, when the window shows one of several; else none.
    std::vector<int> severalBargraphs() const;
    // The caption and the fields whose values differ among the selected bargraphs.
    void showSelectionFields();
    void stepTestValue(int step);
    // X or Y left or Enter in it: the current bargraph moves there when it then lies on the page.
    void positionFieldLeft(bool x);
    void chooseColor(ColorRef BargraphRecord::*property);
    void insertNewBargraph();
    void deleteCurrentBargraph();

    // The slot that the fields were filled from: the current bargraph, or the template slot 0.
    int m_target = 0;
    FieldEdit* m_max;
    FieldEdit* m_min;
    FieldEdit* m_multi;
    FieldEdit* m_thickness;
    FieldEdit* m_test_value;
    FieldEdit* m_name;
    FieldEdit* m_pos_x;
    FieldEdit* m_pos_y;
    LatchButton* m_style1;
    LatchButton* m_style2;
};

}  // namespace vun
