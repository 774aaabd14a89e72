// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

namespace vun {

// Whom a picture of the page is for: the designer, with the page frame, the grid, the selection
// markers and the dotted outlines that only the designer sees, or the panel, without any of them
// (a dotted outline then takes the colour of what it outlines).
enum class PaintView { Designer, Panel };

// How an object's selection marker shows: pale when not selected, filled for the current (or
// dragged) object, hollow for the others of a selection of several.
enum class Marker { Plain, Filled, Hollow };

}  // namespace vun
