// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QLabel>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/toolwindow.h"
#include "diff/designdiff.h"
#include "document/designdocument.h"

class QListWidget;

namespace vun {

// The Compare window: the changes of the open design against its saved file or another page, one
// line a change as `vun-cli diff` prints them, kept up to date as the design changes. Selecting a
// line makes its object current; while the window is shown, the canvas outlines the objects that
// changed or were added.
class CompareWindow : public ToolWindow {
    Q_OBJECT

public:
    CompareWindow(DesignDocument& document, QWidget* owner);

    // Compares from now on with the project file at `path`; with `follow_saved`, with the design's
    // own file, read again after every save and load. The reason, naming the file, when it cannot
    // be read; the comparison stays as it was then.
    std::optional<QString> compareWith(const std::string& path, bool follow_saved);
    // Compares at once when a change is still waiting.
    void flush();

    const DesignDiff& diff() const { return m_diff; }
    // The slots of the open design to outline: changed and added objects, none while hidden.
    const std::vector<int>& markedButtons() const { return m_marked_buttons; }
    const std::vector<int>& markedBargraphs() const { return m_marked_bargraphs; }

signals:
    // The objects to outline changed.
    void marksChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void schedule();
    void compare();
    void showLines();
    void updateMarks();
    void choose(int row);

    DesignDocument& m_document;
    QLabel* m_summary = nullptr;
    QListWidget* m_list = nullptr;
    QTimer m_timer;
    std::unique_ptr<Design> m_other;
    std::string m_path;
    bool m_follow_saved = false;
    bool m_shown = false;
    DesignDiff m_diff;
    // The object of each row: 0 for the page and for objects the open design no longer has.
    struct RowObject {
        bool button = false;
        bool bargraph = false;
        int slot = 0;
    };
    std::vector<RowObject> m_rows;
    std::vector<int> m_marked_buttons;
    std::vector<int> m_marked_bargraphs;
};

}  // namespace vun
