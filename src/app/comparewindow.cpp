// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/comparewindow.h"

#include <QFileInfo>
#include <QListWidget>

#include <array>

#include "dialogs/dialoglayout.h"
#include "diff/difftext.h"
#include "document/filenames.h"
#include "files/projectfile.h"

namespace vun {

namespace {

constexpr std::array kControls = {
    ControlSpec{0, ControlKind::LeftLabel, "", 5, 4, 410, 10, "summary"},
};
constexpr int kListX = 5, kListY = 16, kListW = 410, kListH = 119;
// A burst of edits is compared once, as the Check window checks it.
constexpr int kDelayMs = 250;

QString utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CompareWindow::CompareWindow(DesignDocument& document, QWidget* owner)
    : ToolWindow(tr("Compare"), 420, 140, owner), m_document(document) {
    setObjectName(QStringLiteral("CompareWindow"));
    m_summary = static_cast<QLabel*>(placeControls(this, kControls).front());
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("changes"));
    m_list->setGeometry(dialogRect(kListX, kListY, kListW, kListH));
    m_list->setFont(m_summary->font());
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_list, &QListWidget::currentRowChanged, this, &CompareWindow::choose);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &CompareWindow::compare);
    connect(&m_document, &DesignDocument::changed, this, [this](const DesignUpdate& update) {
        if (update.what != DesignChanges(DesignChange::Selection)) schedule();
    });
    // A save or a load gives the design another saved file to compare with.
    const auto reread = [this] {
        if (!m_follow_saved) return;
        compareWith(m_document.design().project_path, true);
    };
    connect(&m_document, &DesignDocument::savedChanged, this, [reread](bool saved) {
        if (saved) reread();
    });
    connect(&m_document, &DesignDocument::titleChanged, this, reread);
}

std::optional<QString> CompareWindow::compareWith(const std::string& path, bool follow_saved) {
    auto other = std::make_unique<Design>();
    initDesign(*other);
    const ProjectReadResult read = readProjectFile(*other, path);
    if (!read.ok())
        return tr("%1 cannot be compared with: %2")
            .arg(displayName(path), QString::fromLocal8Bit(read.reason.c_str()));
    m_other = std::move(other);
    m_path = path;
    m_follow_saved = follow_saved;
    compare();
    return std::nullopt;
}

void CompareWindow::flush() {
    if (m_timer.isActive()) {
        m_timer.stop();
        compare();
    }
}

void CompareWindow::schedule() {
    if (m_other && !m_timer.isActive()) m_timer.start();
}

void CompareWindow::compare() {
    if (!m_other) return;
    m_diff = diffDesigns(*m_other, m_document.design());
    showLines();
    updateMarks();
}

// Rebuilds the list; the row of the object that was current stays current when it is still there.
void CompareWindow::showLines() {
    const Design& open = m_document.design();
    const std::vector<DiffLine> lines = diffLines(m_diff, *m_other, open);
    const QString name = QFileInfo(displayName(m_path)).fileName();
    m_summary->setText(m_diff.same ? tr("The same design as %1").arg(name)
                                   : tr("Against %1: %2").arg(name, utf8(diffSummary(m_diff))));
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_rows.clear();
    for (const DiffLine& line : lines) {
        m_list->addItem(utf8(line.text));
        const bool has = line.b != 0;
        m_rows.push_back(
            {has && line.object == DiffObject::Button, has && line.object == DiffObject::Bargraph, line.b});
        const RowObject& row = m_rows.back();
        if ((row.button && row.slot == open.cur_button) || (row.bargraph && row.slot == open.cur_bargraph))
            m_list->setCurrentRow(m_list->count() - 1);
    }
}

void CompareWindow::updateMarks() {
    std::vector<int> buttons, bargraphs;
    if (m_shown && m_other) {
        for (const TableDiff* table : {&m_diff.buttons, &m_diff.bargraphs}) {
            std::vector<int>& marked = table == &m_diff.buttons ? buttons : bargraphs;
            for (const ObjectChange& c : table->changed) marked.push_back(c.b);
            for (const ObjectChange& c : table->added) marked.push_back(c.b);
        }
    }
    if (buttons == m_marked_buttons && bargraphs == m_marked_bargraphs) return;
    m_marked_buttons = std::move(buttons);
    m_marked_bargraphs = std::move(bargraphs);
    emit marksChanged();
}

// The window's one change of the selection; the page's line and a removed object's select nothing.
void CompareWindow::choose(int row) {
    if (row < 0 || row >= static_cast<int>(m_rows.size())) return;
    const RowObject object = m_rows[static_cast<std::size_t>(row)];
    const Design& d = m_document.design();
    const bool button = object.button && isButtonSlot(d, object.slot);
    const bool bargraph = object.bargraph && isBargraphSlot(d, object.slot);
    m_document.changeEditingState([button, bargraph, object](EditingState& s) {
        s.cur_button = button ? object.slot : 0;
        s.cur_bargraph = bargraph ? object.slot : 0;
    });
}

void CompareWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    m_shown = true;
    flush();
    updateMarks();
}

void CompareWindow::hideEvent(QHideEvent* event) {
    ToolWindow::hideEvent(event);
    m_shown = false;
    updateMarks();
}

}  // namespace vun
