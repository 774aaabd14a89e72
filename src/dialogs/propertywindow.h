// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <functional>
#include <vector>

#include "dialogs/prompts.h"
#include "dialogs/toolwindow.h"
#include "document/designdocument.h"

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

    // Runs `step`, a call on the document, without refreshing the window from it: each handler
    // shows what it changed.
    void ownStep(const std::function<void()>& step);
    // Runs `commit` when the user leaves `field` after changing it, or when something else is about
    // to change the design first.
    void whenEdited(FieldEdit* field, const std::function<void()>& commit);
    // Leaving the multi-line field ends its run of typing: the next typing is a step of its own.
    void endsTypingRun(TextField* field);

    // Shows the stored values of what `what` names; everything when the window is shown.
    virtual void refreshFrom(DesignChanges what) = 0;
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
    bool m_changing = false;
};

}  // namespace vun
