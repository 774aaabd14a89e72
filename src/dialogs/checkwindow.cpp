// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/checkwindow.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>

#include <array>

#include "dialogs/dialoglayout.h"

namespace vun {

namespace {

constexpr std::array kControls = {
    ControlSpec{0, ControlKind::LeftLabel, "", 5, 4, 410, 10, "summary"},
};
constexpr int kListX = 5, kListY = 16, kListW = 410, kListH = 119;

// What an item of the list stands for.
enum Role { ObjectRole = Qt::UserRole, SlotRole, RuleRole };

QString summaryText(CheckCounts counts) {
    const QString summary = checkSummaryText(counts);
    return summary.isEmpty() ? CheckWindow::tr("No findings") : summary;
}

QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CheckWindow::CheckWindow(DesignDocument& document, LiveCheck& check, QWidget* owner)
    : ToolWindow(tr("Check"), 420, 140, owner), m_document(document), m_check(check) {
    setObjectName(QStringLiteral("CheckWindow"));
    m_summary = static_cast<QLabel*>(placeControls(this, kControls).front());
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("findings"));
    m_list->setGeometry(dialogRect(kListX, kListY, kListW, kListH));
    m_list->setFont(m_summary->font());
    // A message wraps rather than loses its end.
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setIconSize(QSize(16, 16));
    // Activation is a double-click or Enter on the current finding.
    connect(m_list, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choose(item); });
    connect(&m_check, &LiveCheck::updated, this, &CheckWindow::showFindings);
    showFindings();
}

// Rebuilds the list and keeps the finding that was current, when it is still there.
void CheckWindow::showFindings() {
    const QListWidgetItem* was = m_list->currentItem();
    const QVariant was_rule = was ? was->data(RuleRole) : QVariant();
    const QVariant was_object = was ? was->data(ObjectRole) : QVariant();
    const QVariant was_slot = was ? was->data(SlotRole) : QVariant();
    m_summary->setText(summaryText(m_check.counts()));
    m_list->clear();
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QListWidgetItem* current = nullptr;
    for (const CheckFinding& f : m_check.findings()) {
        const QString rule = latin1(f.rule);
        const QString text = findingText(f) + QStringLiteral("  [") + rule + QLatin1Char(']');
        auto* item = new QListWidgetItem(f.severity == CheckSeverity::Error ? error : warning, text, m_list);
        item->setData(ObjectRole, static_cast<int>(f.object));
        item->setData(SlotRole, f.slot);
        item->setData(RuleRole, rule);
        if (current == nullptr && was_rule == rule && was_object == item->data(ObjectRole) &&
            was_slot == item->data(SlotRole))
            current = item;
    }
    if (current != nullptr) m_list->setCurrentItem(current);
}

void CheckWindow::choose(const QListWidgetItem* item) {
    if (item == nullptr) return;
    const auto object = static_cast<CheckObject>(item->data(ObjectRole).toInt());
    makeCurrent(object, item->data(SlotRole).toInt());
    emit objectChosen(object);
}

// The window's one change of the selection. A finding may be older than the last edit, so a slot
// that no longer holds an object selects nothing.
void CheckWindow::makeCurrent(CheckObject object, int slot) {
    if (object == CheckObject::Page) return;
    const Design& d = m_document.design();
    const bool button = object == CheckObject::Button && isButtonSlot(d, slot);
    const bool bargraph = object == CheckObject::Bargraph && isBargraphSlot(d, slot);
    m_document.changeEditingState([button, bargraph, slot](EditingState& s) {
        s.cur_button = button ? slot : 0;
        s.cur_bargraph = bargraph ? slot : 0;
    });
}

CheckSummaryLabel::CheckSummaryLabel(LiveCheck& check, QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("checkSummary"));
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Open the Check window"));
    const auto show = [this, &check] { setText(checkSummaryText(check.counts())); };
    connect(&check, &LiveCheck::updated, this, show);
    show();
}

void CheckSummaryLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QLabel::mouseReleaseEvent(event);
}

}  // namespace vun
