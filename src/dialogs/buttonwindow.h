#pragma once

#include "dialogs/toolwindow.h"

namespace vun {

class DesignDocument;
class Prompts;

// The tool window "Button".
class CButtonDlg : public ToolWindow {
    Q_OBJECT

public:
    CButtonDlg(DesignDocument& document, Prompts& prompts, QWidget* owner);

private:
    DesignDocument& m_document;
    Prompts& m_prompts;
};

}  // namespace vun
