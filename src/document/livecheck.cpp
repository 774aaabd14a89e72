// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/livecheck.h"

#include "check/checkrules.h"
#include "document/folderpages.h"

namespace vun {

LiveCheck::LiveCheck(DesignDocument& document, QObject* parent) : QObject(parent), m_document(document) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &LiveCheck::run);
    // The check reads the objects, the page, the other pages' buttons and the project's name (a
    // bargraph's name must not be the page's label); the selection and the user colours it does not.
    connect(&m_document, &DesignDocument::changed, this, [this](const DesignUpdate& update) {
        constexpr DesignChanges kRead = DesignChange::Objects | DesignChange::Page | DesignChange::PageSize |
                                        DesignChange::Foreign | DesignChange::Name;
        if (update.what & kRead) schedule();
    });
    run();
}

// A change while the timer runs joins the check it is waiting for.
void LiveCheck::schedule() {
    if (!m_timer.isActive()) m_timer.start();
}

void LiveCheck::setFolder(const FolderPages* folder) {
    m_folder = folder;
    if (folder != nullptr) connect(folder, &FolderPages::listingChanged, this, &LiveCheck::schedule);
    schedule();
}

void LiveCheck::run() {
    const Design& design = m_document.design();
    m_findings = checkDesign(design);
    // In the folder that is listed, the other pages' keys and names come from the pages themselves
    // rather than from the defines file, which may be stale.
    const bool named = !design.project_title.empty();
    if (m_folder != nullptr && m_folder->listed() &&
        (!named || pageFolderOf(design.project_path) == m_folder->folder())) {
        std::erase_if(m_findings, [](const CheckFinding& f) { return f.rule == check::kKeyOtherPage; });
        const std::vector<CheckFinding> against = checkAgainstOtherPages(
            pageButtons(design), named ? design.project_title : std::string(), m_folder->listing());
        m_findings.insert(m_findings.end(), against.begin(), against.end());
        orderFindings(m_findings);
    }
    m_counts = countFindings(m_findings);
    emit updated();
}

}  // namespace vun
