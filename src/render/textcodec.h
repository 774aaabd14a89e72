// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace vun {

// Design texts are Windows-1252 bytes; the windows, the drawing and JSON speak Unicode.
QString fromWindows1252(std::string_view bytes);
// The Windows-1252 bytes of a text; characters that the code page lacks become '?'.
std::string toWindows1252(const QString& text);

}  // namespace vun
