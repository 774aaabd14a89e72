// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/objectclipboard.h"

#include <QString>

#include "files/windows1252.h"

namespace vun {

std::unique_ptr<QMimeData> objectsMimeData(const std::string& text) {
    auto data = std::make_unique<QMimeData>();
    data->setData(QString::fromLatin1(kObjectsMimeType), QByteArray::fromStdString(text));
    data->setText(QString::fromStdString(windows1252ToUtf8(text)));
    return data;
}

std::optional<std::string> objectsText(const QMimeData* data) {
    if (data == nullptr) return std::nullopt;
    const QString own = QString::fromLatin1(kObjectsMimeType);
    if (data->hasFormat(own)) return data->data(own).toStdString();
    if (data->hasText()) return panelName(data->text().toStdString()).text;
    return std::nullopt;
}

}  // namespace vun
