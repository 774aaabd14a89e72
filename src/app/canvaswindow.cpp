// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/canvaswindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QUndoView>
#include <QVBoxLayout>

#include <algorithm>
#include <type_traits>

#include "app/canvasview.h"
#include "app/canvaswidget.h"
#include "app/canvaszoom.h"
#include "app/comparewindow.h"
#include "app/diskchangebar.h"
#include "app/fittinglabel.h"
#include "app/pageswindow.h"
#include "app/panelpreviewwindow.h"
#include "app/windowplaces.h"
#include "dialogs/bargraphwindow.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/checkwindow.h"
#include "dialogs/helpwindow.h"
#include "dialogs/settingswindow.h"
#include "document/diskwatch.h"
#include "edit/mouseediting.h"
#include "files/paths.h"
#include "render/objectgeometry.h"
#include "render/textcodec.h"

namespace vun {

namespace {

// How long the status bar shows that a value was not taken as typed.
constexpr int kNoticeMilliseconds = 5000;

QString aboutText() {
    return QString::fromUtf8(kTitleBase) + QLatin1Char('\n') +
           CanvasWindow::tr("Designer of touch panel pages and their scripts.");
}

// The pointer's place in the status bar. Its size is fixed to the widest place, so that a new text
// repaints the label alone instead of laying out the window again.
QLabel* pointerLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    const int widest = label->fontMetrics().horizontalAdvance(QStringLiteral("x -8888  y -8888"));
    label->setFixedSize(widest + 2 * label->margin(), label->sizeHint().height());
    return label;
}

// The platform's keys for `key`, and `fallback` as well when the platform has none.
QList<QKeySequence> withFallback(QKeySequence::StandardKey key, const QKeySequence& fallback) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty()) keys.append(fallback);
    return keys;
}

// The project file that a drop brings, if it brings exactly one local .vun file.
std::optional<QString> droppedProject(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) return std::nullopt;
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile()) return std::nullopt;
    const QString path = url.toLocalFile();
    if (QFileInfo(path).suffix().compare(QLatin1String("vun"), Qt::CaseInsensitive) != 0) return std::nullopt;
    return path;
}

// The available areas of the screens, for the rules of where windows stand.
std::vector<QRect> screenAreas() {
    std::vector<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens()) areas.push_back(s->availableGeometry());
    return areas;
}

