// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <memory>
#include <string>

#include "model/design.h"

namespace vun::bench {

// A design with `buttons` buttons and `bargraphs` bargraphs, every button with a two-line text in
// both states, laid out in rows over a page of `res_x` × `res_y` pixels.
std::unique_ptr<Design> makeDesign(int buttons, int bargraphs, int res_x = 1024, int res_y = 1024);

// The full page, made once: 299 buttons with texts in both states and 299 bargraphs.
const Design& fullPage();
// The full page's project file, written once as `name` in the temporary folder; its path.
std::string fullPageFile(const std::string& name);
// A folder `name` in the temporary folder holding `pages` copies of the full page (page01.vun …),
// made anew once per process; its path.
std::string fullPageFolder(const std::string& name, int pages);

}  // namespace vun::bench
