// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <string>

#include "dialogs/projectflows.h"
#include "dialogs/prompts.h"
#include "dialogs/toolwindow.h"
#include "document/designdocument.h"
#include "document/folderpages.h"

class QListWidget;
class QListWidgetItem;

namespace vun {

// The Pages window: the pages of the open page's folder in name order, each with its thumbnail,
// name, counts and a mark for errors or "not generated"; the open page is highlighted. Return or
// a double-click opens a page; New Page, Duplicate, Rename…, Delete… and Open in New Window act
// on the chosen one, from the buttons or the context menu.
class PagesWindow : public ToolWindow {
    Q_OBJECT

public:
    PagesWindow(DesignDocument& document, ProjectFlows& flows, Prompts& prompts, FolderPages& folder,
                QWidget* owner);

    QListWidget* list() const { return m_list; }
    // The path of the page chosen in the list; nothing when none is.
    std::optional<std::string> chosenPage() const;

    void openChosen();
    void newPage();
    void duplicateChosen();
    void renameChosen();
    void deleteChosen();
    void openChosenInNewWindow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fill();
    void showThumbnail(const QString& path);
    QListWidgetItem* itemOf(const std::string& path) const;
    bool isOpenPage(const std::string& path) const;
    // Asks for a page name with `question`, offering `initial`; the path in the folder, or nothing.
    std::optional<std::string> askPath(const QString& question, const std::string& initial);
    void showError(const FileError& error);

    DesignDocument& m_document;
    ProjectFlows& m_flows;
    Prompts& m_prompts;
    FolderPages& m_folder;
    QListWidget* m_list = nullptr;
};

// The text of a page's row in the Pages window: its name, then size and counts, then its findings
// and "not generated" when there are any.
QString pageRowText(const FolderPage& page);

}  // namespace vun