// The name under which a tool window's place is remembered.
QString placeName(const QWidget* window) {
    if (!window->objectName().isEmpty()) return window->objectName();
    return QString::fromLatin1(window->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// Whether the command line names a folder of pages. A folder named like a page is the page's name
// taken by a folder, which the load reports as it does any file that cannot be read.
bool isFolderPath(const std::string& path) {
    return !path.ends_with(".vun") && QFileInfo(QFile::decodeName(QByteArray::fromStdString(path))).isDir();
}

}  // namespace

CanvasWindow::CanvasWindow(DesignDocument& document, Prompts& prompts, QSettings& settings,
                           const std::string& recovery_folder)
    : m_document(document),
      m_tool(document),
      m_prompts(prompts),
      m_remembered(settings),
      m_recovery(recovery_folder),
      m_keeper(document, m_recovery),
      m_flows(document, prompts) {
    m_flows.setRecovery(&m_recovery, &m_keeper);
    setObjectName(QStringLiteral("CanvasWindow"));
    setAcceptDrops(true);
    m_canvas = new CanvasWidget(document, m_tool, this);
    // A page read beside the start is drawn while Qt's fonts are still being set up, before the
    // first text below waits for them; the load then finds its picture drawn.
    if (const std::unique_ptr<Design> ahead = m_document.readAheadDesign()) m_canvas->drawAhead(*ahead);
    m_view = new CanvasView(m_canvas, this);
    setCentralWidget(m_view);
    m_canvas->setZoom(m_remembered.zoom().value_or(kMinZoom));

    // The menus measure no text; made before the status bar's first measure, they are made while
    // the font database is still being filled at start.
    buildMenus();
    m_pointer = pointerLabel(this);
    m_current = new FittingLabel(this);
    m_zoom = new QLabel(this);
    statusBar()->addWidget(m_pointer, 2);
    statusBar()->addWidget(m_current, 5);
    m_selected = new QLabel(this);
    m_selected->setObjectName(QStringLiteral("selectedCount"));
    statusBar()->addWidget(m_selected);
    m_disk_bar = new DiskChangeBar(this);
    statusBar()->addWidget(m_disk_bar, 7);
    m_watch = new DiskWatch(document, this);
    connect(m_watch, &DiskWatch::pageChangedOnDisk, this, [this](const QString& file_name) {
        m_disk_bar->tell(file_name);
        showDiskChange(true);
    });
    connect(m_watch, &DiskWatch::pageChangeSettled, this, [this] { showDiskChange(false); });
    connect(m_disk_bar, &DiskChangeBar::reloadChosen, this, [this] {
        showDiskChange(false);
        // A file that cannot be read now stays told, for another try.
        if (m_flows.reloadFlow(this) != FlowOutcome::Done) showDiskChange(m_watch->pageChanged());
    });
    connect(m_disk_bar, &DiskChangeBar::keepMineChosen, this, [this] {
        showDiskChange(false);
        m_watch->keepMine();
    });
    m_check = new LiveCheck(document, this);
    auto* summary = new CheckSummaryLabel(*m_check, this);
    m_summary = summary;
    statusBar()->addPermanentWidget(summary);
    connect(summary, &CheckSummaryLabel::clicked, this, &CanvasWindow::openCheckWindow);
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        if (!message.isEmpty()) return;
        m_summary->show();
        statusBar()->setToolTip(QString());
    });
    statusBar()->addPermanentWidget(m_zoom);
    statusBar()->setSizeGripEnabled(false);

    setWindowTitle(m_document.title());
    setWindowModified(!m_document.isSaved());
    connect(&m_document, &DesignDocument::titleChanged, this, &QWidget::setWindowTitle);
    connect(&m_document, &DesignDocument::savedChanged, this,
            [this](bool saved) { setWindowModified(!saved); });
    for (QObject* source : {static_cast<QObject*>(&m_document), static_cast<QObject*>(&m_keeper)}) {
        connect(source, SIGNAL(notice(QString)), this, SLOT(showNotice(QString)));
    }
    connect(&m_document, &DesignDocument::changed, this, [this](const DesignUpdate& update) {
        const DesignChanges what = update.what;
        if (what & DesignChange::PageSize) fitAndCentre();
        showCurrentObject();
        refreshSelectionItems();
        if (what & (DesignChange::Objects | DesignChange::Selection)) showCurrentObjectInView();
    });
    connect(m_view, &CanvasView::zoomChanged, this, [this](int zoom) {
        showZoom(zoom);
        fitToZoom();
    });
    // The window moves by what its scroll bars cannot do, so that the point under the pointer stays.
    connect(m_view, &CanvasView::anchorMissed, this,
            [this](const QPoint& by) { move(insideScreen(pos() + by, frameSize(), screenAreas())); });
    showZoom(m_canvas->zoom());
    connect(&m_flows, &ProjectFlows::projectFileUsed, this, &CanvasWindow::onProjectFileUsed);
    connect(m_canvas, &CanvasWidget::pointerMoved, this, &CanvasWindow::showPointer);
    connect(m_canvas, &CanvasWidget::closeRequested, this, &QWidget::close);
    connect(m_canvas, &CanvasWidget::windowsRequested, this, &CanvasWindow::carryOutWindowRequests);
    showCurrentObject();
    refreshSelectionItems();
}

void CanvasWindow::showNote(const QString& text) {
    if (!text.isEmpty()) showNotice(text);
}

CanvasWindow::~CanvasWindow() = default;

void CanvasWindow::start(const std::optional<std::string>& path) {
    // The window takes the size that the page at its zoom needs, within the screen, whatever size
    // it had in the last run: a size left with a smaller page would hide this one behind scroll bars.
    fitAndCentre();
    show();
    m_canvas->setFocus();
    if (path && isFolderPath(*path))
        openFolder(*path);
    else if (path)
        m_flows.openAtStartup(this, *path);
    else
        m_flows.offerUnnamedRecovery(this);
}

