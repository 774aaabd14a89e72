// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <optional>
#include <vector>

#include "edit/editresult.h"
#include "edit/selection.h"
#include "edit/windowrules.h"
#include "model/design.h"
#include "model/geometry.h"

namespace vun {

// The Arrange menu and the moves of a whole selection: rules on the selected objects that place
// them to the pixel and keep them on the page. Each returns whether it changed the design.

enum class AlignEdge { Left, Centre, Right, Top, Middle, Bottom };
enum class Axis { Horizontal, Vertical };
enum class Extent { Width, Height, Size };

// The fewest selected objects with which each item applies.
inline constexpr int kObjectsToAlign = 2;
inline constexpr int kObjectsToDistribute = 3;

// The outer rectangles of the selected objects together; nothing when none is selected.
std::optional<PageRect> selectionBounds(const Design& design);

// Each selected object's edge (or centre) comes onto the selection's outermost one (or the centre
// of its bounds, rounded down).
bool alignSelection(Design& design, AlignEdge edge);
// The outermost objects by left (top) edge stay; the others come between them with equal gaps, the
// larger gaps first where the space does not divide evenly.
bool distributeSelection(Design& design, Axis axis);
// The selected objects take the current object's width and/or height and keep their centres.
bool matchCurrentSize(Design& design, Extent extent);
// Whether an item applies to the selection as it is.
bool canAlign(const Design& design);
bool canDistribute(const Design& design);
bool canMatchSize(const Design& design);

// A bargraph's outer size as near to w × h as its extent rule allows: the thickness across the bar,
// the scale along it, at least 1 pixel per value unit. A bargraph without a direction stays.
void fitBargraphExtent(BargraphRecord& bargraph, int w, int h);
// A button's size within the Button window's size limits for this page.
int buttonSizeWithin(int size, int res);

// The cursor keys on a selection of several objects: one grid step when the leading edge of the
// selection's bounds stays inside the page.
bool moveSelectionByStep(Design& design, int dx, int dy);
// Shift + cursor keys: every selected button grows or shrinks by the resize step within its limits.
bool resizeSelectedButtons(Design& design, Axis axis, bool grow);
// Moves every selected object by (dx, dy) pixels; the drag uses it once it has decided the step.
void shiftSelection(Design& design, int dx, int dy);

// Deletes every selected object; the later objects move down and nothing stays selected.
EditResult deleteSelection(Design& design);

// Scale Page: the page takes the new size within the Settings limits, and every object's centre and
// size scale by the two ratios, rounded to the pixel; the snap tables are built anew.
bool scalePage(Design& design, int typed_w, int typed_h, std::vector<RuleNote>& notes);

}  // namespace vun
