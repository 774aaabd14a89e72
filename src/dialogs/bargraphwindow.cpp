#include "dialogs/bargraphwindow.h"

namespace vun {

CBargraphDlg::CBargraphDlg(DesignDocument& document, Prompts& prompts, QWidget* owner)
    : ToolWindow(QStringLiteral("Bargraph"), 102, 156, owner), m_document(document), m_prompts(prompts) {}

}  // namespace vun