void CanvasWindow::buildFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New"), QKeySequence::New, this, [this] { m_flows.newFlow(this); })
        ->setObjectName(QStringLiteral("actionNew"));
    file->addAction(tr("&Open…"), QKeySequence::Open, this, [this] { m_flows.loadFlow(this); })
        ->setObjectName(QStringLiteral("actionOpen"));
    file->addAction(tr("Open &Folder…"), this,
                    [this] {
                        const std::optional<QString> chosen =
                            m_prompts.chooseFolder(this, m_document.projectPath());
                        if (chosen) openFolder(pathBytes(*chosen));
                    })
        ->setObjectName(QStringLiteral("actionOpenFolder"));
    m_recent = file->addMenu(tr("Open &Recent"));
    connect(m_recent, &QMenu::aboutToShow, this, &CanvasWindow::fillRecentFilesMenu);
    fillRecentFilesMenu();
    file->addSeparator();
    file->addAction(tr("&Save"), QKeySequence::Save, this,
                    [this] { m_flows.saveFlow(this, SaveTarget::PageName); })
        ->setObjectName(QStringLiteral("actionSave"));
    QAction* save_as = file->addAction(tr("Save &As…"), this, [this] { m_flows.saveFlow(this); });
    save_as->setObjectName(QStringLiteral("actionSaveAs"));
    // Some desktops have no key of their own for Save As; there it gets the common one.
    save_as->setShortcuts(withFallback(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    file->addSeparator();
    file->addAction(tr("Compare with Sa&ved"), this, &CanvasWindow::compareWithSaved)
        ->setObjectName(QStringLiteral("actionCompareSaved"));
    file->addAction(tr("Compare with &File…"), this, &CanvasWindow::compareWithFile)
        ->setObjectName(QStringLiteral("actionCompareFile"));
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);
}

void CanvasWindow::fillRecentFilesMenu() {
    m_recent->clear();
    const std::vector<std::string> files = m_remembered.recentFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string path = files[i];
        QAction* entry = m_recent->addAction(QStringLiteral("&%1  %2").arg(i + 1).arg(displayName(path)));
        entry->setObjectName(QStringLiteral("recent%1").arg(i + 1));
        connect(entry, &QAction::triggered, this, [this, path] { openRecentFile(path); });
    }
    m_recent->addSeparator();
    QAction* clear = m_recent->addAction(tr("&Clear"), this, [this] {
        m_remembered.clearRecentFiles();
        fillRecentFilesMenu();
    });
    clear->setObjectName(QStringLiteral("recentClear"));
    clear->setEnabled(!files.empty());
}

void CanvasWindow::openRecentFile(const std::string& path) {
    if (!QFileInfo::exists(QFile::decodeName(QByteArray::fromStdString(path)))) {
        m_remembered.removeRecentFile(path);
        fillRecentFilesMenu();
        m_prompts.warn(
            this, tr("%1 is no longer there; it was taken off the recent files.").arg(displayName(path)));
        return;
    }
    m_flows.openFlow(this, path);
}

void CanvasWindow::onProjectFileUsed(const std::string& path, const QString& status) {
    m_remembered.addRecentFile(path);
    fillRecentFilesMenu();
    showNotice(status);
}

