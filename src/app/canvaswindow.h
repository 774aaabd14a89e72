// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <optional>
#include <string>
#include <vector>

#include "app/designersettings.h"
#include "app/selectionwindow.h"
#include "dialogs/projectflows.h"
#include "dialogs/prompts.h"
#include "dialogs/toolwindow.h"
#include "document/canvastool.h"

class QAction;
class QLabel;
class QMenu;
class QSettings;

namespace vun {

class CanvasView;
class CanvasWidget;
class DiskChangeBar;
class DiskWatch;
class FittingLabel;
class BargraphWindow;
class ButtonWindow;
class CheckWindow;
class CompareWindow;
class LiveCheck;
class SettingsWindow;
enum class CheckObject;
class PanelPreviewWindow;
class PagesWindow;
class FolderPages;

// The main window: the canvas with its menu and status bar, owner of the tool windows. Closing it
// by any way (Enter on the canvas, the close box, Quit) runs the close command. What the user
// leaves behind (recent files, zoom, tool window places) goes into `settings`.
class CanvasWindow : public QMainWindow {
    Q_OBJECT

public:
    // The recovery copies of unsaved changes and the locks of open pages go into `recovery_folder`.
    CanvasWindow(DesignDocument& document, Prompts& prompts, QSettings& settings,
                 const std::string& recovery_folder = RecoveryStore::defaultFolder());
    ~CanvasWindow() override;

    // Shows the window centred on the screen and opens the project named on the command line.
    void start(const std::optional<std::string>& path);

    CanvasWidget* canvas() const { return m_canvas; }
    CanvasTool& tool() { return m_tool; }
    CanvasView* view() const { return m_view; }
    ProjectFlows& flows() { return m_flows; }
    RecoveryKeeper& recoveryKeeper() { return m_keeper; }
    DiskWatch& diskWatch() const { return *m_watch; }
    // The status bar's word that another program changed the page's file.
    DiskChangeBar* diskChangeBar() const { return m_disk_bar; }
    DesignerSettings& remembered() { return m_remembered; }
    QMenu* recentFilesMenu() const { return m_recent; }
    // The current object as the status bar shows it.
    const FittingLabel* currentObjectLabel() const { return m_current; }

    // The tool windows: each is created hidden on first use at the top-left corner of the
    // canvas, then shown. Null until then; the selection window again after each of its commands.
    SelectionWindow* selectionWindow() const { return m_select; }
    ButtonWindow* buttonWindow() const { return m_button; }
    BargraphWindow* bargraphWindow() const { return m_bargraph; }
    SettingsWindow* settingsWindow() const { return m_settings; }
    ToolWindow* historyWindow() const { return m_history; }
    CheckWindow* checkWindow() const { return m_check_window; }
    LiveCheck& liveCheck() const { return *m_check; }
    void openSelectionWindow();
    void openButtonWindow();
    void openBargraphWindow();
    void openSettingsWindow();
    void openHistoryWindow();
    void openCheckWindow();
    void openPanelPreviewWindow();
    // The Pages window, listing the open page's folder.
    void openPagesWindow();
    PagesWindow* pagesWindow() const { return m_pages; }
    // Opens the first page of `folder` (after the save question) and shows the Pages window.
    void openFolder(const std::string& folder);
    // The pages of the open page's folder, listed from the first use of the Pages or Check window.
    FolderPages& folderPages();
    // The Compare window against the design's saved file, or a project file the user chooses.
    void compareWithSaved();
    void compareWithFile();
    CompareWindow* compareWindow() const { return m_compare; }
    PanelPreviewWindow* panelPreviewWindow() const { return m_preview; }
    void openHelpWindow();

