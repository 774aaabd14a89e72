// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "render/textcodec.h"

#include "files/windows1252.h"

namespace vun {

// The windows and the core share one code page table, so that a text crosses between them as the
// file names do.
QString fromWindows1252(std::string_view bytes) {
    const std::string utf8 = windows1252ToUtf8(bytes);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string toWindows1252(const QString& text) {
    return panelName(text.toStdString()).text;
}

}  // namespace vun
