#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include <optional>
#include <string>

#include "app/selectionwindow.h"
#include "dialogs/toolwindow.h"
#include "document/designdocument.h"
#include "document/projectflows.h"
#include "document/prompts.h"

class QAction;
class QLabel;

namespace vun {

class CanvasWidget;
class BargraphWindow;
class ButtonWindow;
class CheckWindow;
class LiveCheck;
class SettingsWindow;
enum class CheckObject;
class PanelPreviewWindow;

// The main window: the canvas with its menu and status bar, owner of the tool windows. Closing it
// by any way (Enter on the canvas, the close box, Quit) runs the close command.
class CanvasWindow : public QMainWindow {
    Q_OBJECT

public:
    CanvasWindow(DesignDocument& document, Prompts& prompts);
    ~CanvasWindow() override;

    // Shows the window centred on the screen and opens the project named on the command line.
    void start(const std::optional<std::string>& path);

    CanvasWidget* canvas() const { return m_canvas; }
    ProjectFlows& flows() { return m_flows; }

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
    PanelPreviewWindow* panelPreviewWindow() const { return m_preview; }
    void openHelpWindow();

    // The close command: closes the tool windows and offers to save unsaved changes. False when
    // the user goes back to the design (Cancel, or a save that was cancelled or failed).
    bool runCloseCommand();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildEditMenu();
    void onSelectCommand(SelectCommand which);
    // Shows and hides the tool windows as an editing rule asks.
    void carryOutWindowRequests(const EditResult& result);
    // Creates a property window on first use, then shows it.
    template <typename Window>
    void openPropertyWindow(Window*& window);
    // Shows a tool window, placing it at the canvas's top-left corner when it is new.
    void showToolWindow(QWidget* window, bool is_new);
    // Fits the window to the canvas and centres it on the screen.
    void fitAndCentre();
    void showPointer(int x, int y);
    void showCurrentObject();
    // Shows the property window of the object that the Check window made current.
    void openWindowOf(CheckObject object);

    DesignDocument& m_document;
    Prompts& m_prompts;
    ProjectFlows m_flows;
    CanvasWidget* m_canvas = nullptr;
    QLabel* m_pointer = nullptr;
    QLabel* m_current = nullptr;
    std::optional<QPoint> m_pointer_shown;
    QPointer<SelectionWindow> m_select;
    ButtonWindow* m_button = nullptr;
    BargraphWindow* m_bargraph = nullptr;
    SettingsWindow* m_settings = nullptr;
    ToolWindow* m_history = nullptr;
    LiveCheck* m_check = nullptr;
    CheckWindow* m_check_window = nullptr;
    PanelPreviewWindow* m_preview = nullptr;
    bool m_closing = false;
};

}  // namespace vun
