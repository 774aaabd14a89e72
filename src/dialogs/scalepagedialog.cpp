// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/scalepagedialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>

#include "model/design.h"

namespace vun {

namespace {

QSpinBox* pageSideBox(QWidget* parent, int value, const QString& name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(kSmallestPageSize, kLargestPageSize);
    box->setValue(value);
    return box;
}

}  // namespace

ScalePageDialog::ScalePageDialog(QWidget* parent, int width, int height)
    : QDialog(parent),
      m_width(pageSideBox(this, width, QStringLiteral("scaleWidth"))),
      m_height(pageSideBox(this, height, QStringLiteral("scaleHeight"))) {
    setWindowTitle(tr("Scale Page"));
    auto* form = new QFormLayout(this);
    form->addRow(new QLabel(tr("Every object's place and size scale with the page."), this));
    form->addRow(tr("&Width:"), m_width);
    form->addRow(tr("&Height:"), m_height);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
    m_width->selectAll();
}

int ScalePageDialog::pageWidth() const {
    return m_width->value();
}

int ScalePageDialog::pageHeight() const {
    return m_height->value();
}

}  // namespace vun
