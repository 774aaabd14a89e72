#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>

#include "dialogs/toolwindow.h"
#include "document/designdocument.h"

namespace vun {

class FieldEdit;
class TextField;

// A tool window that edits the design: it changes the design through the document, applies its
// fields when they lose the keyboard focus, and shows the stored values anew when it is shown and
// when the design changes elsewhere, never on a mere repaint, so that a value typed and not yet
// applied stays until the user applies it.
class PropertyWindow : public ToolWindow {
    Q_OBJECT

public:
    PropertyWindow(DesignDocument& document, Prompts& prompts, const QString& title, int w, int h,
                   QWidget* owner);
    ~PropertyWindow() override;

protected:
    const Design& design() const { return m_document.design(); }

    // Changes the design through the document. The window's own change does not refresh it:
    // each handler shows what it changed.
    void change(DesignChanges what, const std::function<Touched(Design&)>& change);
    // Runs a core editing rule through the document, as the canvas keys do.
    EditResult apply(const std::function<EditResult(Design&, StyleClipboard&)>& rule);
    // The colour chooser on `initial`; nothing on Cancel.
    std::optional<ColorRef> chooseColor(ColorRef initial);

    // Runs `handler` each time `field` loses the keyboard focus, to a control, another window or
    // the canvas.
    void whenFocusLost(FieldEdit* field, const std::function<void()>& handler);
    void whenFocusLost(TextField* field, const std::function<void()>& handler);

    // Shows the stored values of what `what` names; everything when the window is shown.
    virtual void refreshFrom(DesignChanges what) = 0;
    // Enter anywhere in the window but on a push button or in a multi-line field.
    virtual void enterPressed() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    DesignDocument& m_document;
    Prompts& m_prompts;

private:
    bool m_changing = false;
};

// Sets `field` to `value`; true when that changed it.
template <typename T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

// True when any of `changes`, which have all run, changed its field.
inline bool anyChanged(std::initializer_list<bool> changes) {
    return std::find(changes.begin(), changes.end(), true) != changes.end();
}

}  // namespace vun
