// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <string>

#include "preview/panelpreview.h"

namespace vun::cli {

// The panel's state after a run as `preview --state` writes it: memory cells (those of saved
// buttons always), variables and touch areas, texts in UTF-8. Made in time linear in the cells,
// however many the run wrote.
std::string stateJson(const PanelPreview& preview);

}  // namespace vun::cli
