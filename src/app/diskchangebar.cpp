// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/diskchangebar.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "app/fittinglabel.h"

namespace vun {

DiskChangeBar::DiskChangeBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("diskChangeBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_text = new FittingLabel(this);
    m_reload = new QToolButton(this);
    m_reload->setObjectName(QStringLiteral("reloadFromDisk"));
    m_reload->setText(tr("&Reload"));
    m_keep = new QToolButton(this);
    m_keep->setObjectName(QStringLiteral("keepMine"));
    m_keep->setText(tr("&Keep Mine"));
    layout->addWidget(m_text, 1);
    layout->addWidget(m_reload);
    layout->addWidget(m_keep);
    connect(m_reload, &QToolButton::clicked, this, [this] {
        hide();
        emit reloadChosen();
    });
    connect(m_keep, &QToolButton::clicked, this, [this] {
        hide();
        emit keepMineChosen();
    });
    hide();
}

void DiskChangeBar::tell(const QString& file_name) {
    const QString whole = tr("%1 was changed on disk by another program.").arg(file_name);
    m_text->setForms({whole, tr("%1 changed on disk").arg(file_name), tr("Changed on disk")});
    setToolTip(whole);
    show();
}

}  // namespace vun