    // The close command: closes the tool windows and offers to save unsaved changes. False when
    // the user goes back to the design (Cancel, or a save that was cancelled or failed).
    bool runCloseCommand();

private slots:
    // Tells in the status bar for a few seconds what a value or a copy did not do as asked.
    void showNotice(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildMenus();
    void buildFileMenu();
    void fillRecentFilesMenu();
    void openRecentFile(const std::string& path);
    void onProjectFileUsed(const std::string& path, const QString& status);
    // Remembers the places of the tool windows and the zoom for the next run.
    void rememberPlaces();
    void buildEditMenu();
    void buildViewMenu();
    // The items for the selection of several objects (selectionmenus.cpp).
    void buildArrangeMenu();
    void addClipboardItems(QMenu* edit);
    void addSnapItem(QMenu* view);
    // Greys the items that cannot apply to the selection as it is, and counts it in the status bar.
    void refreshSelectionItems();
    void copySelection();
    void cutSelection();
    void pasteClipboard();
    void duplicateSelection();
    void selectAllObjects();
    void scalePage();
    // A note in the status bar for a few seconds; nothing for an empty text.
    void showNote(const QString& text);
    void showZoom(int zoom);
    // Brings the current object into view, unless the mouse is at work on the canvas.
    void showCurrentObjectInView();
    void onSelectCommand(SelectCommand which);
    // Shows and hides the tool windows as an editing rule asks.
    void carryOutWindowRequests(const EditResult& result);
    // Creates a property window on first use, then shows it.
    template <typename Window>
    void openPropertyWindow(Window*& window);
    // Where a tool window stands the first time when no place is remembered for it: the property
    // windows at the canvas's top-left corner, the windows that are read beside the page beside
    // this window where the screen has room.
    enum class FirstPlace { CanvasCorner, BesideCanvas };
    // Shows a tool window, placing it where it was last hidden, or when that place is off every
    // screen or unknown, at its first place, when it is new.
    void showToolWindow(QWidget* window, bool is_new, FirstPlace first = FirstPlace::CanvasCorner);
    // Moves `window` beside this window, where the screen has room for it.
    void placeBeside(QWidget* window);
    // The window's size that shows the whole canvas.
    QSize idealSize() const;
    // Fits the window to the canvas, within the screen's available area, and centres it there.
    void fitAndCentre();
    // After a zoom: the window grows or shrinks with the canvas and stays on the screen.
    void fitToZoom();
    void fitWindow(bool centre);
    void showPointer(int x, int y);
    // Shows or hides the word that the page's file changed on disk, in place of the pointer and
    // the current object.
    void showDiskChange(bool shown);
    void showCurrentObject();
    // Shows the property window of the object that the Check window made current.
    void openWindowOf(CheckObject object);
    // Shows the Compare window against the file at `path`, or tells why it cannot be read.
    void openCompareWindow(const std::string& path, bool follow_saved);

    DesignDocument& m_document;
    CanvasTool m_tool;
    Prompts& m_prompts;
    DesignerSettings m_remembered;
    RecoveryStore m_recovery;
    RecoveryKeeper m_keeper;
    ProjectFlows m_flows;
    CanvasWidget* m_canvas = nullptr;
    CanvasView* m_view = nullptr;
    QMenu* m_recent = nullptr;
    QLabel* m_zoom = nullptr;
    QLabel* m_pointer = nullptr;
    FittingLabel* m_current = nullptr;
    QLabel* m_selected = nullptr;
    DiskWatch* m_watch = nullptr;
    DiskChangeBar* m_disk_bar = nullptr;
    // An item that applies only to some selections, with the rule that says whether it does.
    struct SelectionItem {
        QAction* action;
        bool (*enabled)(const Design&);
    };
    std::vector<SelectionItem> m_selection_items;
    std::optional<QPoint> m_pointer_shown;
    QPointer<SelectionWindow> m_select;
    ButtonWindow* m_button = nullptr;
    BargraphWindow* m_bargraph = nullptr;
    SettingsWindow* m_settings = nullptr;
    ToolWindow* m_history = nullptr;
    LiveCheck* m_check = nullptr;
    QWidget* m_summary = nullptr;
    CheckWindow* m_check_window = nullptr;
    PanelPreviewWindow* m_preview = nullptr;
    FolderPages* m_folder_pages = nullptr;
    PagesWindow* m_pages = nullptr;
    CompareWindow* m_compare = nullptr;
    bool m_closing = false;
};

}  // namespace vun
