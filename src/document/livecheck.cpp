// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/livecheck.h"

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

void LiveCheck::flush() {
    if (m_timer.isActive()) {
        m_timer.stop();
        run();
    }
}

// A change while the timer runs joins the check it is waiting for.
void LiveCheck::schedule() {
    if (!m_timer.isActive()) m_timer.start();
}

void LiveCheck::run() {
    m_findings = checkDesign(m_document.design());
    m_counts = countFindings(m_findings);
    emit updated();
}

}  // namespace vun