void CanvasWindow::dragEnterEvent(QDragEnterEvent* event) {
    if (droppedProject(event->mimeData())) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void CanvasWindow::dropEvent(QDropEvent* event) {
    const std::optional<QString> path = droppedProject(event->mimeData());
    if (!path) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drop ends before the load flow asks its questions, so that the source is not held.
    QMetaObject::invokeMethod(
        this, [this, bytes = pathBytes(*path)] { m_flows.openFlow(this, bytes); }, Qt::QueuedConnection);
}

void CanvasWindow::buildMenus() {
    buildFileMenu();
    buildEditMenu();
    buildArrangeMenu();
    buildViewMenu();

    QMenu* windows = menuBar()->addMenu(tr("&Windows"));
    windows->addAction(tr("S&election"), this, &CanvasWindow::openSelectionWindow);
    windows->addAction(tr("&Button"), this, &CanvasWindow::openButtonWindow);
    windows->addAction(tr("B&argraph"), this, &CanvasWindow::openBargraphWindow);
    windows->addAction(tr("&Settings"), this, &CanvasWindow::openSettingsWindow);
    windows->addAction(tr("&History"), this, &CanvasWindow::openHistoryWindow);
    windows->addAction(tr("&Check"), this, &CanvasWindow::openCheckWindow);
    windows->addAction(tr("&Panel preview"), this, &CanvasWindow::openPanelPreviewWindow);
    windows
        ->addAction(tr("Pa&ges"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P), this,
                    &CanvasWindow::openPagesWindow)
        ->setObjectName(QStringLiteral("actionPages"));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&Keys"), QKeySequence(Qt::Key_F1), this, &CanvasWindow::openHelpWindow);
    help->addAction(tr("&About"), this, [this] { m_prompts.inform(this, aboutText()); });
}

void CanvasWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QUndoStack& stack = m_document.undoStack();
    QAction* undo = edit->addAction(tr("&Undo"), this, [this] { m_document.undo(); });
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key :
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redo_keys.contains(key)) redo_keys.append(key);
    QAction* redo = edit->addAction(tr("&Redo"), this, [this] { m_document.redo(); });
    undo->setProperty("commandName", tr("Undo"));
    redo->setProperty("commandName", tr("Redo"));
    undo->setShortcuts(QKeySequence::Undo);
    redo->setShortcuts(redo_keys);
    const auto show = [undo, redo, &stack] {
        undo->setEnabled(stack.canUndo());
        redo->setEnabled(stack.canRedo());
        undo->setText(stack.canUndo() ? tr("&Undo %1").arg(stack.undoText()) : tr("&Undo"));
        redo->setText(stack.canRedo() ? tr("&Redo %1").arg(stack.redoText()) : tr("&Redo"));
    };
    connect(&stack, &QUndoStack::indexChanged, this, show);
    connect(&stack, &QUndoStack::cleanChanged, this, show);
    show();
    addClipboardItems(edit);
}

void CanvasWindow::buildViewMenu() {
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QAction* in = view->addAction(tr("Zoom &In"), this, [this] { m_view->setZoom(m_view->zoom() + 1); });
    in->setShortcuts(zoomInKeys());
    in->setObjectName(QStringLiteral("actionZoomIn"));
    QAction* out = view->addAction(tr("Zoom &Out"), this, [this] { m_view->setZoom(m_view->zoom() - 1); });
    out->setShortcuts(zoomOutKeys());
    out->setObjectName(QStringLiteral("actionZoomOut"));
    view->addAction(tr("&Actual Size"), actualSizeKey(), this, [this] { m_view->setZoom(kMinZoom); })
        ->setObjectName(QStringLiteral("actionActualSize"));
    addSnapItem(view);
}

void CanvasWindow::showZoom(int zoom) {
    m_zoom->setText(tr("%1 %").arg(zoom * 100));
}

void CanvasWindow::showCurrentObjectInView() {
    if (QApplication::mouseButtons() != Qt::NoButton) return;
    const Design& d = m_document.design();
    const PickedObject current = currentObject(d);
    if (current.kind == ObjectKind::None) return;
    const ObjectPlace p = placeOf(d, current);
    const CanvasRect outer = outerRect(p.x, p.y, p.w, p.h);
    m_view->showCanvasRect(QRect(QPoint(static_cast<int>(outer.l), static_cast<int>(outer.t)),
                                 QPoint(static_cast<int>(outer.r) - 1, static_cast<int>(outer.b) - 1)));
}

void CanvasWindow::openHistoryWindow() {
    const bool is_new = m_history == nullptr;
    if (is_new) {
        m_history = new ToolWindow(tr("History"), 120, 160, this);
        m_history->setObjectName(QStringLiteral("HistoryWindow"));
        auto* layout = new QVBoxLayout(m_history);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new QUndoView(&m_document.undoStack(), m_history);
        view->setEmptyLabel(tr("<opened>"));
        layout->addWidget(view);
    }
    showToolWindow(m_history, is_new, FirstPlace::BesideCanvas);
}

void CanvasWindow::openSelectionWindow() {
    const bool is_new = m_select.isNull();
    if (is_new) {
        m_select = new SelectionWindow(this);
        connect(m_select, &SelectionWindow::command, this, &CanvasWindow::onSelectCommand);
    }
    showToolWindow(m_select, is_new);
}

