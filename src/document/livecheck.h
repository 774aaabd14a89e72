// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QTimer>

#include <vector>

#include "check/designcheck.h"
#include "document/designdocument.h"

namespace vun {

class FolderPages;

// The findings of the design check for the document's design as it stands, for the Check window
// and the status bar. Changes are gathered and checked together, at most a few times a second, so
// that a drag costs nothing; a change of the selection alone checks nothing.
class LiveCheck : public QObject {
    Q_OBJECT

public:
    static constexpr int kDelayMs = 250;

    LiveCheck(DesignDocument& document, QObject* parent);

    const std::vector<CheckFinding>& findings() const { return m_findings; }
    CheckCounts counts() const { return m_counts; }
    // Checks the page against the other pages of `folder` too while it lists the page's folder.
    void setFolder(const FolderPages* folder);

signals:
    void updated();

private:
    void schedule();
    void run();

    DesignDocument& m_document;
    const FolderPages* m_folder = nullptr;
    QTimer m_timer;
    std::vector<CheckFinding> m_findings;
    CheckCounts m_counts;
};

}  // namespace vun
