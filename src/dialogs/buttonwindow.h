// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QStringList>

#include "dialogs/propertywindow.h"
#include "document/canvastool.h"

class QLabel;
class QPushButton;

namespace vun {

class FieldEdit;
class LatchButton;
class TextField;

// The tool window "Button": every property of the current button, or of the template slot while
// no button is current; inserts and deletes buttons and drives the style clipboard. Each control
// acts on the design at once.
class ButtonWindow : public PropertyWindow {
    Q_OBJECT

public:
    ButtonWindow(DesignDocument& document, CanvasTool& tool, Prompts& prompts, QWidget* owner);

    // Shows the values of button slot `slot`; slot 0 empties the fields.
    void Refresh(int slot);
    // Shows in the labels whether another button of this page, or of another page of the folder,
    // has the key or the name that the fields hold. It only informs.
    void CheckKeyAndName(int slot);

protected:
    void refreshFrom(const DesignUpdate& update) override;
    void enterPressed() override;

private:
    const ButtonRecord& target() const;
    // The text field's text as the design keeps it, by the field's rule: a double quote taken out
    // of the field, with a note in the status bar, and every line break CR LF.
    std::string typedText();
    // One step of the button the window was filled from (the template slot when none): `change`
    // gets a copy of it and the element of the state it shows.
    // With several buttons selected, a change reaches every one of them, the key, the name and
    // the state shown excepted.
    enum class Reach { Selection, Current };
    void editButton(const QString& what, const std::function<void(ButtonRecord&, int)>& change,
                    MergeKey merge = {}, Reach reach = Reach::Selection);
    // The selected buttons, when the window shows one of several; else none.
    std::vector<int> severalButtons() const;
    // The caption and the fields whose values differ among the selected buttons.
    void showSelectionFields();

    // Runs `action`, then shows the current button anew.
    void connectCommands();
    void onClick(int id, const std::function<void()>& handler);

    void stepSize(bool width, int step);
    void sizeFieldsLeft();
    void keyFieldLeft();
    // X or Y left or Enter in it: the current button moves there when it then lies on the page.
    void positionFieldLeft(bool x);
    void switchState();
    void chooseColor(OnOffPair<ColorRef> ButtonRecord::*property);
    void insertNewButton();

    CanvasTool& m_tool;
    // The slot that the fields were filled from: the current button, or the template slot 0.
    int m_target = 0;
    FieldEdit* m_size_x;
    FieldEdit* m_size_y;
    FieldEdit* m_key;
    FieldEdit* m_name;
    FieldEdit* m_bitmap;
    FieldEdit* m_line_distance;
    FieldEdit* m_pos_x;
    FieldEdit* m_pos_y;
    TextField* m_text;
    QLabel* m_key_label;
    QLabel* m_name_label;
    QLabel* m_style_label;
    QPushButton* m_state;
    std::map<int, LatchButton*> m_styles;      // by style_form
    std::map<int, LatchButton*> m_textstyles;  // by plain text style 1 … 6
    LatchButton* m_normal;
    LatchButton* m_bold;
    LatchButton* m_save_on;
    LatchButton* m_save_off;
};

}  // namespace vun
