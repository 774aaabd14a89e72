// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QLabel>

#include "dialogs/toolwindow.h"
#include "document/designdocument.h"
#include "document/livecheck.h"

class QListWidget;
class QListWidgetItem;

namespace vun {

// The Check window: the findings of the design check with an icon for errors and warnings, kept
// up to date as the design changes. Double-click or Enter on a finding makes its object current
// and asks for its property window.
class CheckWindow : public ToolWindow {
    Q_OBJECT

public:
    CheckWindow(DesignDocument& document, LiveCheck& check, QWidget* owner);

signals:
    // The object of a finding is current now (the page: nothing changes); its window is wanted.
    void objectChosen(vun::CheckObject object);

private:
    void showFindings();
    void choose(const QListWidgetItem* item);
    void makeCurrent(CheckObject object, int slot);

    DesignDocument& m_document;
    LiveCheck& m_check;
    QLabel* m_summary = nullptr;
    QListWidget* m_list = nullptr;
};

// The check's summary in the status bar, "2 errors, 1 warning", empty when there is nothing to
// report; a click on it asks for the Check window.
class CheckSummaryLabel : public QLabel {
    Q_OBJECT

public:
    CheckSummaryLabel(LiveCheck& check, QWidget* parent);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace vun
