#include "dialogs/buttonwindow.h"

namespace vun {

CButtonDlg::CButtonDlg(DesignDocument& document, Prompts& prompts, QWidget* owner)
    : ToolWindow(QStringLiteral("Button"), 102, 316, owner), m_document(document), m_prompts(prompts) {}

}  // namespace vun
