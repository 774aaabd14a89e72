#include "dialogs/settingswindow.h"

namespace vun {

CSettingsDlg::CSettingsDlg(DesignDocument& document, Prompts& prompts, QWidget* owner)
    : ToolWindow(QStringLiteral("Settings"), 97, 311, owner), m_document(document), m_prompts(prompts) {}

}  // namespace vun
