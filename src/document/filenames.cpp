// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/filenames.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "render/textcodec.h"

namespace vun {

QString displayName(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

std::string pathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string canonicalPath(const std::string& path) {
    const QFileInfo file(QFile::decodeName(QByteArray::fromStdString(path)));
    const QString canonical = file.canonicalFilePath();
    return pathBytes(canonical.isEmpty() ? file.absoluteFilePath() : canonical);
}

}  // namespace vun
