// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

// The canvas window's items for the selection of several objects: the clipboard items of the Edit
// menu, the Arrange menu and View > Snap to Objects.

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "app/canvaswidget.h"
#include "app/canvaswindow.h"
#include "document/objectclipboard.h"
#include "document/selectionsteps.h"

namespace vun {

namespace {

// An Arrange item: its text, its object name and the step it runs.
struct ArrangeItem {
    const char* text;
    const char* name;
    bool (*enabled)(const Design&);
    void (*run)(DesignDocument&);
};

bool anySelected(const Design& design) {
    return selectedCount(design) > 0;
}

const ArrangeItem kAlignItems[] = {
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Align &Left"), "actionAlignLeft", canAlign,
     [](DesignDocument& d) { alignObjects(d, AlignEdge::Left); }},
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Align &Centre"), "actionAlignCentre", canAlign,
     [](DesignDocument& d) { alignObjects(d, AlignEdge::Centre); }},
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Align &Right"), "actionAlignRight", canAlign,
     [](DesignDocument& d) { alignObjects(d, AlignEdge::Right); }},
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Align &Top"), "actionAlignTop", canAlign,
     [](DesignDocument& d) { alignObjects(d, AlignEdge::Top); }},
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Align &Middle"), "actionAlignMiddle", canAlign,
     [](DesignDocument& d) { alignObjects(d, AlignEdge::Middle); }},
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Align &Bottom"), "actionAlignBottom", canAlign,
     [](DesignDocument& d) { alignObjects(d, AlignEdge::Bottom); }},
};
const ArrangeItem kDistributeItems[] = {
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Distribute &Horizontally"), "actionDistributeHorizontally",
     canDistribute, [](DesignDocument& d) { distributeObjects(d, Axis::Horizontal); }},
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Distribute &Vertically"), "actionDistributeVertically",
     canDistribute, [](DesignDocument& d) { distributeObjects(d, Axis::Vertical); }},
};
const ArrangeItem kSizeItems[] = {
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Same &Width"), "actionSameWidth", canMatchSize,
     [](DesignDocument& d) { matchObjectSize(d, Extent::Width); }},
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Same H&eight"), "actionSameHeight", canMatchSize,
     [](DesignDocument& d) { matchObjectSize(d, Extent::Height); }},
    {QT_TRANSLATE_NOOP("vun::CanvasWindow", "Same &Size"), "actionSameSize", canMatchSize,
     [](DesignDocument& d) { matchObjectSize(d, Extent::Size); }},
};

}  // namespace

void CanvasWindow::buildArrangeMenu() {
    QMenu* arrange = menuBar()->addMenu(tr("&Arrange"));
    arrange->setObjectName(QStringLiteral("menuArrange"));
    const auto add = [this, arrange](const auto& items) {
        for (const ArrangeItem& item : items) {
            QAction* action =
                arrange->addAction(tr(item.text), this, [this, run = item.run] { run(m_document); });
            action->setObjectName(QString::fromLatin1(item.name));
            m_selection_items.push_back({action, item.enabled});
        }
        arrange->addSeparator();
    };
    add(kAlignItems);
    add(kDistributeItems);
    add(kSizeItems);
    arrange->addAction(tr("Scale &Page…"), this, &CanvasWindow::scalePage)
        ->setObjectName(QStringLiteral("actionScalePage"));
}

void CanvasWindow::addClipboardItems(QMenu* edit) {
    edit->addSeparator();
    const auto add = [this, edit](const QString& text, QKeySequence::StandardKey key, const char* name,
                                  void (CanvasWindow::*run)(), bool (*enabled)(const Design&)) {
        QAction* action = edit->addAction(text, key, this, run);
        action->setObjectName(QString::fromLatin1(name));
        if (enabled) m_selection_items.push_back({action, enabled});
    };
    add(tr("Cu&t"), QKeySequence::Cut, "actionCut", &CanvasWindow::cutSelection, anySelected);
    add(tr("&Copy"), QKeySequence::Copy, "actionCopy", &CanvasWindow::copySelection, anySelected);
    add(tr("&Paste"), QKeySequence::Paste, "actionPaste", &CanvasWindow::pasteClipboard, nullptr);
    QAction* duplicate = edit->addAction(tr("&Duplicate"), QKeySequence(Qt::CTRL | Qt::Key_D), this,
                                         &CanvasWindow::duplicateSelection);
    duplicate->setObjectName(QStringLiteral("actionDuplicate"));
    m_selection_items.push_back({duplicate, anySelected});
    edit->addSeparator();
    add(tr("Select &All"), QKeySequence::SelectAll, "actionSelectAll", &CanvasWindow::selectAllObjects,
        nullptr);
}

void CanvasWindow::addSnapItem(QMenu* view) {
    view->addSeparator();
    QAction* snap = view->addAction(tr("Snap to &Objects"));
    snap->setObjectName(QStringLiteral("actionSnapToObjects"));
    snap->setCheckable(true);
    snap->setChecked(m_remembered.snapToObjects());
    m_tool.setSnapToObjects(snap->isChecked());
    connect(snap, &QAction::toggled, this, [this](bool on) {
        m_tool.setSnapToObjects(on);
        m_remembered.setSnapToObjects(on);
    });
}

void CanvasWindow::refreshSelectionItems() {
    const Design& d = m_document.design();
    for (const SelectionItem& item : m_selection_items) item.action->setEnabled(item.enabled(d));
    const int count = selectedCount(d);
    m_selected->setText(count > 1 ? tr("%1 objects selected").arg(count) : QString());
    m_selected->setVisible(count > 1);
}

void CanvasWindow::copySelection() {
    const std::string text = copiedObjects(m_document);
    if (text.empty()) return;
    QGuiApplication::clipboard()->setMimeData(objectsMimeData(text).release());
}

void CanvasWindow::cutSelection() {
    const std::string text = copiedObjects(m_document);
    if (text.empty()) return;
    QGuiApplication::clipboard()->setMimeData(objectsMimeData(text).release());
    removeObjects(m_document, tr("Cut %1"));
}

void CanvasWindow::pasteClipboard() {
    const std::optional<std::string> text = objectsText(QGuiApplication::clipboard()->mimeData());
    showNote(pasteObjects(m_document, text.value_or(std::string()), tr("Paste %1")));
}

void CanvasWindow::duplicateSelection() {
    const std::string text = copiedObjects(m_document);
    if (text.empty()) return;
    showNote(pasteObjects(m_document, text, tr("Duplicate %1")));
}

void CanvasWindow::selectAllObjects() {
    selectEverything(m_document);
}

void CanvasWindow::scalePage() {
    m_document.commitPendingEdits();
    const Design& d = m_document.design();
    const std::optional<std::pair<int, int>> size = m_prompts.askPageSize(this, d.page.res_x, d.page.res_y);
    if (size) scalePageTo(m_document, size->first, size->second);
}

}  // namespace vun
