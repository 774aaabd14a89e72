#pragma once

#include <functional>
#include <map>

#include "dialogs/propertywindow.h"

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
    ButtonWindow(DesignDocument& document, Prompts& prompts, QWidget* owner);

    // Shows the values of button slot `slot`; slot 0 empties the fields.
    void Refresh(int slot);
    // Shows in the labels whether another button of this page, or of another page of the folder,
    // has the key or the name that the fields hold. It only informs.
    void CheckKeyAndName(int slot);

protected:
    void refreshFrom(DesignChanges what) override;
    void enterPressed() override;

private:
    // The slot that the controls edit: the current button, or the template slot 0.
    int workSlot() const;
    const ButtonRecord& working() const;
    // Changes the working slot; `change` gets it and the element of the state it shows, and says
    // whether it changed anything.
    void changeButton(const std::function<bool(ButtonRecord&, int)>& change);
    // Runs `action`, then shows the working slot anew.
    void thenRefresh(const std::function<void()>& action);
    void connectCommands();
    void onClick(int id, const std::function<void()>& handler);

    void stepSize(bool width, int step);
    void sizeFieldLeft(bool width);
    void keyFieldLeft();
    void setStyle(int style);
    void switchState();
    void chooseColor(OnOffPair<ColorRef> ButtonRecord::*property);
    void insertButton();

    FieldEdit* m_size_x;
    FieldEdit* m_size_y;
    FieldEdit* m_key;
    FieldEdit* m_name;
    FieldEdit* m_bitmap;
    FieldEdit* m_line_distance;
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
