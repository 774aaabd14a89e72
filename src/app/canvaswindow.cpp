#include "app/canvaswindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QUndoView>
#include <QVBoxLayout>

#include <algorithm>

#include "app/canvaswidget.h"
#include "app/panelpreviewwindow.h"
#include "dialogs/bargraphwindow.h"
#include "dialogs/buttonwindow.h"
#include "dialogs/checkwindow.h"
#include "dialogs/helpwindow.h"
#include "dialogs/settingswindow.h"
#include "render/textcodec.h"

namespace vun {

namespace {

// How long the status bar shows that a value was not taken as typed.
constexpr int kNoticeMilliseconds = 5000;

QString aboutText() {
    return QStringLiteral("%1\nDesigner of touch panel pages and their scripts.")
        .arg(QString::fromUtf8(kTitleBase));
}

// A status bar label that never widens the window beyond its canvas. Its size is fixed, so that a
// new text repaints the label alone instead of laying out the window again.
QLabel* statusLabel(QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setFixedSize(1, label->sizeHint().height());
    return label;
}

// The share of the status bar's width for the pointer position, in sevenths; the current object
// has the rest. The slack leaves room for the status bar's own spacing.
constexpr int kPointerSevenths = 2;
constexpr int kStatusBarSlack = 20;

void setLabelText(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

}  // namespace

CanvasWindow::CanvasWindow(DesignDocument& document, Prompts& prompts)
    : m_document(document), m_prompts(prompts), m_flows(document, prompts) {
    setObjectName(QStringLiteral("CanvasWindow"));
    auto* holder = new QWidget(this);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    m_canvas = new CanvasWidget(document, holder);
    layout->addWidget(m_canvas, 0, Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(holder);

    m_pointer = statusLabel(this);
    m_current = statusLabel(this);
    statusBar()->addWidget(m_pointer, 2);
    statusBar()->addWidget(m_current, 5);
    m_check = new LiveCheck(document, this);
    auto* summary = new CheckSummaryLabel(*m_check, this);
    statusBar()->addPermanentWidget(summary);
    connect(summary, &CheckSummaryLabel::clicked, this, &CanvasWindow::openCheckWindow);
    statusBar()->setSizeGripEnabled(false);
    buildMenus();

    setWindowTitle(m_document.title());
    setWindowModified(!m_document.isSaved());
    connect(&m_document, &DesignDocument::titleChanged, this, &QWidget::setWindowTitle);
    connect(&m_document, &DesignDocument::savedChanged, this, [this](bool saved) { setWindowModified(!saved); });
    connect(&m_document, &DesignDocument::notice, this,
            [this](const QString& text) { statusBar()->showMessage(text, kNoticeMilliseconds); });
    connect(&m_document, &DesignDocument::changed, this, [this](DesignChanges what) {
        if (what & DesignChange::PageSize) fitAndCentre();
        showCurrentObject();
    });
    connect(m_canvas, &CanvasWidget::pointerMoved, this, &CanvasWindow::showPointer);
    connect(m_canvas, &CanvasWidget::closeRequested, this, &QWidget::close);
    connect(m_canvas, &CanvasWidget::windowsRequested, this, &CanvasWindow::carryOutWindowRequests);
    showCurrentObject();
}

CanvasWindow::~CanvasWindow() = default;

void CanvasWindow::start(const std::optional<std::string>& path) {
    fitAndCentre();
    show();
    m_canvas->setFocus();
    if (path) m_flows.openAtStartup(this, *path);
}

void CanvasWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open…"), QKeySequence::Open, this, [this] { m_flows.loadFlow(this); });
    file->addAction(tr("&Save…"), QKeySequence::Save, this, [this] { m_flows.saveFlow(this); });
    file->addSeparator();
    file->addAction(tr("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), this, &QWidget::close);
    buildEditMenu();

    QMenu* windows = menuBar()->addMenu(tr("&Windows"));
    windows->addAction(tr("S&election"), this, &CanvasWindow::openSelectionWindow);
    windows->addAction(tr("&Button"), this, &CanvasWindow::openButtonWindow);
    windows->addAction(tr("B&argraph"), this, &CanvasWindow::openBargraphWindow);
    windows->addAction(tr("&Settings"), this, &CanvasWindow::openSettingsWindow);
    windows->addAction(tr("&History"), this, &CanvasWindow::openHistoryWindow);
    windows->addAction(tr("&Check"), this, &CanvasWindow::openCheckWindow);
    windows->addAction(tr("&Panel preview"), this, &CanvasWindow::openPanelPreviewWindow);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("&Keys"), QKeySequence(Qt::Key_F1), this, &CanvasWindow::openHelpWindow);
    help->addAction(tr("&About"), this, [this] { m_prompts.inform(this, aboutText()); });
}

void CanvasWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    QUndoStack& stack = m_document.undoStack();
    QAction* undo = edit->addAction(tr("&Undo"), this, [this] { m_document.undo(); });
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)})
        if (!redo_keys.contains(key)) redo_keys.append(key);
    QAction* redo = edit->addAction(tr("&Redo"), this, [this] { m_document.redo(); });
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
}

