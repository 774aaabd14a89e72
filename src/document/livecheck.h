// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>
#include <QString>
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

// The check's words in the program's language, for the windows; `vun-cli` keeps the English ones.
// A phrase: its pattern and the check's own words among its values translated, names and numbers
// as they stand.
QString phraseText(const FindingPhrase& phrase);
// A finding as the Check window lists it: the object's label, ": " and the text.
QString findingText(const CheckFinding& finding);
// "2 errors, 1 warning"; empty when there is nothing to report.
QString checkSummaryText(CheckCounts counts);
// One of the check's own words, such as what the preview's reader finds wrong with a label.
QString checkWord(std::string_view english);

}  // namespace vun
