// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QMimeData>

#include <memory>
#include <optional>
#include <string>

namespace vun {

// Objects on the system clipboard: the snippet's project file text under the designer's own type,
// so that another designer window takes it byte for byte, and the same text as plain text.
inline constexpr const char* kObjectsMimeType = "application/x-vun-design-objects";

// The clipboard data of a snippet's text (Windows-1252 bytes).
std::unique_ptr<QMimeData> objectsMimeData(const std::string& text);
// The snippet text that clipboard data holds: the designer's own type as it is, else plain text in
// Windows-1252; nothing when it holds neither.
std::optional<std::string> objectsText(const QMimeData* data);

}  // namespace vun