void CanvasWindow::openHistoryWindow() {
    const bool is_new = m_history == nullptr;
    if (is_new) {
        m_history = new ToolWindow(tr("History"), 120, 160, this);
        auto* layout = new QVBoxLayout(m_history);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new QUndoView(&m_document.undoStack(), m_history);
        view->setEmptyLabel(tr("<opened>"));
        layout->addWidget(view);
    }
    showToolWindow(m_history, is_new);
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
    if (is_new) window = new Window(m_document, m_prompts, this);
    showToolWindow(window, is_new);
}

void CanvasWindow::openCheckWindow() {
    const bool is_new = m_check_window == nullptr;
    if (is_new) {
        m_check_window = new CheckWindow(m_document, *m_check, this);
        connect(m_check_window, &CheckWindow::objectChosen, this, &CanvasWindow::openWindowOf);
    }
    showToolWindow(m_check_window, is_new);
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

void CanvasWindow::openPanelPreviewWindow() {
    if (m_preview == nullptr) m_preview = new PanelPreviewWindow(m_document, this);
    m_preview->show();
    m_preview->raise();
}

void CanvasWindow::openHelpWindow() {
    HelpWindow::run(this);
}

void CanvasWindow::showToolWindow(QWidget* window, bool is_new) {
    if (is_new) window->move(m_canvas->mapToGlobal(QPoint(0, 0)));
    window->show();
    window->raise();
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
                            static_cast<QWidget*>(m_preview)}) {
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

void CanvasWindow::closeEvent(QCloseEvent* event) {
    if (m_closing || runCloseCommand()) {
        m_closing = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void CanvasWindow::fitAndCentre() {
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // The labels take their widths from the window, not the other way round.
    m_pointer->setFixedWidth(1);
    m_current->setFixedWidth(1);
    centralWidget()->adjustSize();
    adjustSize();
    setFixedSize(sizeHint());
    const int labels = std::max(2, width() - kStatusBarSlack);
    m_pointer->setFixedWidth(labels * kPointerSevenths / 7);
    m_current->setFixedWidth(labels - m_pointer->width());
    if (const QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}

void CanvasWindow::showPointer(int x, int y) {
    if (m_pointer_shown && *m_pointer_shown == QPoint(x, y)) return;
    m_pointer_shown = QPoint(x, y);
    m_pointer->setText(QStringLiteral("x %1  y %2").arg(x).arg(y));
}

void CanvasWindow::showCurrentObject() {
    const Design& d = m_document.design();
    auto describe = [](const QString& kind, int slot, const QString& label, int x, int y, int w, int h) {
        return QStringLiteral("%1 %2 (%3)  %4, %5  %6 × %7")
            .arg(kind)
            .arg(slot)
            .arg(label)
            .arg(x)
            .arg(y)
            .arg(w)
            .arg(h);
    };
    if (usedBargraphSlots(d).contains(d.cur_bargraph)) {
        const BargraphRecord& g = d.bargraphs[static_cast<std::size_t>(d.cur_bargraph)];
        setLabelText(m_current, describe(tr("Bargraph"), d.cur_bargraph, fromWindows1252(g.name), g.pos_x,
                                         g.pos_y, g.size_x, g.size_y));
    } else if (usedButtonSlots(d).contains(d.cur_button)) {
        const ButtonRecord& b = d.buttons[static_cast<std::size_t>(d.cur_button)];
        const QString label = b.name.empty() ? QStringLiteral("key %1").arg(b.key) : fromWindows1252(b.name);
        setLabelText(m_current,
                     describe(tr("Button"), d.cur_button, label, b.pos_x, b.pos_y, b.size_x, b.size_y));
    } else {
        setLabelText(m_current, tr("no selection"));
    }
}

}  // namespace vun