void CanvasWindow::openButtonWindow() {
    openPropertyWindow(m_button);
}

void CanvasWindow::openBargraphWindow() {
    openPropertyWindow(m_bargraph);
}

void CanvasWindow::openSettingsWindow() {
    openPropertyWindow(m_settings);
}

template <typename Window>
void CanvasWindow::openPropertyWindow(Window*& window) {
    const bool is_new = window == nullptr;
    if (is_new) {
        if constexpr (std::is_same_v<Window, ButtonWindow>) {
            window = new Window(m_document, m_tool, m_prompts, this);
        } else {
            window = new Window(m_document, m_prompts, this);
        }
    }
    showToolWindow(window, is_new);
}

void CanvasWindow::openCheckWindow() {
    folderPages();
    const bool is_new = m_check_window == nullptr;
    if (is_new) {
        m_check_window = new CheckWindow(m_document, *m_check, this);
        connect(m_check_window, &CheckWindow::objectChosen, this, &CanvasWindow::openWindowOf);
    }
    showToolWindow(m_check_window, is_new, FirstPlace::BesideCanvas);
}

void CanvasWindow::openWindowOf(CheckObject object) {
    switch (object) {
        case CheckObject::Button:
            openButtonWindow();
            break;
        case CheckObject::Bargraph:
            openBargraphWindow();
            break;
        case CheckObject::Page:
            openSettingsWindow();
            break;
    }
}

void CanvasWindow::compareWithSaved() {
    m_document.commitPendingEdits();
    const Design& d = m_document.design();
    if (d.project_title.empty()) {
        m_prompts.inform(this,
                         tr("The design has not been saved yet: there is no saved file to compare with."));
        return;
    }
    openCompareWindow(d.project_path, true);
}

void CanvasWindow::compareWithFile() {
    m_document.commitPendingEdits();
    const std::optional<QString> chosen = m_prompts.chooseOpenFile(this, m_document.projectPath());
    if (chosen) openCompareWindow(pathBytes(*chosen), false);
}

void CanvasWindow::openCompareWindow(const std::string& path, bool follow_saved) {
    const bool is_new = m_compare == nullptr;
    if (is_new) {
        m_compare = new CompareWindow(m_document, this);
        connect(m_compare, &CompareWindow::marksChanged, this, [this] {
            m_canvas->setMarkedObjects(m_compare->markedButtons(), m_compare->markedBargraphs());
        });
    }
    if (const std::optional<QString> reason = m_compare->compareWith(path, follow_saved)) {
        m_prompts.warn(this, *reason);
        return;
    }
    showToolWindow(m_compare, is_new);
}

void CanvasWindow::openPanelPreviewWindow() {
    const bool is_new = m_preview == nullptr;
    if (is_new) m_preview = new PanelPreviewWindow(m_document, this);
    if (is_new) placeBeside(m_preview);
    m_preview->show();
    m_preview->raise();
}

FolderPages& CanvasWindow::folderPages() {
    if (m_folder_pages == nullptr) {
        m_folder_pages = new FolderPages(this);
        // The list follows the open page's folder; an unnamed design stays with the folder it had.
        const auto follow = [this] {
            const Design& d = m_document.design();
            if (!d.project_title.empty()) m_folder_pages->setFolder(pageFolderOf(d.project_path));
        };
        connect(&m_document, &DesignDocument::titleChanged, this, follow);
        follow();
        m_check->setFolder(m_folder_pages);
    }
    return *m_folder_pages;
}

void CanvasWindow::openPagesWindow() {
    const bool is_new = m_pages == nullptr;
    if (is_new) m_pages = new PagesWindow(m_document, m_flows, m_prompts, folderPages(), this);
    showToolWindow(m_pages, is_new, FirstPlace::BesideCanvas);
    m_pages->activateWindow();
}

void CanvasWindow::openFolder(const std::string& folder) {
    const std::optional<std::string> first = firstPageOf(folder);
    if (first && m_flows.openFlow(this, *first) != FlowOutcome::Done) return;
    folderPages().setFolder(first ? pageFolderOf(*first) : folder);
    openPagesWindow();
    if (!first) showNotice(tr("No pages in %1").arg(displayName(folder)));
}

