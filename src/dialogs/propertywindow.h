// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <functional>
#include <vector>

#include "dialogs/prompts.h"
#include "dialogs/toolwindow.h"
#include "document/designdocument.h"

class QLineEdit;

namespace vun {

class FieldEdit;
class TextField;

// A tool window that edits the design: it changes the design through the document, applies a
// field when the user leaves it after changing it, and shows the stored values anew when it is
// shown and when the design changes elsewhere. A field changed and not yet applied is applied to
// the object it was filled from before anything else changes the design.
class PropertyWindow : public ToolWindow {
    Q_OBJECT

public:
    PropertyWindow(DesignDocument& document, Prompts& prompts, const QString& title, int w, int h,
                   QWidget* owner);
    ~PropertyWindow() override;

    // Applies every field that the user changed and has not left yet.
    void commitFields();

protected:
    const Design& design() const { return m_document.design(); }

    // Shows `text` in `field`, unless the window refreshes from a change of the object it shows
    // while the user types into the field: that field keeps what is typed.
    void showText(QLineEdit* field, const QString& text) const;
    void showText(TextField* field, const QString& text) const;
    // Shows another object: every field shows it, the one with the focus too.
    void showAnotherObject(const std::function<void()>& refresh);
    // Runs `commit` when the user leaves `field` after changing it, or when something else is about
    // to change the design first.
    void whenEdited(FieldEdit* field, const std::function<void()>& commit);
    // Leaving the multi-line field ends its run of typing: the next typing is a step of its own.
    void endsTypingRun(TextField* field);

    // Shows anew what `update` changed of what the window shows; everything when it is shown.
    virtual void refreshFrom(const DesignUpdate& update) = 0;
    // Enter anywhere in the window but on a push button or in a multi-line field.
    virtual void enterPressed() = 0;

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    DesignDocument& m_document;
    Prompts& m_prompts;

private:
    struct EditedField {
        FieldEdit* field;
        std::function<void()> commit;
    };
    void commitField(const EditedField& edited);

    std::vector<EditedField> m_fields;
    bool m_sparing = false;
    // While Enter applies its fields, the others that the user changed wait until they are left.
    bool m_entering = false;
};

}  // namespace vun
