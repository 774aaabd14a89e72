// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <string>
#include <string_view>

namespace vun {

// A file system name as the panel and the defines file spell it: Windows-1252 bytes.
struct PanelName {
    std::string text;
    bool lossy = false;  // a character that Windows-1252 lacks became '?'
};

// The Windows-1252 spelling of a name that the file system gives in UTF-8. A name that is not
// valid UTF-8 is taken as it is, byte for byte: it was made where names are 8-bit already.
PanelName panelName(std::string_view file_system_name);

// The UTF-8 spelling of Windows-1252 text; an ASCII text stays as it is.
std::string windows1252ToUtf8(std::string_view text);

}  // namespace vun