void CanvasWindow::openHelpWindow() {
    HelpWindow::run(this);
}

void CanvasWindow::showToolWindow(QWidget* window, bool is_new, FirstPlace first) {
    bool remembered = false;
    if (is_new) {
        // The selection window comes back at its first place after each of its commands.
        const std::optional<QPoint> place =
            window == m_select ? std::nullopt : m_remembered.toolWindowPlace(placeName(window));
        remembered = place && placeOnScreen(*place, window->frameSize(), screenAreas());
        window->move(remembered ? *place : m_canvas->mapToGlobal(QPoint(0, 0)));
        if (!remembered && first == FirstPlace::BesideCanvas) placeBeside(window);
    }
    window->show();
    // Shown, the window has its size: a place from a larger screen brings all of it onto this one.
    if (remembered) window->move(insideScreen(window->pos(), window->frameSize(), screenAreas()));
    window->raise();
}

void CanvasWindow::placeBeside(QWidget* window) {
    const QScreen* s = screen();
    if (s == nullptr) return;
    // Not shown yet, the window has no frame of its own: it will have one as wide as this window's.
    const QSize frame = frameGeometry().size() - geometry().size();
    // A window that was never resized takes the size it asks for as it is shown.
    const QSize own = window->testAttribute(Qt::WA_Resized) ? window->size() : window->sizeHint();
    const QSize size = own + frame;
    if (const std::optional<QPoint> place = besideWindow(frameGeometry(), size, s->availableGeometry()))
        window->move(*place);
}

void CanvasWindow::onSelectCommand(SelectCommand which) {
    // Each command closes the selection window before it acts; the next open makes a new one at
    // its first place.
    if (m_select) {
        m_select->hide();
        m_select->deleteLater();
        m_select = nullptr;
    }
    switch (which) {
        case SelectCommand::Button:
            openButtonWindow();
            break;
        case SelectCommand::Bargraph:
            openBargraphWindow();
            break;
        case SelectCommand::Settings:
            openSettingsWindow();
            break;
        case SelectCommand::Store:
            m_flows.saveFlow(this);
            break;
        case SelectCommand::Load:
            m_flows.loadFlow(this);
            break;
    }
}

void CanvasWindow::carryOutWindowRequests(const EditResult& result) {
    if (result.hide_selection_window && m_select) m_select->hide();
    if (result.hide_button_window && m_button != nullptr) m_button->hide();
    if (result.hide_bargraph_window && m_bargraph != nullptr) m_bargraph->hide();
    if (result.show_selection_window) openSelectionWindow();
    if (result.show_button_window) openButtonWindow();
    if (result.show_bargraph_window) openBargraphWindow();
    if (result.open_help) openHelpWindow();
}

bool CanvasWindow::runCloseCommand() {
    QList<QWidget*> shown;
    for (QWidget* window : {static_cast<QWidget*>(m_select.data()), static_cast<QWidget*>(m_button),
                            static_cast<QWidget*>(m_bargraph), static_cast<QWidget*>(m_settings),
                            static_cast<QWidget*>(m_history), static_cast<QWidget*>(m_check_window),
                            static_cast<QWidget*>(m_preview), static_cast<QWidget*>(m_compare),
                            static_cast<QWidget*>(m_pages)}) {
        if (window != nullptr && window->isVisible()) {
            shown.append(window);
            window->hide();
        }
    }
    if (m_flows.offerToSave(this) == FlowOutcome::Done) return true;
    // Back to the design as it was left, tool windows included.
    for (QWidget* window : shown) window->show();
    return false;
}

void CanvasWindow::rememberPlaces() {
    for (QWidget* window : {static_cast<QWidget*>(m_button), static_cast<QWidget*>(m_bargraph),
                            static_cast<QWidget*>(m_settings), static_cast<QWidget*>(m_history),
                            static_cast<QWidget*>(m_pages), static_cast<QWidget*>(m_check_window)})
        if (window != nullptr) m_remembered.setToolWindowPlace(placeName(window), window->pos());
    m_remembered.setZoom(m_canvas->zoom());
}

void CanvasWindow::closeEvent(QCloseEvent* event) {
    if (m_closing || runCloseCommand()) {
        if (!m_closing) {
            rememberPlaces();
            m_flows.releasePage();
        }
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}

QSize CanvasWindow::idealSize() const {
    const int height =
        menuBar()->sizeHint().height() + m_view->sizeHint().height() + statusBar()->sizeHint().height();
    return QSize(m_view->sizeHint().width(), height).expandedTo(minimumSizeHint());
}

void CanvasWindow::fitAndCentre() {
    fitWindow(true);
}

void CanvasWindow::fitToZoom() {
    fitWindow(false);
}

void CanvasWindow::fitWindow(bool centre) {
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize ideal = idealSize();
    const QScreen* s = screen();
    // The frame that the window system adds stays inside the available area too.
    const QSize frame = frameGeometry().size() - geometry().size();
    QSize size = ideal;
    if (s != nullptr) size = size.boundedTo(s->availableGeometry().size() - frame);
    setMaximumSize(ideal);
    resize(size);
    if (s == nullptr) return;
    const QRect area = s->availableGeometry();
    QRect outer(frameGeometry().topLeft(), size + frame);
    if (centre) {
        outer.moveCenter(area.center());
    } else {
        // Kept inside the available area, as near as it was.
        outer.moveLeft(
            std::clamp(outer.left(), area.left(), std::max(area.left(), area.right() - outer.width() + 1)));
        outer.moveTop(
            std::clamp(outer.top(), area.top(), std::max(area.top(), area.bottom() - outer.height() + 1)));
    }
    move(outer.topLeft());
}

void CanvasWindow::showNotice(const QString& text) {
    // The counts give way while the message shows; what does not fit ends in "…" and the status
    // bar's tooltip holds it whole.
    m_summary->hide();
    QStatusBar* bar = statusBar();
    const int room = bar->width() - m_zoom->width() -
                     4 * bar->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) - 12;
    const QString shown = bar->fontMetrics().elidedText(text, Qt::ElideRight, std::max(room, 0));
    bar->setToolTip(shown == text ? QString() : text);
    bar->showMessage(shown, kNoticeMilliseconds);
}

void CanvasWindow::showDiskChange(bool shown) {
    m_disk_bar->setVisible(shown);
    m_pointer->setVisible(!shown);
    m_current->setVisible(!shown);
}

void CanvasWindow::showPointer(int x, int y) {
    if (m_pointer_shown && *m_pointer_shown == QPoint(x, y)) return;
    m_pointer_shown = QPoint(x, y);
    m_pointer->setText(QStringLiteral("x %1  y %2").arg(x).arg(y));
}

void CanvasWindow::showCurrentObject() {
    const Design& d = m_document.design();
    // Longest first: the kind, slot, name, centre and size; without the name; the kind and slot.
    auto forms = [](const QString& kind, int slot, const QString& label, int x, int y, int w, int h) {
        const QString object = QStringLiteral("%1 %2").arg(kind).arg(slot);
        const QString place = QStringLiteral("%1, %2  %3 × %4").arg(x).arg(y).arg(w).arg(h);
        return QStringList{QStringLiteral("%1 (%2)  %3").arg(object, label, place),
                           QStringLiteral("%1  %2").arg(object, place), object};
    };
    const PickedObject current = currentObject(d);
    if (current.kind == ObjectKind::None) {
        m_current->setForms({tr("no selection")});
        return;
    }
    const ObjectPlace p = placeOf(d, current);
    const auto i = static_cast<std::size_t>(current.slot);
    if (current.kind == ObjectKind::Bargraph) {
        m_current->setForms(
            forms(tr("Bargraph"), current.slot, fromWindows1252(d.bargraphs[i].name), p.x, p.y, p.w, p.h));
    } else {
        const ButtonRecord& b = d.buttons[i];
        const QString label = b.name.empty() ? tr("key %1").arg(b.key) : fromWindows1252(b.name);
        m_current->setForms(forms(tr("Button"), current.slot, label, p.x, p.y, p.w, p.h));
    }
}

}  // namespace vun
